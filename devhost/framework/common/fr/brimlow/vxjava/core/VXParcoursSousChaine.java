package fr.brimlow.vxjava.core;

/** POUR TOUTE CHAINE: (piece [, position [, count]], text [, separator]). The default separator is the tab. */
public final class VXParcoursSousChaine {
    private VXParcoursSousChaine() {}

    public static IVXParcours pourTout(VXObjet piece, Object... rest) {
        Walk walk = new Walk(piece, Walk.argument(rest, VXObjet.class, 0, null), Walk.argument(rest, VXObjet.class, 1, null));
        String separator = Walk.argument(rest, String.class, 1, "\t");
        int position = 1;
        for (String text : VXChaine.split(Walk.argument(rest, String.class, 0, ""), separator)) {
            walk.add(VXObjet.of(text), VXObjet.of(position));
            position += text.length() + separator.length();
        }
        return walk;
    }
}
