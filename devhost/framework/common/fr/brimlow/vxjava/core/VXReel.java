package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;
import java.math.BigDecimal;
import java.math.MathContext;

/** A real, which is shown and compared to 15 significant digits. */
public final class VXReel extends VXObjet {
    private static final MathContext SHOWN = new MathContext(15);

    private double value;

    public VXReel() {}
    public VXReel(double value) { this.value = value; }
    public VXReel(Object value) { setValeur(value); }

    @Override public void setValeur(Object operand) { value = of(operand).getDouble(); }
    @Override public String getString() { return VXChaine.show(getDecimal()); }
    @Override public double getDouble() { return value; }
    @Override public long getLong() { return (long) value; }

    @Override public BigDecimal getDecimal() {
        if (Double.isNaN(value) || Double.isInfinite(value)) throw new VXException("Le résultat n'est pas un nombre.");
        return new BigDecimal(value, SHOWN);
    }
}
