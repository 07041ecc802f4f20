package fr.brimlow.vxjava.core;

/** An 8-bit text; nothing is lost here. */
public final class VXChaineA extends VXChaine {
    public VXChaineA() {}
    public VXChaineA(Object value) { super(value); }
}
