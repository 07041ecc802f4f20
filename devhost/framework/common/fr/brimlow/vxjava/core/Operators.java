package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;
import java.math.BigDecimal;
import java.math.RoundingMode;

/** Arithmetic and comparison. A result has the wider of its operands' types: integer, then currency, then real. */
final class Operators {
    private Operators() {}

    static VXObjet integer(long n) {
        return n == (int) n ? new VXEntier((int) n) : new VXEntier8(n);
    }

    static VXObjet plus(VXObjet a, VXObjet b) {
        if (a instanceof VXChaineOptionnelle) return ((VXChaineOptionnelle) a).followedBy(b.getString());
        if (b instanceof VXChaineOptionnelle) return ((VXChaineOptionnelle) b).after(a.getString());
        if (isText(a) || isText(b)) return new VXChaineU(a.getString() + b.getString());
        return compute('+', a, b);
    }

    static VXObjet compute(char operator, VXObjet a, VXObjet b) {
        if (a instanceof Moment || b instanceof Moment) throw VXErreurManager.unavailable("Date arithmetic");
        if ((operator == '/' || operator == '%') && b.getDouble() == 0) throw new VXException("Division par zéro.");
        if (isWhole(a) && isWhole(b) && operator != '/') return integer(onIntegers(operator, a.getLong(), b.getLong()));
        if (isExact(a) && isExact(b) && (a instanceof VXMonetaire || b instanceof VXMonetaire)) {
            return new VXMonetaire(onDecimals(operator, a.getDecimal(), b.getDecimal()));
        }
        return new VXReel(onReals(operator, a.getDouble(), b.getDouble()));
    }

    static int compare(VXObjet a, VXObjet b) {
        if (a instanceof VXChaine && b instanceof VXChaine) return a.getString().compareTo(b.getString());
        if (isWhole(a) && isWhole(b)) return Long.compare(a.getLong(), b.getLong());
        return a.getDecimal().compareTo(b.getDecimal());
    }

    /** Objects and arrays are equal only to themselves. */
    static boolean equal(VXObjet a, VXObjet b) {
        return isScalar(a) && isScalar(b) ? compare(a, b) == 0 : a == b;
    }

    static boolean isScalar(VXObjet a) { return isExact(a) || a instanceof VXReel || a instanceof VXChaine; }
    private static boolean isText(VXObjet a) { return a instanceof VXChaine && !(a instanceof Moment); }
    private static boolean isExact(VXObjet a) { return isWhole(a) || a instanceof VXMonetaire; }
    private static boolean isWhole(VXObjet a) { return a instanceof VXEntier8; }

    private static long onIntegers(char operator, long a, long b) {
        switch (operator) {
            case '+': return a + b;
            case '-': return a - b;
            case '*': return a * b;
            default: return a % b;
        }
    }

    private static double onReals(char operator, double a, double b) {
        switch (operator) {
            case '+': return a + b;
            case '-': return a - b;
            case '*': return a * b;
            case '/': return a / b;
            default: return a % b;
        }
    }

    private static BigDecimal onDecimals(char operator, BigDecimal a, BigDecimal b) {
        switch (operator) {
            case '+': return a.add(b);
            case '-': return a.subtract(b);
            case '*': return a.multiply(b);
            case '/': return a.divide(b, VXMonetaire.DECIMALS, RoundingMode.HALF_UP);
            default: return a.remainder(b);
        }
    }
}
