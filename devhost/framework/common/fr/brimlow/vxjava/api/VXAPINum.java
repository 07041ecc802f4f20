package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;
import fr.brimlow.vxjava.framework.exception.VXException;
import java.util.Locale;

public final class VXAPINum extends VXAPINumDeclarations {
    public static VXObjet min(VXObjet first, VXObjet[] others) { return extreme(first, others, -1); }
    public static VXObjet max(VXObjet first, VXObjet[] others) { return extreme(first, others, 1); }
    public static VXObjet estNumerique(VXObjet value) { return of(VXChaine.isNumber(value.getString())); }
    public static VXObjet numeriqueVersChaine(VXObjet value) { return of(value.getString()); }

    /** The format is that of printf without its percent sign, such as "8.2f" or "03d". */
    public static VXObjet numeriqueVersChaine(VXObjet value, String format) {
        Object number = format.matches(".*[doxX]") ? (Object) value.getLong() : value.getDecimal();
        try {
            return of(String.format(Locale.ROOT, "%" + format, number));
        } catch (IllegalArgumentException refused) {
            throw new VXException("Le format <" + format + "> est invalide.");
        }
    }

    private static VXObjet extreme(VXObjet best, VXObjet[] others, int sign) {
        for (VXObjet other : others == null ? new VXObjet[0] : others) {
            if (Integer.signum(other.compare(best)) == sign) best = other;
        }
        return best.getClone();
    }
}
