package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;

public final class VXAPITableau extends VXAPITableauDeclarations {
    private static final String NEW_LINE = "\r\n";

    public static VXObjet tableauOccurrence(VXObjet array) { return of(VXCollection.from(array).size()); }

    public static void tableauInsere(VXObjet array, int index, VXObjet value) {
        VXTableauSimple.from(array).insert(index, value);
    }

    public static void tableauSupprime(VXObjet array, VXObjet index) { VXCollection.from(array).remove(index); }
    public static void tableauSupprimeTout(VXObjet array) { VXCollection.from(array).clear(); }
    public static void tableauTrie(VXObjet array) { tableauTrie(array, true); }
    public static VXObjet tableauVersChaine(VXObjet array) { return tableauVersChaine(array, NEW_LINE); }
    public static void chaineVersTableau(String text, VXObjet array) { chaineVersTableau(text, array, NEW_LINE); }

    /** Answers the index of the new element. */
    public static VXObjet tableauAjoute(VXObjet array, VXObjet value) {
        VXTableauSimple.from(array).add(value);
        return tableauOccurrence(array);
    }

    /** Answers -1 when no element is equal to the value. */
    public static VXObjet tableauCherche(VXObjet array, VXObjet value) {
        List<VXObjet> values = VXTableauSimple.from(array).values();
        for (int i = 0; i < values.size(); i++) {
            if (values.get(i).opEgal(value)) return of(i + 1);
        }
        return of(-1);
    }

    public static void tableauTrie(VXObjet array, final boolean ascending) {
        Collections.sort(VXTableauSimple.from(array).values(), new Comparator<VXObjet>() {
            @Override public int compare(VXObjet a, VXObjet b) { return ascending ? a.compare(b) : b.compare(a); }
        });
    }

    public static VXObjet tableauVersChaine(VXObjet array, String separator) {
        StringBuilder text = new StringBuilder();
        for (VXObjet value : VXCollection.from(array).values()) text.append(separator).append(value.getString());
        return of(text.substring(Math.min(separator.length(), text.length())));
    }

    public static void chaineVersTableau(String text, VXObjet array, String separator) {
        tableauSupprimeTout(array);
        for (String piece : VXChaine.split(text, separator)) tableauAjoute(array, of(piece));
    }
}
