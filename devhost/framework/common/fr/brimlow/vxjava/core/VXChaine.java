package fr.brimlow.vxjava.core;

import java.math.BigDecimal;
import java.text.Normalizer;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Locale;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** A text. As a number it is worth the number with which it begins, or 0. */
public class VXChaine extends VXObjet {
    private static final Pattern NUMBER = Pattern.compile("\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d{1,3})?)");

    private String value = "";

    public VXChaine() {}
    public VXChaine(Object value) { this.value = value instanceof String ? (String) value : of(value).getString(); }

    @Override public final void setValeur(Object operand) { value = of(operand).getString(); }
    @Override public String getString() { return value; }
    @Override public final VXObjet get(Object index) { return extraireChaine(of(index).getInt()); }

    @Override public final BigDecimal getDecimal() {
        Matcher number = NUMBER.matcher(value);
        return number.lookingAt() ? new BigDecimal(number.group(1)) : BigDecimal.ZERO;
    }

    public static boolean isNumber(String text) { return NUMBER.matcher(text.trim()).matches(); }

    /** From one position to another, both counted from 1 and cut to the text. */
    public static String part(String text, long first, long last) {
        first = Math.max(first, 1);
        last = Math.min(last, text.length());
        return first > last ? "" : text.substring((int) first - 1, (int) last);
    }

    /** Empty pieces included; an empty text has none. */
    public static List<String> split(String text, String separator) {
        if (text.isEmpty()) return Collections.emptyList();
        return Arrays.asList(separator.isEmpty() ? new String[] {text} : text.split(Pattern.quote(separator), -1));
    }

    public static String withoutAccents(String text) {
        return Normalizer.normalize(text, Normalizer.Form.NFD).replaceAll("\\p{M}", "");
    }

    static String fold(String text) { return withoutAccents(text).toLowerCase(Locale.ROOT); }

    static String show(BigDecimal number) {
        return number.signum() == 0 ? "0" : number.stripTrailingZeros().toPlainString();
    }
}
