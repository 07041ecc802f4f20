package fr.brimlow.vxjava.core;

/** A duration, kept as its text. */
public final class VXDuree extends VXChaine {
    public VXDuree() {}
    public VXDuree(Object value) { super(value); }
}
