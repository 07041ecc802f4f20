/*
 * Pins down walk order and key matching for two kinds of hash table, one walked by bucket and one
 * by place in a pool. In both, adding a key again keeps the older pair, and lookup answers with
 * the newer. The expected lists encode that order, so a change of hash or bucket count shows up
 * here.
 */
#include "support/containers/hash_table.h"

#include "support/containers/pool_hash_table.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

template <class Table>
std::vector<int> Values(const Table& table) {
    std::vector<int> values;
    for (const auto& [key, value] : table) values.push_back(value);
    return values;
}

TEST(HashTable, WalksBucketByBucketNewestFirst) {
    CTHashTableTi<int> table;
    EXPECT_THAT(Values(table), ElementsAre());
    table.Ajoute(u"u", 1);   // 'U' is 85: bucket 42
    table.Ajoute(u"ab", 2);  // 131: bucket 2
    table.Ajoute(u"V", 3);   // 86: bucket 0
    // Case is folded and the sum ignores order, so BA and AB also give 131 and share bucket 2 (131
    // mod 43).
    table.Ajoute(u"BA", 4);
    table.Ajoute(u"AB", 5);
    EXPECT_THAT(Values(table), ElementsAre(3, 5, 4, 2, 1));
    EXPECT_EQ(*table.pCherche(u"aB"), 5);

    // Only the newest match, 5, goes, which uncovers the older 2.
    EXPECT_TRUE(table.bSupprime(u"ab"));
    EXPECT_EQ(*table.pCherche(u"aB"), 2);
    EXPECT_FALSE(table.bSupprime(u"w"));
    EXPECT_EQ(table.nNombre(), 4u);
}

TEST(HashTable, KeyFamiliesIgnoreWhatTheySay) {
    EXPECT_TRUE(stCleSansCasse::bEgales(u"été", u"ÉTÉ"));
    EXPECT_FALSE(stCleSansCasse::bEgales(u"été", u"ETE"));
    // 97 - 1: the byte 0xFF counts as -1, and the a is not folded to upper case.
    EXPECT_EQ(stCleAnsi::nHache("a\xFF"), 96u);

    CTHashTableTiLogique<int> table;
    table.Ajoute(u"Été", 1);
    EXPECT_NE(table.pCherche(u"ETE"), nullptr);
}

TEST(PoolHashTable, KeepsTheOrderOfAdditionAndReusesThePlaceFreedLast) {
    CHashTableBounce<int> table;
    EXPECT_FALSE(table.bExiste(u"e0"));
    for (int i = 0; i < 10; ++i) table.Ajoute(Concatene(u"É", i), i);
    table.bSupprime(u"e2");
    table.bSupprime(u"e5");
    // Takes the place of e5, between 4 and 6, while the older É0 stays in front.
    table.Ajoute(u"e0", 20);
    EXPECT_THAT(Values(table), ElementsAre(0, 1, 3, 4, 20, 6, 7, 8, 9));
    EXPECT_EQ(*table.pCherche(u"e0"), 20);

    table.SupprimeSi([](const CTString&, int value) { return value < 8; });
    EXPECT_THAT(Values(table), ElementsAre(20, 8, 9));
    EXPECT_EQ(*table.pCherche(u"e9"), 9);
}

TEST(PoolHashTable, ShrinkingMovesTheLastPairsIntoTheFirstGaps) {
    CTemplateHashTable<int, stCleIdentifiant> table;
    for (int i = 0; i < 12; ++i) table.Ajoute(i, i);
    for (const int i : {0, 2, 3, 4, 5, 6, 7, 8}) table.bSupprime(i);
    EXPECT_THAT(Values(table), ElementsAre(1, 9, 10, 11));
    // Three pairs remain, at places 1, 10 and 11: 11 fills place 0, then 10 fills place 2.
    table.bSupprime(9);
    EXPECT_THAT(Values(table), ElementsAre(11, 1, 10));
    for (int i = 100; i < 200; ++i) table.Ajoute(i, i);
    for (const int i : {1, 10, 11, 100, 199}) EXPECT_EQ(*table.pCherche(i), i);
}

}  // namespace
}  // namespace vxjava
