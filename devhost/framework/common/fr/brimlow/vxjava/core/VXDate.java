package fr.brimlow.vxjava.core;

/** A date. */
public final class VXDate extends Moment {
    public VXDate() {}
    public VXDate(Object value) { super(value); }
}
