package fr.brimlow.vxjava.core;

/** An integer of 4 bytes. */
public final class VXEntier extends VXEntier8 {
    public VXEntier() {}
    public VXEntier(int value) { super(value); }
    public VXEntier(Object value) { super(value); }

    @Override public void setValeur(Object operand) { value = of(operand).getInt(); }
}
