package fr.brimlow.vxjava.core;

/** A time. */
public final class VXHeure extends Moment {
    public VXHeure() {}
    public VXHeure(Object value) { super(value); }
}
