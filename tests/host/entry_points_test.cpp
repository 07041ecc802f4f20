/*
 * Checks the module's entry points from two sides: from outside, by running nm and readelf on the
 * built library and by loading it through devhost, and from inside, by calling InfoComposante,
 * Execution and CommandeComposante directly. The direct calls carry addresses as plain integers,
 * so small helpers do the casts in one place. What Execution binds is state of the whole process,
 * counted by attaches, so a test that attaches has to detach as often before it ends; otherwise
 * the next test starts out bound.
 */
#include <dlfcn.h>

#include "hostapi/catalog/functions.h"
#include "hostapi/component_info.h"
#include "support/text/text_service.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

CTString LibraryPath() {
    return InBuildTree(u"lib/libvxjava.so");
}

// Numbers and table addresses come back through the same integer, so it stays an intptr_t;
// narrowing it to int would cut addresses on a 64-bit platform.
intptr_t Info(EInfoComposante info, int sub_index = 0) {
    return InfoComposante(static_cast<int>(info), sub_index);
}

// Joins two answers, the address of the first row and the number of rows, into one span. The cast
// checks nothing, so Row has to be the type the table really holds, and both indexes have to
// belong to the same table.
template <class Row>
std::span<const Row> Table(EInfoComposante rows, EInfoComposante count) {
    return {reinterpret_cast<const Row*>(Info(rows)), static_cast<size_t>(Info(count))};
}

intptr_t Notify(ECodeExecution code, const void* parameter = nullptr) {
    return Execution(static_cast<int>(code), reinterpret_cast<intptr_t>(parameter));
}

TEST(Library, ExportsTheEightEntryPointsAndNeedsOnlyTheRuntime) {
    // These options leave the dynamic symbols that the library itself defines, one bare name per
    // line, so the split output can be compared as it stands.
    const Outcome symbols = RunProgram(u"nm", {u"--dynamic", u"--defined-only", u"--just-symbols", LibraryPath()});
    const CTString names = sDepuisUtf8(symbols.output);
    // Any extra exported symbol fails here as surely as a missing one; only the order in which nm
    // prints them is left open.
    EXPECT_THAT(DecoupeLignes(names), testing::UnorderedElementsAre(u"InitCmd", u"nGetVersionCmd", u"InfoComposante",
                                                                    u"CommandeComposante", u"Execution", u"pQueryProxy",
                                                                    u"bInitZKConvFromVM", u"bInitZKCalcFromVM"));

    const CTString section = sDepuisUtf8(RunProgram(u"readelf", {u"--dynamic", LibraryPath()}).output);
    // The loop below passes when it meets no (NEEDED) line, so this check is what makes an empty
    // readelf output fail.
    EXPECT_THAT(section, HasText(u"libstdc++"));
    for (const CTStringView line : DecoupeLignes(section)) {
        if (!bContient(line, u"(NEEDED)")) continue;
        // The pattern starts at the opening bracket and wants .so right after the name:
        // [libm.so.6] passes, while [libmy.so] would not. The asan and ubsan names let sanitizer
        // builds through.
        EXPECT_THAT(sVersUtf8(line), testing::ContainsRegex(R"(\[(lib(stdc\+\+|m|c|gcc_s|asan|ubsan)\.so|ld-linux))"));
    }
}

// Under the sanitizers, this is also the proof that a whole life of the module leaks nothing.
TEST(Library, LoadsAttachesTwiceAndUnloads) {
    const TempFolder project(Files{{u"project.json", R"({"name": "Essai"})"}});
    std::ostringstream log;
    devhost::Ide ide({.project_folder = project.Path(), .user_folder = project.Path(u"user")}, log);
    {
        // The inner block ends the module's life before the dlopen check. Locals go in reverse
        // order, so both attachments end while the module is still held, and ide outlives all
        // three.
        const auto module = devhost::LoadModule();
        devhost::Attachment first(*module, ide);
        devhost::Attachment second(*module, ide);

        // Two attachments, one entry: the second attach must not register the name again.
        EXPECT_THAT(ide.Environnement().registered_modules(), ElementsAre(u"VXJAVA"));
        EXPECT_EQ(first.target().pGetInterface(-1), &first.target());
        EXPECT_EQ(first.target().pGetInterface(4), &first.target());
        EXPECT_EQ(first.target().pGetInterface(5), nullptr);

        // An object that the IDE hands over is kept only when it is the one asked for.
        struct Object : IObjetHote {
            int nIdentifiant() const override { return 7; }
            // Only counts. The object lives on the stack, so a Release that deleted it would
            // corrupt memory.
            int Release() override { return ++released; }
            int released = 0;
        } object;
        int error = 0;
        EXPECT_EQ(first.target().pVerifieObjet(&object, 7, &error), &object);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(object.released, 0);
        // The object says 7 and 8 is asked for, so the call gives null, sets the error and
        // releases the refused object itself; the caller must not release it again.
        EXPECT_EQ(first.target().pVerifieObjet(&object, 8, &error), nullptr);
        EXPECT_EQ(error, kErreurObjetInattendu);
        EXPECT_EQ(object.released, 1);
        // The error pointer may be null; the refused object is released all the same, which takes
        // the count to 2.
        EXPECT_EQ(first.target().pVerifieObjet(&object, 8, nullptr), nullptr);
        EXPECT_EQ(object.released, 2);
        // The refusal above left its code in error. Without this reset, the next check would pass
        // even if nothing were written.
        error = 0;
        EXPECT_EQ(first.target().pVerifieObjet(nullptr, 7, &error), nullptr);
        EXPECT_EQ(error, kErreurObjetInattendu);
        EXPECT_EQ(first.target().pGetExport(EPlateforme{7}), nullptr);
        EXPECT_EQ(module->pExport<decltype(pQueryProxy)>("pQueryProxy")(), nullptr);
    }
    // RTLD_NOLOAD loads nothing and yields a handle only for a library that is already in memory,
    // so null proves that the last reference was dropped.
    EXPECT_EQ(dlopen(sVersUtf8(LibraryPath()).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
}

// The attach count runs 0, 0 for the two failures, then 1, 2 for the good host and 1 after a
// detach. The bad host then makes it 2 without being looked at, because only the step from 0
// binds. Two detaches lead back to 0, where the same bad host is refused again.
TEST(Execution, BindsOnTheFirstAttachThatSucceedsAndOnlyCountsTheOthers) {
    struct NoExports : IModule {
        void* pAdresseExport(const char*) const override { return nullptr; }
    } broken;
    const ParamAttacheExecution bad{&broken}, good{&devhost::HostModule()};
    // Tells the two states apart by behaviour: é equals E only through the host's text service.
    const auto has_host_text_service = [] { return bEgalSansCasse(u"é", u"E"); };

    EXPECT_EQ(Notify(ECodeExecution::Detache), 1);
    EXPECT_EQ(Notify(ECodeExecution::NouveauServiceTexte, nullptr), 1);
    EXPECT_EQ(Notify(ECodeExecution::Attache, &bad), 0);
    // Repeated on purpose. Had the first failure been counted, this would pass for a later attach
    // and answer 1.
    EXPECT_EQ(Notify(ECodeExecution::Attache, &bad), 0);
    EXPECT_FALSE(has_host_text_service());

    EXPECT_EQ(Notify(ECodeExecution::Attache, &good), 1);
    EXPECT_TRUE(has_host_text_service());
    EXPECT_EQ(Notify(ECodeExecution::Attache, &good), 1);
    Notify(ECodeExecution::Detache);
    EXPECT_EQ(Notify(ECodeExecution::Attache, &bad), 1) << "still attached, so nothing is bound";
    Notify(ECodeExecution::Detache);
    Notify(ECodeExecution::Detache);
    EXPECT_EQ(Notify(ECodeExecution::Attache, &bad), 0);

    EXPECT_THAT((std::array{Execution(4879, 0), Execution(4963, 0), Execution(5238, 0), Execution(1, 0)}),
                ElementsAre(1, 1, 0, 0));
}

TEST(Execution, AsksTheHostForItsObjectsAndAgreesOnlyWhileAttached) {
    // Static because Answer is reached through a bare address and can capture nothing. It keeps
    // the object numbers in the order of the requests.
    static std::vector<intptr_t> asked;
    struct RecentHost : IModule, IServiceVersion {
        int nGetVersion() const override { return 2; }
        // Whatever name is looked up, the same function comes back, so this host works only for an
        // export with the signature of Answer.
        void* pAdresseExport(const char*) const override { return reinterpret_cast<void*>(&Answer); }

        static intptr_t Answer(int code, intptr_t object) noexcept {
            static const RecentHost self;
            asked.push_back(object);
            // The cast to IServiceVersion has to come before the one to an integer. With two
            // bases, that part may lie at another address than the whole object, and an integer
            // carries no type by which to correct it later.
            if (object == 9) return reinterpret_cast<intptr_t>(static_cast<const IServiceVersion*>(&self));
            return devhost::HostModule().pExport<decltype(Execution)>("Execution")(code, object);
        }
    } host;
    // Clears the record first, so that asked describes one attach only, and returns what Accord
    // answers once the module is detached again.
    const auto attach_and_detach = [&](const ParamAttacheExecution& request) {
        asked.clear();
        EXPECT_EQ(Notify(ECodeExecution::Attache, &request), 1);
        EXPECT_EQ(Notify(ECodeExecution::Accord), 1);
        Notify(ECodeExecution::Detache);
        return Notify(ECodeExecution::Accord);
    };

    EXPECT_EQ(attach_and_detach({&host}), 2);
    // The order counts as well as the numbers: 9, the version service, has to be asked for first,
    // and no object twice.
    EXPECT_THAT(asked, ElementsAre(9, 10, 12, 13, 15, 7, 1, 5, 2, 3, 4, 8, 14));
    struct NoExports : IModule {
        void* pAdresseExport(const char*) const override { return nullptr; }
    } broken;
    const ParamAttacheExecution bad{&broken};
    EXPECT_EQ(Notify(ECodeExecution::Attache, &bad), 0);
    EXPECT_EQ(Notify(ECodeExecution::Accord), 2) << "a failed attach leaves the module detached";
    EXPECT_EQ(Notify(ECodeExecution::Detache), 1);
    attach_and_detach({.pModuleHote = &host, .nObjetPredefini = 1});
    EXPECT_THAT(asked, testing::Not(testing::Contains(7)));
    EXPECT_EQ(attach_and_detach({&devhost::HostModule()}), 1) << "this host tells no version";
}

TEST(InfoComposante, DescribesTheModule) {
    const std::map<int, intptr_t> numbers = {{-1, 0}, {0, 12},    {1, 45},  {2, 155}, {3, 1},     {5, 0},
                                             {13, 0}, {24, 1522}, {26, 84}, {32, 15}, {34, 1105}, {41, 60940}};
    for (const auto& [index, answer] : numbers) EXPECT_EQ(InfoComposante(index, 0), answer) << index;
    // Index 4 answers with the address of a text. An empty text is still a valid address, while 0,
    // as for sub-index 3, must not be read as one.
    EXPECT_EQ(CTStringView(reinterpret_cast<const char16_t*>(InfoComposante(4, 1))), u"");
    EXPECT_EQ(InfoComposante(4, 3), 0);
    EXPECT_EQ(InfoComposante(39, -1), 0);

    using enum EInfoComposante;
    EXPECT_EQ(Table<DescripteurConstante>(Constantes, NombreConstantes).front().nId, 0x452u);
    EXPECT_EQ(Table<DescripteurIndexe>(Indexes, NombreIndexes).front().nId, 0xA44u);
    EXPECT_EQ(Table<DescripteurIndexe>(Indexes, NombreIndexes).back().nId, 0xA97u);

    const auto functions = Table<DescripteurFonction>(Fonctions, NombreFonctions);
    const stFonction& left = *pChercheFonction(u"Gauche");
    // The table is indexed by function number, so the row found at a number has to carry that
    // number as its ordinal.
    const DescripteurFonction& row = functions[left.nNumero];
    EXPECT_EQ(row.nOrdinal, left.nNumero);
    EXPECT_EQ(row.nComposant, 45);
    // An ASSERT, because the lines below read through pSyntaxes and make sense only if the
    // syntaxes are there.
    ASSERT_EQ(row.nSyntaxes, left.tabSyntaxes.size());
    EXPECT_EQ(row.pSyntaxes->nParametres, 2u);
    EXPECT_EQ(row.pSyntaxes->pTypes[3], 0u);
    EXPECT_EQ(functions.back().nId, 1105u);
}

TEST(CommandeComposante, AnswersMessagesByNumber) {
    // Eleven units are just enough for the ten characters of "Le fichier" and the closing zero.
    // The answer is 10, so the zero is not counted.
    char16_t buffer[11];
    DemandeMessageComposante request{.nId = 25454, .pTampon = buffer, .nLongueurTampon = std::size(buffer)};
    EXPECT_EQ(CommandeComposante(3, &request), 10);
    EXPECT_EQ(CTStringView(buffer), u"Le fichier");
    EXPECT_EQ(CommandeComposante(4, &request), -1);
    EXPECT_EQ(CommandeComposante(7, &request), 0);
    request.nId = 1;
    // The answer 0, not the content of the buffer, tells the caller that the number has no text.
    EXPECT_EQ(CommandeComposante(3, &request), 0);
}

TEST(Messages, NoNumberHasTwoTexts) {
    std::map<uint32_t, CTStringView> texts;
    for (const CMessage* message : CMessage::Catalogue()) {
        // Messages without a number share this one value, so comparing them would report clashes
        // that are none.
        if (message->nId() == CMessage::kSansNumero) continue;
        // When the number is already there, emplace keeps the first text and returns its entry, so
        // each repeat is compared with the first text. The same number with the same text passes.
        EXPECT_EQ(texts.emplace(message->nId(), message->sTexte()).first->second, message->sTexte()) << message->nId();
    }
}

}  // namespace
}  // namespace vxjava
