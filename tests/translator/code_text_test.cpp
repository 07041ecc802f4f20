#include "translator/text/code_text.h"

#include "tests/harness/printers.h"

namespace vxjava {
namespace {

CTexteCode Text(CTStringView content) {
    CTexteCode text;
    text.Ajoute(content);
    return text;
}

// length units drawn from units, each followed now and then, about once in rarity, by insert.
CTString RandomText(unsigned int& seed, int length, CTStringView units, CTStringView insert, unsigned int rarity) {
    CTString text;
    for (; length > 0; --length) {
        seed = seed * 1103515245U + 12345U;
        text += units[(seed >> 16) % units.size()];
        if ((seed >> 8) % rarity == 0) text += insert;
    }
    return text;
}

CTexteCode Block(CTStringView line, bool indentation = true) {
    CTexteCode text(indentation);
    text.OuvreBloc();
    text.Ligne(line);
    text.FermeBloc();
    return text;
}

TEST(CodeText, IndentsOnlyWhenAsked) {
    EXPECT_EQ(Block(u"x;").sTexte(), u"{\r\n\tx;\r\n}\r\n");
    EXPECT_EQ(Block(u"x;").nNiveau(), 0);
    EXPECT_EQ(Block(u"x;", false).sTexte(), u"{\r\nx;\r\n}\r\n");
}

TEST(CodeText, WithoutIndentationClosingABlockChangesNothing) {
    CTexteCode text(false);
    text.Indente();
    text.Indente();
    text.Ajoute(u"a\t");
    text.Desindente();
    EXPECT_EQ(text.nNiveau(), 2);
    EXPECT_EQ(text.sTexte(), u"a\t");
    text.FermeBloc();
    EXPECT_EQ(text.sTexte(), u"a\t}\r\n");
}

// At level 0 a block goes in as it stands: the level that its open last line left does not carry over.
TEST(CodeText, AtLevelZeroABlockKeepsTheLevel) {
    CTexteCode block;
    block.Ajoute(u"f()");
    block.OuvreBloc();
    block.Ajoute(u"x;");
    ASSERT_EQ(block.nNiveau(), 1);
    const std::tuple<int, bool, CTStringView, int> cases[] = {
        {0, true, u"a\r\nf(){\r\n\tx;\r\n", 0},
        {0, false, u"a\r\nf(){\r\n\tx;", 0},
        {1, true, u"a\r\n\tf(){\r\n\t\tx;\r\n\t\t", 2},
    };
    for (const auto& [level, line_end, expected, level_after] : cases) {
        CTexteCode text;
        for (int i = 0; i < level; ++i) text.Indente();
        text.Ligne(u"a");
        text.AjouteBlocIndente(block, true, line_end);
        EXPECT_EQ(text.sTexte(), expected) << level << line_end;
        EXPECT_EQ(text.nNiveau(), level_after) << level << line_end;
    }
}

TEST(CodeText, WritesCallsWithTheirArgumentsInTurn) {
    CTexteCode text(false);
    text.Appel(u"f");
    text.Appel(u"g", u"a");
    text.Appel(u"h", CTString(u"a"), -12, u'c');
    EXPECT_EQ(text.sTexte(), u"f();\r\ng(a);\r\nh(a, -12, c);\r\n");
}

TEST(CodeText, ClosingABlockAtLevelZeroShiftsWhatCameBefore) {
    CTexteCode text = Text(u"a;\r\nb;\r\n");
    text.FermeBloc();
    EXPECT_EQ(text.sTexte(), u"\ta;\r\n\tb;\r\n}\r\n");
    // Shifting ends an open last line.
    text = Text(u"a;\r\nb;");
    text.FermeBloc();
    EXPECT_EQ(text.sTexte(), u"\ta;\r\n\tb;\r\n}\r\n");
}

TEST(CodeText, AppendsBlocksAtTheCurrentLevel) {
    const struct {
        int level;
        CTStringView block, expected;
        int level_after;
    } cases[] = {
        {1, u"{\r\n\tx;\r\n}\r\n", u"a\r\n\t{\r\n\t\tx;\r\n\t}\r\n\t", 1},
        {1, u"x;", u"a\r\n\tx;\r\n\t", 1},
        // TABs below the level count towards it.
        {3, u"\t\tx\r\n\t\t\ty\r\n", u"a\r\n\t\t\tx\r\n\t\t\t\ty\r\n\t\r\n\t", 1},
        // TABs that reach the level place the block, which ends at the depth where it began, at its own level.
        {1, u"\t\tx\r\n", u"\ta\r\n\t\t\r\n\t\tx\r\n\r\n\t\t", 0},
        {2, u"\t\tx\r\n\ty\r\n", u"a\r\n\t\tx\r\n\ty\r\n\r\n\t\t", 0},
        {2, u"}", u"a\r\n\t}\r\n\t", 1},
    };
    for (const auto& [level, block, expected, level_after] : cases) {
        CTexteCode text;
        for (int i = 0; i < level; ++i) text.Indente();
        text.Ligne(u"a");
        text.AjouteBlocIndente(Text(block));
        EXPECT_EQ(text.sTexte(), expected);
        EXPECT_EQ(text.nNiveau(), level_after) << sVersUtf8(block);
    }
    // A closing brace takes back the TAB in front of it at level 0 too.
    CTexteCode text = Text(u"a\r\n\t");
    text.AjouteBlocIndente(Text(u"}"));
    EXPECT_EQ(text.sTexte(), u"a\r\n}\r\n");
}

TEST(CodeText, InsertsAtMarkerLines) {
    CTexteCode text = Block(u"if(a) {");
    EXPECT_TRUE(text.bInsereLigneApresMarqueur(u"{", u"first;"));
    EXPECT_TRUE(text.bInsereBlocAuMarqueur(u"}", Block(u"last;"), true));
    // The line keeps the TABs of the one that it pushes down, which keeps its own as well.
    EXPECT_EQ(text.sTexte(), u"{\r\n\tfirst;\r\n\t\tif(a) {\r\n\t{\r\n\t\tlast;\r\n\t}\r\n}\r\n");
    EXPECT_EQ(text.nNiveau(), 0);

    text = Block(u"x;");
    text.InsereBlocALaPosition(3, Text(u"int a;\r\n"));
    EXPECT_EQ(text.sTexte(), u"{\r\n\tint a;\r\n\tx;\r\n}\r\n");
    EXPECT_EQ(text.nNiveau(), 0);
    // Inside a line, the cut leaves the TABs in front of the block and the rest goes on from its start.
    text = Block(u"x;");
    text.InsereBlocALaPosition(4, Text(u"int a;\r\n"));
    EXPECT_EQ(text.sTexte(), u"{\r\n\tint a;\r\nx;\r\n}\r\n");

    text = Text(u"a {\r\n{ b\r\n");
    EXPECT_FALSE(text.bInsereBlocAuMarqueur(u"{", Text(u"x")));
    EXPECT_FALSE(text.bInsereBlocAuMarqueur(u"{", Text(u"x"), true));
    EXPECT_EQ(text.sTexte(), u"a {\r\n{ b\r\n");
}

// The search leaps through long texts; letters that differ only above their low byte must not pass for each other.
TEST(CodeText, FindsTheFirstAndLastMarkerLinesOfALongText) {
    constexpr CTStringView kMarker = u"/*Imports trouvés*/";
    CTString sFiller;
    for (int i = 0; i < 200; ++i) sFiller += u"\tvalue = f(i, \"x\");\r\n";
    const CTString sLookAlike = u"/*Imports trouv\u01E9s*/\r\n/*\u0149mports trouvés*/\r\n";
    const CTString sNotALine = u"x/*Imports trouvés*/\r\n/*Imports trouvés*/ y\r\n";
    const CTString sTexte = sFiller + sLookAlike + sNotALine + u" \t/*Imports trouvés*/\r\n" + sFiller +
                            u"/*Imports trouvés*/\r\n" + sFiller + sLookAlike + u"/*Imports trouvés*/";
    const std::size_t nPremiere = sTexte.find(u" \t/*Imports") + 2;
    const std::size_t nDerniere = sTexte.rfind(CTString(kMarker) + u"\r\n");
    ASSERT_LT(nPremiere, nDerniere);

    const CTexteCode text = Text(sTexte);
    EXPECT_EQ(text.nChercheLigneMarqueur(kMarker), nPremiere);
    EXPECT_EQ(text.nChercheLigneMarqueur(kMarker, true), nDerniere);
    EXPECT_EQ(Text(sFiller + sLookAlike + sNotALine).nChercheLigneMarqueur(kMarker, true), std::nullopt);
    EXPECT_EQ(Text(CTString(kMarker) + u"\r\n").nChercheLigneMarqueur(kMarker), 0U);
}

// Short texts of units whose pairs share entries of the search's table, against a search that tries every index.
TEST(CodeText, FindsTheSameMarkerLinesAsASearchOfEveryIndex) {
    constexpr CTStringView kMarker = u"aAb";
    constexpr CTStringView kUnits = u"aAbB \t\r\n\u0161";
    const auto Expected = [&](CTStringView text, bool last) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const CTStringView before = text.substr(0, i);
            const CTStringView line = before.substr(before.rfind(u'\n') + 1);
            if (!text.substr(i).starts_with(u"aAb\r\n") || line.find_first_not_of(u" \t") != CTStringView::npos) {
                continue;
            }
            found = i;
            if (!last) break;
        }
        return found;
    };
    unsigned int seed = 1;
    for (int n = 0; n < 4000; ++n) {
        const CTString text = RandomText(seed, n % 40, kUnits, u"aAb\r\n", 7);
        for (const bool last : {false, true}) {
            EXPECT_EQ(Text(text).nChercheLigneMarqueur(kMarker, last), Expected(text, last)) << n;
        }
    }
}

TEST(CodeText, CutsNoFurtherThanItsEnd) {
    CTexteCode text = Text(u"abc\r\n\t");
    text.SupprimeDerniereLigne();
    text.SupprimeDerniereLigne();
    text.SupprimePlage(7, 9);
    text.SupprimePlage(1, 2);
    EXPECT_EQ(text.sTexte(), u"ac");
}

TEST(CodeText, ReplacesInCodeAlone) {
    CTexteCode text = Text(u"abc+abcd+xabc+o.abc+f(\"abc\\\"abc\", '\"', abc) /* abc */ // abc\r\nabc");
    EXPECT_TRUE(text.bRemplaceOccurrences(u"abc", u"X", true));
    EXPECT_EQ(text.sTexte(), u"X+abcd+xabc+o.abc+f(\"abc\\\"abc\", '\"', X) /* abc */ // abc\r\nX");

    text = Text(u"aaa");
    EXPECT_TRUE(text.bRemplaceOccurrences(u"a", u"aa"));
    EXPECT_EQ(text.sTexte(), u"aaaaaa");
    EXPECT_FALSE(text.bRemplaceOccurrences(u"b", u"c"));
}

// Texts of literals, comments and look-alikes, against a search that reads every unit and skips what it opens.
TEST(CodeText, FindsTheSameCodeAsASearchOfEveryIndex) {
    constexpr CTStringView kUnits = u"ab/*\"'\\\n ";
    const auto Expected = [](CTStringView text, CTStringView sought, std::size_t i) -> std::optional<std::size_t> {
        const auto After = [&](CTStringView end, std::size_t from) {
            const std::size_t found = text.find(end, from);
            return found == CTStringView::npos ? text.size() : found + end.size();
        };
        while (i < text.size()) {
            if (text.substr(i).starts_with(sought)) return i;
            const char16_t c = text[i];
            if (text.substr(i).starts_with(u"//")) {
                i = After(u"\n", i);
            } else if (text.substr(i).starts_with(u"/*")) {
                i = After(u"*/", i + 2);
            } else if (c == u'"' || c == u'\'') {
                for (++i; i < text.size() && text[i] != c; ++i) {
                    if (text[i] == u'\\') ++i;
                }
                i = std::min(i + 1, text.size());
            } else {
                ++i;
            }
        }
        return std::nullopt;
    };
    unsigned int seed = 1;
    for (int n = 0; n < 4000; ++n) {
        const CTString text = RandomText(seed, n % 50, kUnits, u"aba", 5);
        for (const CTStringView sought : {u"a", u"aba", u"b/", u"\"a"}) {
            // From each occurrence on, as a replacement goes through them.
            for (std::size_t from = 0;;) {
                const std::optional<std::size_t> expected = Expected(text, sought, from);
                EXPECT_EQ(Text(text).nChercheTexte(sought, from), expected) << n;
                if (!expected) break;
                from = *expected + sought.size();
            }
        }
    }
}

TEST(CodeText, TellsCodeFromFiller) {
    EXPECT_FALSE(Text(u" {\r\n\t; // a\r\n /* b\r\nc */ }").bContientCode());
    EXPECT_TRUE(Text(u"/* b */ x").bContientCode());
    EXPECT_FALSE(Text(u"skip(1);\r\n").bContientCode(u"skip"));
    EXPECT_FALSE(Text(u"a; /* bcd */").bContientCode({}, 6));
    EXPECT_FALSE(Text(u"{ } a").bContientCode({}, 0, 3));
    EXPECT_TRUE(Text(u"f(\"/*\");\r\ng()").bDerniereLigneContientCode());
    EXPECT_FALSE(Text(u"f();\r\n// g()").bDerniereLigneContientCode());
}

TEST(CodeText, CastsTheLastOperand) {
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"x = a + b", u"x = a +((T) b)"},
        {u"f(a.g(1, 2)", u"f(((T)a.g(1, 2))"},
        {u"a.get(\")+(\")", u"((T)a.get(\")+(\"))"},
    };
    for (const auto& [before, after] : cases) {
        CTexteCode text = Text(before);
        EXPECT_TRUE(text.bConvertitDernierOperande(u"T"));
        EXPECT_EQ(text.sTexte(), after);
    }
    EXPECT_FALSE(Text(u"a").bConvertitDernierOperande(u"T"));
}

TEST(CodeText, NothingEscapesFromAComment) {
    CTexteCode text = Text(u"a\r\nb");
    text.CommenteTexte();
    EXPECT_EQ(text.sTexte(), u"// a\r\n// b");

    text.Vide();
    text.Commentaire(u" * {0}", u"a*/b\\u000ac\nd");
    EXPECT_EQ(text.sTexte(), u" * a* /b\\\\u000ac d\r\n");

    text.Vide();
    text.LigneCommentaire(u"x = 1 */ y\\u0022");
    text.LigneCommentaire(u"plain");
    EXPECT_EQ(text.sTexte(), u"// x = 1 * / y\\\\u0022\r\n// plain\r\n");
}

// A text of a reserve starts empty in the memory of one that went, and a copy has memory of its own.
TEST(CodeText, TakesOverTheMemoryOfTextsThatWent) {
    CReserveTextes reserve;
    const CTString sLong(300, u'x');
    const char16_t* pMemoire = nullptr;
    {
        CTexteCode text(false, reserve);
        text.Ligne(sLong);
        pMemoire = text.sTexte().data();
        CTexteCode copy = text;
        EXPECT_NE(copy.sTexte().data(), pMemoire);
        CTexteCode moved = std::move(text);
        EXPECT_EQ(moved.sTexte().data(), pMemoire);
    }
    CTexteCode first(true, reserve);
    CTexteCode second(true, reserve);
    EXPECT_TRUE(first.bEstVide());
    EXPECT_TRUE(second.bEstVide());
    first.Ligne(u"a");
    second.Ligne(u"b");
    EXPECT_TRUE(first.sTexte().data() == pMemoire || second.sTexte().data() == pMemoire);
    EXPECT_EQ(first.sTexte(), u"a\r\n");
    EXPECT_EQ(second.sTexte(), u"b\r\n");
}

// A text that goes gives what it holds: a copy when its memory can go back to a reserve, else that memory itself.
TEST(CodeText, GivesItsMemoryBackToTheReserveWhenItGoes) {
    CReserveTextes reserve;
    const CTString sLong(300, u'x');
    const char16_t* pMemoire = nullptr;
    CTString sCopie;
    {
        CTexteCode text(false, reserve);
        text.Ajoute(sLong);
        pMemoire = text.sTexte().data();
        sCopie = std::move(text).sTexte();
    }
    EXPECT_EQ(sCopie, sLong);
    EXPECT_NE(sCopie.data(), pMemoire);
    const CTexteCode next(false, reserve);
    EXPECT_TRUE(next.bEstVide());
    EXPECT_EQ(next.sTexte().data(), pMemoire);

    CTexteCode alone(false);
    alone.Ajoute(sLong);
    pMemoire = alone.sTexte().data();
    const CTString sTexte = std::move(alone).sTexte();
    EXPECT_EQ(sTexte, sLong);
    EXPECT_EQ(sTexte.data(), pMemoire);
}

}  // namespace
}  // namespace vxjava
