/*
 * Checks how a value's type is written to a byte stream and read back, how two types compare, how
 * many bytes a value takes and how types are named in messages. Named, ArrayOf and Holding build
 * the types, while Written and Read carry them through a fresh CVXBuffer with a Resolver in place
 * of a project. The stream is tested against literal bytes, by a round trip, and with cut or
 * altered bytes that must be refused. Equality ignores array sizes and attributes, so the round
 * trip also compares the bytes of a second writing.
 */
#include "hostapi/code/type_descriptions.h"
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "translator/model/type_names.h"
#include "translator/model/type_properties.h"
#include "translator/model/type_stream.h"

namespace vxjava {
namespace {

using namespace std::string_literals;

UstValeurTypee Named(MotType type, CTString name) {
    return {type, 0, std::make_shared<CZKCommunClass>(std::move(name))};
}

// The dimensions are added in the order of sizes, and an empty list leaves an array with none. The
// size in the type itself stays 0, as the shape lives in the shared description.
UstValeurTypee ArrayOf(UstValeurTypee element, std::vector<int> sizes, MotType type = ZKTABLEAU, uint32_t options = 0) {
    auto array = std::make_shared<CZKCompilArray>();
    array->stElement = std::move(element);
    array->nOptions = options;
    for (int size : sizes) array->bAjouteDimension(size);
    return {type, 0, array};
}

template <class Description>
UstValeurTypee Holding(MotType type, UstValeurTypee element) {
    auto description = std::make_shared<Description>();
    description->stElement = std::move(element);
    // The options and the attribute give the round trip something to lose: bValeursTypeesEgales
    // does not notice a missing attribute, but the second writing does.
    description->nOptions = 2;
    description->Attributs.tabAttributs = {{18}};
    return {type, 0, description};
}

// Knows every name but "Inconnue", and stores a description as its name.
class Resolver : public IResolveurTypes {
    PDescription pChercheType(MotType, CTStringView name) override {
        return name == u"Inconnue" ? nullptr : std::make_shared<CZKCommunClass>(CTString(name));
    }
    void EcritDescription(MotType, const CZKCommunClass& type, CVXBuffer& stream) override {
        stream.EcritChaine(type.sNom);
    }
    PDescription pLitDescription(MotType code, CVXBuffer& stream, uint32_t) override {
        return pChercheType(code, stream.sLitChaine());
    }
    // Pairs with pEnumeration: the name u"7" gives 7, and sDecimal(7) gives u"7" back. A name that
    // is no plain decimal would not survive as a number.
    int32_t nIdentifiant(const CZKCommunClass& type) override { return nEntierEnTete(type.sNom); }
    PDescription pEnumeration(int32_t id) override { return pChercheType(ZKENUMERATION, sDecimal(id)); }
    bool bTolereType(MotType, CTStringView) override { return false; }
    bool bChainesUnicode() const override { return true; }
};

std::string Written(const UstValeurTypee& type, uint32_t options = 0) {
    Resolver resolver;
    CVXBuffer stream;
    EcritValeurTypee(type, stream, options, resolver);
    return stream.sOctets();
}

std::optional<UstValeurTypee> Read(const std::string& bytes, uint32_t options = 0) {
    Resolver resolver;
    CVXBuffer stream(bytes);
    // The reader must know how strings are stored before it meets the first one; this mode matches
    // what a fresh CVXBuffer writes in Written.
    stream.FixeModeChaine(EModeChaine::Marquee);
    std::optional<UstValeurTypee> type = LitValeurTypee(stream, options, resolver);
    if (type) {
        EXPECT_EQ(stream.nPosition(), bytes.size());
    }
    return type;
}

TEST(TypeStream, WritesTheBytesThatTheIdeReads) {
    // The s suffix keeps the zero bytes, which would end a plain C string. Numbers are
    // little-endian: the size 40 comes as 28 00 00 00, and a text that has a size takes the code
    // 4F in place of 10.
    EXPECT_EQ(Written({ZKDSTRW}), "\x10\0"s);
    EXPECT_EQ(Written({ZKDSTRW, 40}), "\x4F\0\x28\0\0\0"s);
    EXPECT_EQ(Written({ZKPROCEDURE}), "\x3D\0\x08\0\0\0\x01\0\0\0"s);
    EXPECT_EQ(Written(ArrayOf({ZKI4}, {3})), "\x22\0\x01\x03\0\0\0\x08\0"s);
    // The block's length counts what follows the code, its own four bytes included: 31 bytes in
    // all, less 2 for the code, give 1D, which is 29.
    EXPECT_EQ(Written(ArrayOf({ZKI4}, {}, kTypeTableauDynamique, 1)),
              "\x57\0\x1D\0\0\0\x22\x10\0\x08\0\x01\0\0\0\x10\0\0\0\x02\0\0\0\x04\0\0\0\0\0\0\0"s);
}

TEST(TypeStream, WhatIsWrittenReadsBackAndNoShorterPrefixDoes) {
    const std::pair<UstValeurTypee, uint32_t> cases[] = {
        {{ZKBIN, 12}, 0},
        {{ZKDECIMAL, 0x0C02}, 0},
        {{kTypeObjetDynamique}, 0},
        {Named(kTypeClasseDynamique, u"Épargne"), 0},
        {Named(ZKSTRUCTURE, u"Ligne"), 0},
        {Named(ZKENUMERATION, u"7"), 0},
        {Named(ZKCOMBINAISON, u"Jours"), kFluxEnumerationsEntieres},
        {Named(ZKDOTNET, u"Liste"), kFluxResoutExternes},
        {{ZKDOTNET}, kFluxSansNomsDotNet},
        {ArrayOf(ArrayOf({ZKDSTRA, 8}, {2, 5}), {4}, ZKTABLEAU, 1), 0},
        {Holding<CAssociatifCompil>(ZKASSOCIATIF, Named(ZKDINO, u"xmlDocument")), 0},
        {Holding<CConteneurCommun>(ZKCONTENEUR, {ZKR8}), 0},
    };
    for (const auto& [type, options] : cases) {
        SCOPED_TRACE(type.nType);
        const std::string bytes = Written(type, options);
        const std::optional<UstValeurTypee> read = Read(bytes, options);
        ASSERT_TRUE(read);
        EXPECT_TRUE(bValeursTypeesEgales(*read, type));
        EXPECT_EQ(Written(*read, options), bytes);
        for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Read(bytes.substr(0, size), options)) << size;
    }
    for (MotType bare : {ZKTABLEAU, ZKSTRUCTURE, ZKASSOCIATIF, ZKCONTENEUR, ZKDINO, ZKDINO_INTERNE}) {
        EXPECT_EQ(Read(Written({bare}))->nType, ZKCONVOYEUR);
    }
    // A class without its object keeps its code, with an empty name.
    for (MotType bare : {MotType{ZKINSTANCE}, kTypeClasseDynamique}) {
        CVXBuffer expected;
        expected.EcritU16(bare).EcritChaine(u"");
        EXPECT_EQ(Written({bare}), expected.sOctets());
    }
}

TEST(TypeStream, AnAssociativeArrayOfTheFirstVersionHasNoAttributes) {
    const UstValeurTypee type = Holding<CAssociatifCompil>(ZKASSOCIATIF, {ZKI4});
    CVXBuffer attributes;
    EcritAttributs(type.pDescriptionDe<CAssociatifCompil>()->Attributs, attributes);
    const size_t size = attributes.sOctets().size();

    // The version follows the code, and the block's length the version.
    std::string bytes = Written(type);
    ASSERT_TRUE(bytes.ends_with(attributes.sOctets()));
    bytes.resize(bytes.size() - size);
    bytes[2] = 1;
    // Lowers the low byte of the length alone, which works as long as that byte is no smaller than
    // the attributes' size; otherwise the next byte would have to change too.
    bytes[6] = static_cast<char>(bytes[6] - size);

    const std::optional<UstValeurTypee> read = Read(bytes);
    ASSERT_TRUE(read);
    const auto* associative = read->pDescriptionDe<CAssociatifCompil>();
    ASSERT_TRUE(associative);
    EXPECT_EQ(associative->nOptions, 2u);
    EXPECT_TRUE(associative->Attributs.bEstVide());
    EXPECT_TRUE(bValeursTypeesEgales(*read, type));
}

TEST(TypeStream, ConvertsTextsAndDatesAsItReads) {
    EXPECT_EQ(Read(Written({ZKDATEA}), kFluxVersUnicode)->nType, ZKDATEW);
    EXPECT_EQ(Read(Written({ZKDATEW}), kFluxVersAnsi)->nType, ZKDATEA);
    EXPECT_TRUE(bValeursTypeesEgales(*Read(Written({ZKDSTRA, 9}), kFluxChainesDuProjet), {ZKDSTRW, 9}));
}

TEST(TypeStream, RefusesWhatIsNoType) {
    std::string bottomless;
    // Each round opens an array of no dimensions whose element is the next array. The element code
    // added at the end completes the stream, so no byte is missing when the reader refuses it.
    for (int i = 0; i < 100000; ++i) bottomless += "\x22\0\0"s;
    std::string container = Written(Holding<CConteneurCommun>(ZKCONTENEUR, {ZKR8}));
    container[12] = 4;  // its kind

    EXPECT_FALSE(Read(bottomless + "\x08\0"s));
    EXPECT_FALSE(Read(container));
    // Forty-four bytes are eleven sizes of four bytes, so the count agrees with the data and is
    // itself what gets refused.
    EXPECT_FALSE(Read("\x22\0\x0B"s + std::string(44, '\1') + "\x08\0"s));  // eleven dimensions
    EXPECT_FALSE(Read(Written(Named(ZKINSTANCE, u"Inconnue"))));
    EXPECT_FALSE(Read("\xEE\0"s));
}

TEST(TypeStream, AttributesOfEveryKindReadBack) {
    const CListeAttributCommun list{
        {{1, u"oui"}, {2, u"n", 7u}, {3, u"é", u"12"s}, {4, u"", std::make_shared<const CAny>(CAny::Entier(-5))}}};
    CVXBuffer written;
    EcritAttributs(list, written);

    CListeAttributCommun read;
    CVXBuffer stream(written.sOctets());
    ASSERT_TRUE(bLitAttributs(read, stream));
    std::vector<CTString> seen;
    for (const CAttributCommun& a : read.tabAttributs) {
        seen.push_back(Formate(u"{0} {1} {2} {3} {4}", a.nIdAttribut, a.sNom, a.nGenreAttribut(), a.nValeurEntiere(),
                               a.sValeurTexte()));
    }
    // An attribute without a value reads as kind 1 with the integer 1, a text as kind 3 with the
    // integer 0, and the CAny as kind 4, with -5 both as number and as text.
    EXPECT_THAT(seen, testing::ElementsAre(u"1 oui 1 1 ", u"2 n 2 7 ", u"3 é 3 0 12", u"4  4 -5 -5"));

    // The kinds written run from 1 to 4, so 5 lies just past them. Both offsets are places in the
    // bytes of this list, and a change of format moves them.
    for (const auto& [offset, byte] : {std::pair(20, 5), std::pair(15, 0x7F)}) {  // an unknown kind, a huge count
        std::string bytes = written.sOctets();
        bytes[offset] = static_cast<char>(byte);
        CVXBuffer damaged(bytes);
        EXPECT_FALSE(bLitAttributs(read, damaged));
    }
}

TEST(Types, EqualityLooksAtNamesAndShapesButNotAtSizes) {
    EXPECT_TRUE(bValeursTypeesEgales(Named(ZKSTRUCTURE, u"A"), Named(ZKSTRUCTURE, u"A")));
    EXPECT_FALSE(bValeursTypeesEgales(Named(ZKSTRUCTURE, u"A"), Named(ZKSTRUCTURE, u"a")));
    EXPECT_TRUE(bValeursTypeesEgales(ArrayOf({ZKI4}, {3, 4}), ArrayOf({ZKI4}, {5, 6})));
    EXPECT_FALSE(bValeursTypeesEgales(ArrayOf({ZKI4}, {3, 4}), ArrayOf({ZKI4}, {3})));
    EXPECT_FALSE(bValeursTypeesEgales(ArrayOf({ZKI4}, {3}), ArrayOf({ZKR8}, {3})));
}

TEST(Types, SizesFollowTheLayout) {
    // The sizes are those of the default layout, then of Serveur64. Twelve elements of four bytes
    // give 48, and no dimension leaves a single element, 4. A text of 10 takes 11 characters with
    // its end, of two bytes in the first layout and four in the second: 22 and 44. A dynamic
    // array, or a text without a size, goes from 4 to 8.
    const std::tuple<UstValeurTypee, uint32_t, uint32_t> cases[] = {
        {ArrayOf({ZKI4}, {3, 4}), 48, 48},
        {ArrayOf({ZKI4}, {}), 4, 4},
        {ArrayOf({ZKI4}, {3}, kTypeTableauDynamique), 4, 8},
        {{ZKDSTRW, 10}, 22, 44},
        {{ZKDSTRW}, 4, 8},
        {{ZKDECIMAL}, 18, 18},
        {{ZKDECIMAL, 0x2606}, 16, 16},
        {{ZKDECIMAL, 0x0A00}, 5, 5},
        {{kTypeObjetDynamique}, 12, 20},
        {{ZKDATEW}, 18, 36},
    };
    for (const auto& [type, narrow, wide] : cases) {
        EXPECT_EQ(nTailleValeurTypee(type), narrow) << type.nType;
        EXPECT_EQ(nTailleValeurTypee(type, EDispositionMemoire::Serveur64), wide) << type.nType;
    }
    EXPECT_EQ(nTailleValeurTypee({ZKDSTRA, 10}, EDispositionMemoire::Bureau32, true), 22u);
    EXPECT_EQ(nTailleValeurTypee({ZKDATEA}, EDispositionMemoire::Bureau32, true), 18u);
}

TEST(Types, HaveNamesForMessages) {
    const CListeAttributCommun growing{{{kAttributAgrandissement}}};
    EXPECT_EQ(NomTypeValeur(ZKPSTRA), u"chaîne ANSI");
    EXPECT_EQ(NomTypeValeur(0x90), u"vide");
    EXPECT_EQ(NomTypeVariable({kTypeClasseDynamique}), u"objet");
    EXPECT_EQ(NomTypeVariable(Named(kTypeClasseDynamique, u"Compte")), u"Compte dynamique");
    EXPECT_EQ(NomTypeVariable(Named(kTypeStructureDynamique, u"Ligne")), u"structure dynamique");
    EXPECT_EQ(NomTypeVariable({kTypeTableauDynamique}, &growing), u"tableau avec agrandissement");
}

}  // namespace
}  // namespace vxjava
