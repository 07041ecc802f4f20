package fr.brimlow.vxjava.core;

/** Reads as 1 or 0. */
public final class VXBooleen extends VXEntier8 {
    public VXBooleen() {}
    public VXBooleen(boolean value) { super(value ? 1 : 0); }
    public VXBooleen(Object value) { super(value); }

    @Override public void setValeur(Object operand) { value = of(operand).getBoolean() ? 1 : 0; }
}
