package fr.brimlow.vxjava.core;

public final class VXInstanceFD extends VXInstance {
    public VXInstanceFD(VXObjet object) { super(object); }
}
