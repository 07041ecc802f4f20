package fr.brimlow.vxjava.core;

/** A date, kept as its text. */
public final class VXDate extends VXChaine {
    public VXDate() {}
    public VXDate(Object value) { super(value); }
}
