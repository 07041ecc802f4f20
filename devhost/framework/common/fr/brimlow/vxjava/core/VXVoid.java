package fr.brimlow.vxjava.core;

/** The absence of a value: Null, or the result of a routine that returned none. */
public final class VXVoid extends VXObjet {
    private final String origin;
    // Where the value was made, which tells how the code spells the routine that the origin names.
    private final String running = Routines.current();

    public VXVoid() { this(""); }
    public VXVoid(String origin) { this.origin = origin; }

    @Override protected String typeName() { return "une valeur absente (" + Names.ofRoutine(origin, running) + ")"; }
    @Override public VXObjet getClone() { return this; }
}
