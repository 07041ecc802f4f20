package fr.brimlow.vxjava.api;

import fr.brimlow.vxjava.core.*;

/** The short names of the array functions. */
public final class VXAPICollection extends VXAPICollectionDeclarations {
    public static VXObjet ajoute(VXObjet array, VXObjet value) { return VXAPITableau.tableauAjoute(array, value); }
    public static VXObjet cherche(VXObjet array, VXObjet value) { return VXAPITableau.tableauCherche(array, value); }

    public static void insere(VXObjet array, int index, VXObjet value) {
        VXAPITableau.tableauInsere(array, index, value);
    }

    public static void supprime(VXObjet array, VXObjet index) { VXAPITableau.tableauSupprime(array, index); }
    public static void supprimeTout(VXObjet array) { VXAPITableau.tableauSupprimeTout(array); }
    public static void trie(VXObjet array) { VXAPITableau.tableauTrie(array); }
    public static void trie(VXObjet array, boolean ascending) { VXAPITableau.tableauTrie(array, ascending); }
}
