package fr.brimlow.vxjava.core;

/** The separator of {@code a + [separator] + b}, which stands only between two texts that are not empty. */
public final class VXChaineOptionnelle extends VXChaine {
    private final String before;
    private final String separator;

    public VXChaineOptionnelle(Object separator) { this("", of(separator).getString()); }

    private VXChaineOptionnelle(String before, String separator) {
        super(before.isEmpty() || before.endsWith(separator) ? before : before + separator);
        this.before = before;
        this.separator = separator;
    }

    VXObjet after(String text) { return new VXChaineOptionnelle(text, separator); }

    VXObjet followedBy(String text) {
        return of(text.isEmpty() || text.startsWith(separator) ? before + text : getString() + text);
    }
}
