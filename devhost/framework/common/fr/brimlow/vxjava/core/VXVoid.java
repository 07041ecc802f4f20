package fr.brimlow.vxjava.core;

/** The absence of a value: Null, or the result of a routine that returned none. */
public final class VXVoid extends VXObjet {
    private final String origin;

    public VXVoid() { this(""); }
    public VXVoid(String origin) { this.origin = Names.ofRoutine(origin); }

    @Override protected String typeName() { return "une valeur absente (" + origin + ")"; }
    @Override public VXObjet getClone() { return this; }
}
