package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;

public final class VXAPIDiversSTD extends VXAPIDiversSTDDeclarations {
    public static VXObjet estPair(long n) { return of(n % 2 == 0); }
    public static VXObjet estImpair(long n) { return of(n % 2 != 0); }
    public static VXObjet entierVersHexa(int n) { return of(String.format("%08X", n)); }

    public static VXObjet hexaVersEntier(String text) {
        return of(text.matches("\\p{XDigit}{1,8}") ? (int) Long.parseLong(text, 16) : 0);
    }
}
