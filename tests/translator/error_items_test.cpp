/*
 * Checks how errors become the records an IDE receives, and how the compiled readings of a value
 * are ranked and searched. A fake error service keeps the records handed to it; the error tests
 * change the language object's state step by step and look at the newest record after each change.
 * That state (element contexts, line offset, expansion stack) lasts until it is replaced or
 * withdrawn, so the order of statements inside those tests matters. The compiled-value tests need
 * no service: they build small node arrays and pass them to free functions.
 */
#include "tests/harness/printers.h"
#include "translator/expressions/records.h"
#include "translator/model/language.h"

namespace vxjava {
namespace {

// An IDE that knows the error 103 and the message for generated code.
class ErrorService : public IServiceErreursHote {
public:
    // The caller gets a pointer to the member row, so the service must outlive its use. Null for
    // other codes is what makes the emission of 104 return false at the end of the first test.
    const UstDefinitionErreur* pDefinitionErreur(int code) const override { return code == 103 ? &row_ : nullptr; }
    // Message 9 turns the insertion x into "<x> ?", and message 1181 joins a text and a number, as
    // in "code:106".
    CTString sModeleMessage(int id) const override {
        return id == 9 ? u"<%1!s!> ?" : id == 1181 ? u"%1!s!:%2!d!" : u"";
    }
    void PrendErreur(UstErreurHote error) override { taken.push_back(std::move(error)); }

    std::vector<UstErreurHote> taken;

private:
    // The 9 selects the message pattern above, and 0x21 comes back as the flags of the emitted
    // error.
    UstDefinitionErreur row_{103, 6, 9, 0x21};
};

TEST(ErrorItems, PointAtWhatTheUserCanSee) {
    ErrorService ide;
    CCommunMainZK language(ide);
    // The order here is two lines, then two columns. The emitted position pairs them as column,
    // line, column, line, so {105, 106, 3, 7} becomes {3, 105, 7, 106}.
    const UstPosition position{105, 106, 3, 7};
    // The lambda returns a copy, so a result stays valid when a later report makes the vector
    // grow.
    const auto report = [&] {
        EXPECT_TRUE(language.bEmetErreurAnalyse(103, position, u"x"));
        return ide.taken.back();
    };

    language.FixeContexteElement(UstOrigineErreur{.nIdElement = 4, .sNom = u"Clic"});
    EXPECT_EQ(report().sMessage, u"<x> ?");
    EXPECT_EQ(report().stOrigine.sNom, u"Clic");
    // Without a position and without an offset, the element's name is left out even though its
    // context is still set.
    const auto without_position = language.ConstruitErreurAnalyse(103, nullptr, InsertionsMessage(u"x"));
    EXPECT_EQ(without_position->stOrigine.sNom, u"");
    EXPECT_EQ(without_position->stPosition, UstPositionErreur{});
    EXPECT_EQ(without_position->eForme, EFormePosition::Complete);
    EXPECT_EQ(language.ConstruitErreurAnalyse(103, nullptr, InsertionsMessage(u"x"), EFormePosition::Lignes)->eForme,
              EFormePosition::Lignes);
    EXPECT_EQ(report().stPosition, (UstPositionErreur{3, 105, 7, 106}));
    EXPECT_EQ(report().stOrigine.nIdElement, 4);
    EXPECT_EQ(report().nDrapeaux, 0x21u);

    // The offset is subtracted from lines only: 105 - 100 = 5 and 106 - 100 = 6, while columns 3
    // and 7 stay. Its name also replaces "Clic" as the origin.
    language.FixeDecalageLignes(100, u"inséré");
    EXPECT_EQ(report().stPosition, (UstPositionErreur{3, 5, 7, 6}));
    EXPECT_EQ(report().eForme, EFormePosition::CompleteDecalee);
    EXPECT_EQ(report().stOrigine.sNom, u"inséré");
    // The lines form drops the columns to -1 but still shifts the lines.
    const auto lines = language.ConstruitErreurAnalyse(103, &position, InsertionsMessage(u"x"), EFormePosition::Lignes);
    EXPECT_EQ(lines->stPosition, (UstPositionErreur{-1, 5, -1, 6}));
    EXPECT_EQ(lines->eForme, EFormePosition::LignesDecalees);
    // Without a position, the offset still applies to the lines that say "none".
    const auto nowhere = language.ConstruitErreurAnalyse(103, nullptr, InsertionsMessage(u"x"));
    // The line marker -1 is shifted like a real line, -1 - 100 = -101; the columns keep -1.
    EXPECT_EQ(nowhere->stPosition, (UstPositionErreur{-1, -101, -1, -101}));
    EXPECT_EQ(nowhere->eForme, EFormePosition::CompleteDecalee);
    EXPECT_EQ(nowhere->stOrigine.sNom, u"inséré");
    language.AnnuleDecalageLignes();

    language.EmpileExpansion(u"code", {20, 21, 1, 2});
    EXPECT_EQ(report().stPosition, (UstPositionErreur{1, 20, 2, 21}));
    EXPECT_EQ(report().sMessageExpansion, u"code:106");
    EXPECT_EQ(report().stOrigine.sNom, u"");
    language.DepileExpansion();
    EXPECT_EQ(report().stPosition.nLigne, 105);

    EXPECT_FALSE(language.bEmetErreurAnalyse(104, position));
}

TEST(ErrorItems, BelongToTheSecondContextWhileOneIsSet) {
    ErrorService ide;
    CCommunMainZK language(ide);
    const auto complete = [&] {
        // The error brings its own element 9, which must survive; only the type and id of the
        // treatment are filled in from a context.
        language.CompleteErreurTraitement(UstErreurHote{.nCode = 103, .stOrigine = {.nIdElement = 9}});
        const UstOrigineErreur origin = ide.taken.back().stOrigine;
        return std::tuple(origin.nIdElement, origin.nTypeTraitement, origin.nIdTraitement);
    };
    EXPECT_EQ(complete(), std::tuple(9, 0u, 0u));
    language.FixeContexteElement(UstOrigineErreur{.nIdElement = 4, .nTypeTraitement = 0x30000, .nIdTraitement = 12});
    EXPECT_EQ(complete(), std::tuple(9, 0x30000u, 12u));
    language.FixeSecondContexteElement(
        UstOrigineErreur{.nIdElement = 5, .nTypeTraitement = 0x70000, .nIdTraitement = 3});
    EXPECT_EQ(complete(), std::tuple(9, 0x70000u, 3u));
    // Clearing the first context is invisible while the second is set. It shows once the second
    // goes too: nothing is left to fall back on, so both fields stay 0.
    language.FixeContexteElement(std::nullopt);
    EXPECT_EQ(complete(), std::tuple(9, 0x70000u, 3u));
    language.FixeSecondContexteElement(std::nullopt);
    EXPECT_EQ(complete(), std::tuple(9, 0u, 0u));
}

TEST(CompiledValues, TheMostTellingReadingOfANameIsChosen) {
    const UstNoeudValeur variable[] = {{EGenreValeur::Variable5}};
    const UstNoeudValeur fallback[] = {{EGenreValeur::NomDeRepli}};
    const UstErreurHote unknown{307};
    const UstErreurHote other{500};
    const UstArbreValeur good{variable};
    const UstArbreValeur weak{fallback};
    const UstArbreValeur not_found{.tabNoeuds = variable, .pErreur = &unknown};
    const UstArbreValeur faulty{.tabNoeuds = variable, .pErreur = &other};

    // The cases rank the readings: one without error, then one with an error other than 307, then
    // a fallback name, then error 307. Equal readings go to the earliest, hence index 2 and not 3
    // in the first row.
    const std::pair<std::vector<UstArbreValeur>, size_t> cases[] = {{{faulty, weak, good, good}, 2},
                                                                    {{weak, not_found, faulty}, 2},
                                                                    {{not_found, weak}, 1},
                                                                    {{not_found, not_found}, 0}};
    for (const auto& [readings, best] : cases) {
        const UstDemandeCompilation request{.tabResultats = readings};
        // Addresses are compared because the two good readings have equal contents.
        EXPECT_EQ(pChoisitResultatCompilation(request), &request.tabResultats[best]);
    }
    EXPECT_EQ(pChoisitResultatCompilation({}), nullptr);
}

TEST(CompiledValues, ThePropertyOfAValueAndTheFurtherIndexesAreFoundOnTheTree) {
    UstNoeudValeur indexed{EGenreValeur::Indice};
    indexed.tabIndicesSuite = {CListeExpressions(2), CListeExpressions(1)};
    const UstNoeudValeur records[] = {
        {EGenreValeur::Variable5}, indexed, {EGenreValeur::ProprieteDeValeur}, {EGenreValeur::ProprieteDeValeur}};
    UstArbreValeur tree{.tabNoeuds = records, .nCurseur = 1};
    EXPECT_EQ(nNombreIndicesSuite(tree), 2u);
    EXPECT_EQ(pIndicesSuite(tree, 1), &records[1].tabIndicesSuite[1]);
    EXPECT_EQ(pIndicesSuite(tree, 2), nullptr);
    EXPECT_TRUE(bContientGenre152(tree));
    // A successful search moves the cursor from 1 to the first matching record, 2. The index
    // checks must therefore come before it: record 2 has no further indexes, so the count drops to
    // 0.
    EXPECT_EQ(tree.nCurseur, 2u);
    EXPECT_EQ(nNombreIndicesSuite(tree), 0u);

    UstArbreValeur without{.tabNoeuds = std::span(records, 2), .nCurseur = 1};
    EXPECT_FALSE(bContientGenre152(without));
    // A failed search leaves the cursor where it was.
    EXPECT_EQ(without.nCurseur, 1u);
    UstArbreValeur empty;
    EXPECT_FALSE(bContientGenre152(empty));
    EXPECT_EQ(nNombreIndicesSuite(empty), 0u);
}

}  // namespace
}  // namespace vxjava
