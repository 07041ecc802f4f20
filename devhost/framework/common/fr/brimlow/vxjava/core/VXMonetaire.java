package fr.brimlow.vxjava.core;

import java.math.BigDecimal;
import java.math.RoundingMode;

/** An exact amount with six decimals. */
public final class VXMonetaire extends VXObjet {
    static final int DECIMALS = 6;

    private BigDecimal value = BigDecimal.ZERO;

    public VXMonetaire() {}
    public VXMonetaire(BigDecimal value) { this.value = value.setScale(DECIMALS, RoundingMode.HALF_UP); }
    public VXMonetaire(Object value) { this(of(value).getDecimal()); }

    @Override public void setValeur(Object operand) { value = new VXMonetaire(operand).value; }
    @Override public String getString() { return VXChaine.show(value); }
    @Override public BigDecimal getDecimal() { return value; }
}
