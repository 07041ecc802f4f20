#include "devhost/compiler/semantics/symbols.h"
#include "tests/harness/printers.h"

namespace devhost::zelkan {
namespace {

TEST(Scopes, FindEachOfManyNamesUnderItsOwnerOnly) {
    // Enough names for the table to grow many times: the same keys under many owners that lie side by side as symbols
    // do, and many keys under one owner, each looked up under owners that lack it as well.
    constexpr int kOwners = 2000;
    constexpr int kKeys = 2000;
    const std::vector<Symbol> owners(2 * kOwners, Symbol{Symbol::Kind::Class});  // the second half declares nothing
    std::vector<Symbol> declared(2 * kOwners + kKeys, Symbol{Symbol::Kind::Member});
    std::vector<Word> words(kKeys);
    for (int key = 0; key < kKeys; ++key) words[key] = {u"n", static_cast<Key>(key)};
    Scopes scopes;
    for (int owner = 0; owner < kOwners; ++owner) {
        for (const int key : {0, 1}) scopes.Declare(&owners[owner], {&words[key]}, declared[2 * owner + key]);
    }
    for (int key = 0; key < kKeys; ++key) scopes.Declare(kEverywhere, {&words[key]}, declared[2 * kOwners + key]);

    for (int owner = 0; owner < 2 * kOwners; ++owner) {
        for (const int key : {0, 1, 2}) {
            const Symbol* expected = owner < kOwners && key < 2 ? &declared[2 * owner + key] : nullptr;
            ASSERT_EQ(scopes.Find(&owners[owner], static_cast<Key>(key)), expected) << owner << " " << key;
        }
    }
    for (int key = 0; key < 2 * kKeys; ++key) {
        const Symbol* expected = key < kKeys ? &declared[2 * kOwners + key] : nullptr;
        ASSERT_EQ(scopes.Find(kEverywhere, static_cast<Key>(key)), expected) << key;
    }

    EXPECT_THROW(scopes.Declare(&owners[1], {&words[1]}, declared[0]), CompileError);
    EXPECT_EQ(scopes.Find(&owners[1], static_cast<Key>(1)), &declared[3]);
}

TEST(Scopes, ANameOfferedTwiceIsAmbiguousButOnceIsTheSymbol) {
    const Symbol first{Symbol::Kind::Control};
    const Symbol second{Symbol::Kind::Control};
    Scopes scopes;
    scopes.Offer(kEverywhere, static_cast<Key>(1), first);
    scopes.Offer(kEverywhere, static_cast<Key>(2), first);
    scopes.Offer(kEverywhere, static_cast<Key>(2), second);
    EXPECT_EQ(scopes.Find(kEverywhere, static_cast<Key>(1)), &first);
    EXPECT_EQ(scopes.Find(kEverywhere, static_cast<Key>(2))->kind, Symbol::Kind::Ambiguous);
    EXPECT_EQ(Scopes().Find(kEverywhere, static_cast<Key>(1)), nullptr);
}

}  // namespace
}  // namespace devhost::zelkan
