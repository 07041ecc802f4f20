package fr.brimlow.vxjava.core;

/** What an object or array variable holds until its declaration has run. */
public final class VXVarNonAllouee {
    public static final VXObjet ref = new VXVoid("variable non allouée");

    private VXVarNonAllouee() {}
}
