package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;
import java.util.HashMap;
import java.util.Map;

/** The base of the generated project class: it runs the project's code from its initialisation to its closing. */
public abstract class VXProjet extends Routines {
    private static VXProjet running;
    private String name = "";

    private final Map<String, VXObjet> named = new HashMap<>();
    private boolean initialisationIsDue = true;
    private boolean terminationIsDue = true;

    public void initialiserProjet(String name, String identification, String[] arguments) {
        this.name = name;
        running = this;
    }

    /**
     * Whether the generated initialisation has run in this process. A project is created once, whichever starts it
     * first: its launcher or one of its widgets.
     */
    public static boolean isCreated() { return running != null; }

    /** The project's declaration code, which the generated class overrides when the project has some. */
    public void initProjet() {}

    /**
     * Runs the project's declaration code, once, where the project starts: after the generated initialisation has
     * readied its collections and classes.
     */
    public static void start() {
        VXProjet project = running;
        if (project == null || !project.initialisationIsDue) return;
        project.initialisationIsDue = false;
        enter("Initialisation de " + project.name);
        try {
            project.initProjet();
        } finally {
            leave();
        }
    }

    public void lancerProjet(String firstWindow) {
        start();
        if (firstWindow != null) throw VXErreurManager.unavailable("Opening the window " + firstWindow);
        close();
    }

    /** Runs the closing code of the project, its collections and its classes, once. */
    public static void close() {
        VXProjet project = running;
        if (project == null || !project.terminationIsDue) return;
        project.terminationIsDue = false;
        // Not fermerProjet, which the generated class overrides only when the project has closing code of its own.
        enter("Fermeture de " + project.name);
        try {
            Calls.invoke(project, project.getClass().getSimpleName() + "_TermineProjet", null);
        } finally {
            leave();
        }
    }

    public void fermerProjet() {}

    /** A global variable or a window. */
    static VXObjet find(String name) {
        VXObjet found = running.named.get(VXChaine.fold(name));
        if (found == null) throw new VXException("L'élément <" + name + "> est inconnu.");
        return found;
    }

    public void ajouterVariableGlobale(String name, VXObjet variable) { named.put(VXChaine.fold(name), variable); }
    public void ajouterFenetre(String name, VXObjet window) { ajouterVariableGlobale(name, window); }

    public VXObjet getFenetre(String name) { return find(name); }
    public void ouvre(int mode, String name) { throw VXErreurManager.unavailable("Opening the window " + name); }

    public void setLangueProjet(int[] languages, int[] countries, int main) {
        for (int i = 0; i < languages.length; i++) {
            if (languages[i] == main) VXChaineMultilangue.language = i;
        }
    }

    // Accepted, and of no use without windows or a database.

    public void setApplet(Object applet) {}
    public void ajouterFenetreInterne(String name) {}
    public void ajouterRequeteVXR(Object query) {}
    public void ajouterFichierAssocie(String path, String name) {}
    public void ajouterFichierAssocie(String path, int resource, String destination) {}
    public void setNomAnalyseProjet(String name) {}
    public void setModeGestionFichier(boolean mode) {}
    public void setCreationAutomatiqueFichierDonnees(boolean automatic) {}
    public void setNomCollectionProcedure(String[] names) {}
}
