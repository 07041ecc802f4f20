package fr.brimlow.vxjava.core;

/** A date and time, kept as its text. */
public final class VXDateHeure extends VXChaine {
    public VXDateHeure() {}
    public VXDateHeure(Object value) { super(value); }
}
