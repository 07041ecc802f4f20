package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;
import java.math.BigDecimal;
import java.math.RoundingMode;

public final class VXAPIMath extends VXAPIMathDeclarations {
    public static VXObjet abs(VXObjet x) { return x.opInf(0) ? x.opMoinsUnaire() : x.getClone(); }
    public static VXObjet arrondi(VXObjet x) { return arrondi(x, 0); }
    public static VXObjet arrondi(VXObjet x, int decimals) { return round(x, decimals, RoundingMode.HALF_UP); }
    public static VXObjet arrondiInferieur(VXObjet x) { return round(x, 0, RoundingMode.FLOOR); }
    public static VXObjet arrondiSuperieur(VXObjet x) { return round(x, 0, RoundingMode.CEILING); }
    public static VXObjet partieEntiere(VXObjet x) { return round(x, 0, RoundingMode.DOWN); }
    public static VXObjet partieDecimale(VXObjet x) { return like(x, x.getDecimal().remainder(BigDecimal.ONE)); }
    public static VXObjet exp(double x) { return of(Math.exp(x)); }
    public static VXObjet ln(double x) { return of(Math.log(x)); }
    public static VXObjet log(double x) { return of(Math.log10(x)); }
    public static VXObjet puissance(double x, double power) { return of(Math.pow(x, power)); }
    public static VXObjet racine(double x) { return of(Math.sqrt(x)); }

    private static VXObjet round(VXObjet x, int decimals, RoundingMode mode) {
        return like(x, x.getDecimal().setScale(decimals, mode));
    }

    /** The result has the type of the argument. */
    private static VXObjet like(VXObjet x, BigDecimal value) {
        VXObjet result = of(x).getClone();
        result.setValeur(value.toPlainString());
        return result;
    }
}
