package fr.brimlow.vxjava.core;

/** A date and time. */
public final class VXDateHeure extends Moment {
    public VXDateHeure() {}
    public VXDateHeure(Object value) { super(value); }
}
