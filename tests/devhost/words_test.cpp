// The keys of words met by tables in front of the project's, as when files are parsed and resolved at the same time.
#include "devhost/compiler/syntax/words.h"

#include <map>

#include "tests/harness/printers.h"

namespace devhost::zelkan {
namespace {

using Texts = std::vector<std::u16string_view>;

std::vector<const Word*> Intern(WordTable& table, const Texts& texts) {
    std::vector<const Word*> words;
    for (const std::u16string_view text : texts) words.push_back(&table.Intern(text));
    return words;
}

// Two rounds, as a parse and then a resolution: each table in front is adopted after each round, and takes new words
// again in the next one. Until then, a word that is new to the project has a key that the project did not give; after
// it, every word has the key that one table gives to the same words in the same order, in the project's table too.
// The first round is in front of the project's table, or of a copy of it while the project adopts the first table
// before the second has its words.
TEST(Words, TablesInFrontGiveTheKeysOfOneTableInOrder) {
    const std::vector<Texts> rounds[] = {
        {{u"Nom", u"prénom", u"nom"}, {u"PRENOM", u"Ville", u"Nom"}},
        {{u"ville", u"Pays", u"Prénom"}, {u"pays", u"Prenom", u"Code"}},
    };
    for (const bool in_front_of_a_copy : {false, true}) {
        SCOPED_TRACE(in_front_of_a_copy ? "in front of a copy" : "in front of the project");
        WordTable project;
        const WordTable copy(WordTable::Unchanging{project});
        WordTable alone;
        WordTable first(in_front_of_a_copy ? &copy : &project);
        WordTable second(in_front_of_a_copy ? &copy : &project);
        std::map<std::u16string, Key> adopted;  // by folded text
        for (const std::vector<Texts>& round : rounds) {
            // Adoption gives the tables in front of a copy the project's table.
            const bool is_in_front_of_the_project = !in_front_of_a_copy || !adopted.empty();
            std::vector<const Word*> words[] = {Intern(first, round[0]), {}};
            if (!is_in_front_of_the_project) project.Adopt(first);
            words[1] = Intern(second, round[1]);
            for (const std::vector<const Word*>& added : words) {
                for (const Word* word : added) {
                    const auto known = adopted.find(vxjava::sCleSansCasse(word->text));
                    if (known != adopted.end()) {
                        EXPECT_EQ(word->key, known->second) << vxjava::sVersUtf8(word->text);
                    } else if (is_in_front_of_the_project) {
                        EXPECT_FALSE(project.Gave(word->key)) << vxjava::sVersUtf8(word->text);
                    }
                }
            }
            project.Adopt(first);
            project.Adopt(second);
            for (std::size_t table = 0; table < round.size(); ++table) {
                for (std::size_t i = 0; i < round[table].size(); ++i) {
                    const Key key = alone.Intern(round[table][i]).key;
                    EXPECT_EQ(words[table][i]->key, key) << vxjava::sVersUtf8(round[table][i]);
                    EXPECT_EQ(project.Intern(round[table][i]).key, key) << vxjava::sVersUtf8(round[table][i]);
                    adopted.emplace(vxjava::sCleSansCasse(round[table][i]), key);
                }
            }
        }
    }
}

}  // namespace
}  // namespace devhost::zelkan
