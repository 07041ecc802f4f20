package fr.brimlow.vxjava.core;

/** Picks, among one text for each language of the project, that of the main language. */
public final class VXChaineMultilangue {
    static int language;

    private VXChaineMultilangue() {}

    public static String getString(String... texts) { return texts[language]; }
}
