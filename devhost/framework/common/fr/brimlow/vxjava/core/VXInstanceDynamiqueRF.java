package fr.brimlow.vxjava.core;

public final class VXInstanceDynamiqueRF extends VXInstanceDynamique {
    public VXInstanceDynamiqueRF(Class<?> type) { super(type); }
}
