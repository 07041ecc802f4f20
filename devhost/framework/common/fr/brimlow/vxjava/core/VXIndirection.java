package fr.brimlow.vxjava.core;

/** A global variable of the project, or a window, found by its name. */
public final class VXIndirection {
    private VXIndirection() {}

    public static VXObjet get(String name, int... kind) { return VXProjet.find(name); }
}
