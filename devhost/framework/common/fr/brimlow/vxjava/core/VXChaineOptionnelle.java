package fr.brimlow.vxjava.core;

/**
 * The separator of {@code a + [separator] + b}, which stands only between two texts that are not empty. It may meet
 * either neighbour first: {@code a += [separator] + b} gives it b before a.
 */
public final class VXChaineOptionnelle extends VXChaine {
    private final String before;
    private final String separator;
    private final String following;

    public VXChaineOptionnelle(Object separator) { this(null, of(separator).getString(), null); }

    /** A neighbour that has not been met yet is null. */
    private VXChaineOptionnelle(String before, String separator, String following) {
        super(before != null ? terminated(before, separator) : following != null ? following : "");
        this.before = before;
        this.separator = separator;
        this.following = following;
    }

    VXObjet after(String text) {
        return following == null ? new VXChaineOptionnelle(text, separator, null) : joined(text, following);
    }

    VXObjet followedBy(String text) {
        return before == null ? new VXChaineOptionnelle(null, separator, getString() + text) : joined(before, text);
    }

    private VXObjet joined(String left, String right) {
        return of((right.isEmpty() || right.startsWith(separator) ? left : terminated(left, separator)) + right);
    }

    private static String terminated(String text, String separator) {
        return text.isEmpty() || text.endsWith(separator) ? text : text + separator;
    }
}
