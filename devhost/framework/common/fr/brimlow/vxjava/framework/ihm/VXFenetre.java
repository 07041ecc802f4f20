package fr.brimlow.vxjava.framework.ihm;

import fr.brimlow.vxjava.core.*;
import fr.brimlow.vxjava.ext.ui.IVXWindow;

/** The base of generated windows. None ever opens. */
public class VXFenetre extends VXChamp implements IVXWindow {
    public static final VXObjet OUVERTURE = new VXEntier();

    @Override protected String typeName() { return "une fenêtre"; }

    protected void creerChamps() {}

    public final void verifierOuverte() { throw VXErreurManager.unavailable("Using a window"); }
    public final VXFenetre getVXFenetreThis() { return this; }

    public void appletStop() {}
    public void appletDestroy() {}

    public void ajouterMenuPrincipal(VXMenuPrincipal menu) {}
    public void ajouterMenuContextuel(VXMenuContextuel menu) {}
    public void ajouterActionBar(VXActionBar bar) {}
}
