package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;
import java.util.List;
import java.util.Locale;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Positions count from 1, and 0 means "not found". */
public final class VXAPIChaine extends VXAPIChaineDeclarations {
    public static VXObjet asc(String text) { return of(text.isEmpty() ? 0 : (int) text.charAt(0)); }
    public static VXObjet caract(int code) { return of(String.valueOf((char) code)); }
    public static VXObjet caractUnicode(int code) { return of(new String(Character.toChars(code))); }
    public static VXObjet taille(VXObjet text) { return of(text.getString().length()); }
    public static VXObjet val(String text) { return new VXReel(text); }
    public static VXObjet majuscule(String text) { return of(text.toUpperCase(Locale.ROOT)); }
    public static VXObjet minuscule(String text) { return of(text.toLowerCase(Locale.ROOT)); }
    public static VXObjet sansAccent(String text) { return of(VXChaine.withoutAccents(text)); }
    public static VXObjet sansEspace(String text) { return of(text.replaceAll("\\A +| +\\z", "")); }
    public static VXObjet gauche(String text, int n) { return milieu(text, 1, n); }
    public static VXObjet droite(String text, int n) { return milieu(text, text.length() - n + 1); }
    public static VXObjet milieu(String text, int first) { return of(text).extraireFinChaine(first); }
    public static VXObjet milieu(String text, int first, int n) { return of(text).extraireSousChaine(first, n); }
    public static VXObjet position(String text, String piece) { return position(text, piece, 1); }

    public static VXObjet position(String text, String piece, int from) {
        return of(piece.isEmpty() ? 0 : text.indexOf(piece, from - 1) + 1);
    }

    public static VXObjet remplace(String text, String old, String by) {
        return of(old.isEmpty() ? text : text.replace(old, by));
    }

    public static VXObjet chaineOccurrence(String text, String piece) {
        return of(Math.max(VXChaine.split(text, piece).size() - 1, 0));
    }

    public static VXObjet chaineCompare(String a, String b) { return of(Integer.signum(a.compareTo(b))); }
    public static VXObjet chaineCommencePar(String text, String start) { return of(text.startsWith(start)); }
    public static VXObjet chaineFinitPar(String text, String end) { return of(text.endsWith(end)); }
    public static VXObjet chaineInverse(String text) { return of(new StringBuilder(text).reverse().toString()); }
    public static VXObjet complete(String text, int n) { return complete(text, n, " "); }

    public static VXObjet complete(String text, int n, String with) {
        return gauche(text + repete(with, n).getString(), n);
    }

    public static VXObjet extraitChaine(String text, int rank) { return extraitChaine(text, rank, "\t"); }
    public static VXObjet chaineConstruit(String pattern) { return of(pattern); }

    public static VXObjet repete(String text, int times) {
        StringBuilder result = new StringBuilder();
        for (int i = 0; i < times; i++) result.append(text);
        return of(result.toString());
    }

    public static VXObjet extraitChaine(String text, int rank, String separator) {
        List<String> pieces = VXChaine.split(text, separator);
        return of(rank >= 1 && rank <= pieces.size() ? pieces.get(rank - 1) : "");
    }

    /** Replaces %1, %2 and so on. */
    public static VXObjet chaineConstruit(String pattern, VXObjet[] values) {
        StringBuffer result = new StringBuffer();
        Matcher mark = Pattern.compile("%([1-9]\\d?)").matcher(pattern);
        while (mark.find()) {
            int rank = Integer.parseInt(mark.group(1));
            mark.appendReplacement(result, Matcher.quoteReplacement(rank <= values.length ? values[rank - 1].getString() : ""));
        }
        return of(mark.appendTail(result).toString());
    }
}
