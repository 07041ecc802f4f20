package fr.brimlow.vxjava.core;

/** A duration. */
public final class VXDuree extends Moment {
    public VXDuree() {}
    public VXDuree(Object value) { super(value); }
}
