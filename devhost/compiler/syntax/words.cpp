#include "devhost/compiler/syntax/words.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

#include "support/text/shown_value.h"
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

namespace {

// How many slips turn one word into the other, or `most` + 1 when that takes more. Only the cells that are at most
// `most` away from the diagonal are computed, so a long word costs its length, and no table of its size.
std::size_t Slips(std::u16string_view from, std::u16string_view to, std::size_t most) {
    const std::size_t beyond = most + 1;
    if (std::max(from.size(), to.size()) - std::min(from.size(), to.size()) > most) return beyond;
    // Three rows over the whole of `to`, each taken again for the row after the next: a cell right of the band was
    // never written, and the one just left of it is written again before it is read.
    std::vector<std::size_t> rows[3];
    for (std::vector<std::size_t>& row : rows) row.assign(to.size() + 1, beyond);
    for (std::size_t j = 0; j <= std::min(to.size(), most); ++j) rows[0][j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::vector<std::size_t>& row = rows[i % 3];
        const std::vector<std::size_t>& last = rows[(i + 2) % 3];
        const std::vector<std::size_t>& before_last = rows[(i + 1) % 3];
        const std::size_t first = i > most ? i - most : 1;
        row[first - 1] = first == 1 && i <= most ? i : beyond;
        std::size_t best = row[first - 1];
        for (std::size_t j = first; j <= std::min(to.size(), i + most); ++j) {
            std::size_t slips = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (from[i - 1] != to[j - 1])});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
                slips = std::min(slips, before_last[j - 2] + 1);
            }
            row[j] = std::min(slips, beyond);
            best = std::min(best, row[j]);
        }
        if (best > most) return beyond;
    }
    return rows[from.size() % 3][to.size()];
}

}  // namespace

NearestWords::NearestWords(std::u16string_view word) : word_(vxjava::sCleSansCasse(word)) {}

void NearestWords::Offer(std::u16string_view known) {
    // Folding keeps about the length of a word: no need to fold one that is much longer or shorter.
    if (word_.size() < 2 || known.empty() || known.size() > word_.size() + 4 || known.size() + 4 < word_.size()) {
        return;
    }
    std::u16string folded = vxjava::sCleSansCasse(known);
    if (folded.empty() || folded.front() != word_.front()) return;
    const std::size_t slips = Slips(word_, folded, std::min<std::size_t>(fewest_, folded.size() > 4 ? 2 : 1));
    if (slips == 0 || slips > (folded.size() > 4 ? 2u : 1u) || slips > fewest_) return;
    if (slips < fewest_) {
        fewest_ = slips;
        found_.clear();
    }
    if (std::ranges::count(found_, folded, &std::pair<std::u16string, std::u16string_view>::first) == 0) {
        found_.emplace_back(std::move(folded), known);
    }
}

std::string NearestWords::Suggestion() const {
    if (found_.empty()) return {};
    std::vector sorted = found_;
    std::ranges::sort(sorted);
    sorted.resize(std::min<std::size_t>(sorted.size(), 3));
    std::string text = ": did you mean ";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0) text += i + 1 == sorted.size() ? " or " : ", ";
        text += vxjava::sVersUtf8(vxjava::CValeurAffichee::Texte(sorted[i].second).sTexte());
    }
    return text + "?";
}

}  // namespace devhost::zelkan
