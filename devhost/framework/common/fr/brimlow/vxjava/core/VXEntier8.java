package fr.brimlow.vxjava.core;

import java.math.BigDecimal;

/** An integer of 8 bytes, and the base of the narrower ones. A fraction is cut off. */
public class VXEntier8 extends VXObjet {
    long value;

    public VXEntier8() {}
    public VXEntier8(long value) { this.value = value; }
    public VXEntier8(Object value) { setValeur(value); }

    @Override public void setValeur(Object operand) { value = of(operand).getLong(); }
    @Override public String getString() { return Long.toString(value); }
    @Override public BigDecimal getDecimal() { return BigDecimal.valueOf(value); }
    @Override public double getDouble() { return value; }
    @Override public long getLong() { return value; }
}
