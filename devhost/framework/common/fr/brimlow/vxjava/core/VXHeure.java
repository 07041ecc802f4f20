package fr.brimlow.vxjava.core;

/** A time, kept as its text. */
public final class VXHeure extends VXChaine {
    public VXHeure() {}
    public VXHeure(Object value) { super(value); }
}
