// Prints translator/names/java_identifier_ranges.h from the character tables of the JDK that runs it:
//
//     java scripts/JavaIdentifierRanges.java > translator/names/java_identifier_ranges.h
//
// A code point is kept in an identifier when javac takes it there and keeps it: Character.isJavaIdentifierPart, less
// Character.isIdentifierIgnorable, the format and control characters that javac takes and then drops.
// Character.isJavaIdentifierStart tells the rows that may also start one.

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

public class JavaIdentifierRanges {
    static final int kRowsPerLine = 5;

    // 2: starts an identifier, 1: only follows, 0: refused or dropped.
    static int kind(int c) {
        if (Character.isIdentifierIgnorable(c)) return 0;
        if (Character.isJavaIdentifierStart(c)) return 2;
        return Character.isJavaIdentifierPart(c) ? 1 : 0;
    }

    public static void main(String[] arguments) {
        final PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), true, StandardCharsets.UTF_8);
        final int jdk = Runtime.version().feature();
        out.print("// The code points beyond ASCII that javac takes in an identifier and keeps there, as the character tables of JDK "
                + jdk + "\n"
                + "// tell them: every row a range of code points, sorted and apart; where bDebut is set they may also start one, else\n"
                + "// only follow (a combining mark, a digit of another script). What no row holds javac refuses, as it does \"\u2248\", \"\u221A\"\n"
                + "// or \"\uD83D\uDE00\", or takes and then drops, as it does the format characters (U+FEFF, U+200B) and the controls.\n"
                + "//\n"
                + "// Made by scripts/JavaIdentifierRanges.java, from Character.isJavaIdentifierStart, isJavaIdentifierPart and\n"
                + "// isIdentifierIgnorable; run it again with a newer JDK to follow its tables:\n"
                + "//     java scripts/JavaIdentifierRanges.java > translator/names/java_identifier_ranges.h\n"
                + "#pragma once\n"
                + "\n"
                + "namespace vxjava {\n"
                + "\n"
                + "inline constexpr int kVersionJdkPlagesIdentifiant = " + jdk + ";\n"
                + "\n"
                + "struct stPlageIdentifiantJava {\n"
                + "    char32_t cPremier;\n"
                + "    char32_t cDernier;\n"
                + "    bool bDebut;\n"
                + "};\n"
                + "\n"
                + "// clang-format off\n"
                + "inline constexpr stPlageIdentifiantJava kPlagesIdentifiantJava[] = {");
        int rows = 0;
        for (int c = 0x80; c <= Character.MAX_CODE_POINT;) {
            final int kind = kind(c);
            int last = c;
            while (last < Character.MAX_CODE_POINT && kind(last + 1) == kind) last++;
            if (kind != 0) {
                out.print(rows % kRowsPerLine == 0 ? "\n    " : " ");
                out.printf("{0x%X, 0x%X, %s},", c, last, kind == 2);
                rows++;
            }
            c = last + 1;
        }
        out.print("\n};\n"
                + "// clang-format on\n"
                + "\n"
                + "}  // namespace vxjava\n");
    }
}
