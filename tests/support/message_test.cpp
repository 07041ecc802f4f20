#include <type_traits>

#include "support/messages/ide_language.h"
#include "support/messages/lookup.h"
#include "support/messages/variants.h"
#include "support/text/shown_value.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

const CMessage kOwn{900001, u"one %1\n§\ntwo"};

// A module whose only text is `text`, under the number `id`.
struct OneTextModule : IModule {
    static inline uint32_t id;
    static inline CTString text;

    static int Answer(int, DemandeMessageComposante* request) {
        return nRepondMessage(*request, request->nId == id ? text : u"");
    }
    void* pAdresseExport(const char*) const override { return reinterpret_cast<void*>(&Answer); }
};

TEST(Message, FormatsInsertsOnce) {
    EXPECT_EQ(sFormateModele(u"%2!d!%% %1!s!\n%3!c!%1 %4!s! 5%\r\n", u"%2\n", -3, u'#'),
              u"-3% %2\n\r\n#%2\n %4!s! 5%\r\n");
    EXPECT_EQ(sFormateModele(u"a\rb%1\r\r\nc%", u"x"), u"a\rbx\r\r\nc%");
    EXPECT_EQ(kOwn.Variante(1), u"two");
    EXPECT_EQ(kOwn.Variante(2), std::nullopt);
}

// What fills an insert is typed: a value from outside only as a CValeurAffichee, escaped and cut where it was made,
// which goes in as it is; a character, always one that a value held, escaped; a text of the module as it stands, its
// lines kept. A bare string is none of these.
TEST(Message, TakesEachInsertAsItsTypeMadeIt) {
    static_assert(!std::is_convertible_v<const CTString&, CInsertionMessage>);
    static_assert(!std::is_convertible_v<CTStringView, CInsertionMessage>);
    static_assert(!std::is_convertible_v<const char16_t*, CInsertionMessage>);
    const CTString outside = u"a\nb";
    const CTString lines = u"deux\nlignes";
    EXPECT_EQ(sFormateModele(u"l'image <%1!s!> et '%2!c!' ; %3!s!", CValeurAffichee::Texte(outside), u'\x1B',
                             CTexteDuModule(lines)),
              u"l'image <a\\nb> et '\\x1B' ; deux\nlignes");
    const CValeurAffichee made = CValeurAffichee::Texte(u"/p/\u202E" + CTString(3317, u'x'));
    EXPECT_EQ(sFormateModele(u"<%1!s!>", made), u"<" + made.sTexte() + u">");
}

TEST(Message, AsksTheBoundModuleFirstAndGetsLongTextsWhole) {
    const OneTextModule module;
    OneTextModule::id = 7;
    for (const size_t length : {254, 255, 256, 511, 700}) {
        OneTextModule::text.assign(length, u'x');
        const CLiaisonMessages binding(&module);
        EXPECT_EQ(ChargeMessage(7), OneTextModule::text);
        EXPECT_EQ(ChargeMessage(kOwn.nId()), kOwn.sTexte());
    }
    EXPECT_EQ(ChargeMessage(7), std::nullopt);
}

TEST(Message, VariantsComeFromAnySource) {
    const OneTextModule module;
    OneTextModule::id = 7;
    OneTextModule::text = u"a file\n§\n%1!d! files";
    const CLiaisonMessages binding(&module);
    EXPECT_EQ(FormateVarianteMessage(1, 7, 3), u"3 files");
    EXPECT_EQ(FormateVarianteMessage(0, kOwn.nId(), u"x"), u"one x");
    EXPECT_EQ(FormateVarianteMessage(2, 7), std::nullopt);
    EXPECT_EQ(FormateVarianteMessage(0, 8), std::nullopt);
}

TEST(Message, ReadsTheLanguageOfTheIde) {
    const OneTextModule host;
    OneTextModule::id = kIdLangueIDE;
    const auto describe = [&](CTStringView text) {
        OneTextModule::text = text;
        const CLiaisonMessages binding(&host);
        return Formate(u"{0} {1} {2} {3} {4}", nGetLangueWindowsIDE(), nGetLangueIDE(), sGetPaysIDE(),
                       nGetOptionLangueIDE(), nGetLangueModule());
    };
    EXPECT_EQ(describe(u""), u"12 0 FR 1 5");
    EXPECT_EQ(describe(u"041"), u"4 0 FR 1 23");
    EXPECT_EQ(describe(u"0A10US1F"), u"10 10 US 31 3");
    EXPECT_EQ(describe(u"0C01D"), u"12 1 US 1 5") << "the country said last stays";
    EXPECT_EQ(describe(u"0912CA"), u"9 12 CA 1 3");
}

}  // namespace
}  // namespace vxjava
