package fr.brimlow.vxjava.framework.ihm;

import fr.brimlow.vxjava.core.*;

/**
 * The base of windows, controls and menus. It lets generated windows compile, and draws nothing; the classes that
 * extend it are listed in window_declarations.cpp.
 */
public abstract class VXChamp extends Styles {
    @Override protected String typeName() { return "un champ"; }
    public void initialiserObjet() {}
    public void initialiserSousObjets() {}
    public void terminerInitialisation() {}
    public void setFenetre(VXFenetre window) {}
    public void setFenetreInterne(VXFenetreInterne window) {}
    public void ajouter(String name, VXObjet child) {}
    public void ajouterVariableGlobale(String name, VXObjet variable) {}
}
