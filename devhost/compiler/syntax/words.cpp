#include "devhost/compiler/syntax/words.h"

#include <iterator>
#include <optional>
#include <tuple>

#include "support/text/string.h"

namespace devhost::zelkan {
namespace {

// In the order of Key.
// clang-format off
constexpr std::string_view kKeywords[] = {
    "ALORS", "AUTRE", "BOUCLE", "CAS", "CONSTANTE", "CONTINUER", "DANS", "DE", "ESSAYER", "EST", "ET", "EVENEMENT",
    "FAUX", "FIN", "LIBERER", "MODULO", "NON", "NOUVEAU", "NULL", "OU", "OUX", "POUR", "PROCEDURE", "RELANCER",
    "RENVOYER", "RETOUR", "SELON", "SI", "SINON", "SONT", "SORTIR", "TANTQUE", "VRAI", "_ET_", "_OU_", "_DANS_", "_A_",
    "_PAS_", "A", "ANSI", "ASSOCIATIF", "CHAINE", "CLASSE", "COMMENCE", "CONSTRUCTEUR", "DES", "DESTRUCTEUR", "DONNEES",
    "DYNAMIQUE", "ELEMENT", "ERREUR", "EXCEPTION", "FIXE", "GLOBAL", "HERITE", "JAVA", "LIGNE", "LOCAL", "OBJET",
    "OCTET", "PAR", "PARAMETRES", "PAS", "POSITION", "PRIVE", "PROTEGE", "PUBLIC", "SANS", "SELECTIONNEE", "SEPAREE",
    "SIGNE", "STRUCTURE", "SUR", "SYSTEME", "TOUT", "TOUTE", "UN", "UNE", "UNICODE", "BOOLEEN", "BUFFER", "CARACTERE",
    "CONNEXION", "DATE", "DATEHEURE", "DUREE", "ENTIER", "HEURE", "MONETAIRE", "NUMERIQUE", "REEL", "SOURCE", "TABLEAU",
    "TABLEAUX", "VARIANT",
};
// clang-format on
static_assert(std::size(kKeywords) == static_cast<std::size_t>(Key::FirstName));

}  // namespace

WordTable::WordTable() {
    for (const std::string_view keyword : kKeywords) Intern(vxjava::sDepuisUtf8(keyword));
}

const Word& WordTable::Intern(std::u16string_view text) {
    if (const auto known = by_spelling_.find(text); known != by_spelling_.end()) return known->second;
    if (project_) {
        if (const auto known = project_->by_spelling_.find(text); known != project_->by_spelling_.end())
            return known->second;
    }
    std::u16string folded = vxjava::sCleSansCasse(text);
    std::optional<Key> key;
    if (project_) {
        if (const auto known = project_->by_folded_text_.find(folded); known != project_->by_folded_text_.end())
            key = known->second;
    }
    const bool is_own = !key;
    std::u16string_view own_folded;
    if (is_own) {
        // Past the project's keys, so that a word that is new to both cannot be taken for one of them.
        const std::size_t taken = project_ ? project_->by_folded_text_.size() : 0;
        std::tie(own_folded, key) = KeyOf(folded, static_cast<Key>(taken + by_folded_text_.size()));
    }
    const std::u16string_view kept = arena_.Copy(text);
    Word& word = by_spelling_.emplace(kept, Word{kept, *key}).first->second;
    if (project_ && is_own) added_.push_back({&word, own_folded});
    return word;
}

std::pair<std::u16string_view, Key> WordTable::KeyOf(std::u16string_view folded, Key next) {
    auto known = by_folded_text_.find(folded);
    if (known == by_folded_text_.end()) known = by_folded_text_.emplace(arena_.Copy(folded), next).first;
    return *known;
}

void WordTable::Adopt(WordTable& file) {
    // The same keys as if this table had been given the file's words in order. It keeps no spelling of them: those
    // that it is asked for later are folded again.
    for (const auto& [word, folded] : file.added_) {
        word->key = KeyOf(folded, static_cast<Key>(by_folded_text_.size())).second;
    }
    file.added_.clear();
    // The file's table keeps its own keys for the folded texts, but looks at this table's first, which has them all
    // now.
    file.project_ = this;
}

const Word& WordTable::Singular(const Word& word) {
    const bool plural = word.text.ends_with(u's') || word.text.ends_with(u'S');
    return plural ? Intern(word.text.substr(0, word.text.size() - 1)) : word;
}

std::string KeywordText(Key keyword) {
    return std::string(kKeywords[static_cast<std::size_t>(keyword)]);
}

}  // namespace devhost::zelkan
