package fr.brimlow.vxjava.core;

/** POUR TOUTE POSITION: (position [, count], piece, text, options). */
public final class VXParcoursOccurrence {
    private VXParcoursOccurrence() {}

    public static IVXParcours pourTout(VXObjet position, Object... rest) {
        Walk walk = new Walk(position, null, Walk.argument(rest, VXObjet.class, 0, null));
        String piece = Walk.argument(rest, String.class, 0, "");
        String text = Walk.argument(rest, String.class, 1, "");
        for (int at = text.indexOf(piece); at >= 0 && !piece.isEmpty(); at = text.indexOf(piece, at + piece.length())) {
            walk.add(VXObjet.of(at + 1), null);
        }
        return walk;
    }
}
