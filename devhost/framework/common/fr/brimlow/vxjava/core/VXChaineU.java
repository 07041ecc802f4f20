package fr.brimlow.vxjava.core;

/** A Unicode text. */
public final class VXChaineU extends VXChaine {
    public VXChaineU() {}
    public VXChaineU(Object value) { super(value); }
}
