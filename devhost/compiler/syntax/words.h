// Words of the source text. Zelkan ignores case and accents, so each spelling is folded once, into a key that
// everything else compares and hashes as a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "devhost/compiler/syntax/arena.h"

namespace devhost::zelkan {

// Equal for two spellings of one word. Keywords have the values listed here; other words follow them.
enum class Key : std::uint32_t {
    // clang-format off
    // Reserved.
    Alors, Autre, Boucle, Cas, Constante, Continuer, Dans, De, Essayer, Est, Et, Evenement, Faux, Fin, Liberer, Modulo,
    Non, Nouveau, Null, Ou, Oux, Pour, Procedure, Relancer, Renvoyer, Retour, Selon, Si, Sinon, Sont, Sortir, TantQue,
    Vrai, EtLazy, OuLazy, DansLazy, AOnce, PasOnce,
    // Keywords only where the grammar expects them.
    A, Ansi, Associatif, Chaine, Classe, Commence, Constructeur, Des, Destructeur, Donnees, Dynamique, Element, Erreur,
    Exception, Fixe, Global, Herite, Java, Ligne, Local, Objet, Octet, Par, Parametres, Pas, Position, Prive, Protege,
    Public, Sans, Selectionnee, Separee, Signe, Structure, Sur, Systeme, Tout, Toute, Un, Une, Unicode,
    // Type names, likewise.
    Booleen, Buffer, Caractere, Connexion, Date, DateHeure, Duree, Entier, Heure, Monetaire, Numerique, Reel, Source,
    Tableau, Tableaux, Variant,
    // clang-format on
    FirstName,
};

constexpr bool IsReserved(Key key) {
    return key < Key::A;
}

struct Word {
    std::u16string_view text;
    Key key;
};

// The words of one project. What it hands out lives as long as it does.
//
// Files are parsed at the same time, and later the routines of elements resolved, each with a table of its own in front
// of the project's, or of a copy of it while the project's takes parsed files' words over, which does not change
// meanwhile. The words that the file's table adds have keys of their own until Adopt() gives them the project's; such a
// key means nothing to another table.
class WordTable {
public:
    WordTable();
    explicit WordTable(const WordTable* project) : project_(project) {}
    WordTable(const WordTable&) = delete;

    // A copy of the project's table as it is now, which stays so while the project's takes files' words over. Its
    // words keep their texts in the project's table, which must outlive it.
    struct Unchanging {
        const WordTable& project;
    };
    explicit WordTable(Unchanging copy)
        : by_spelling_(copy.project.by_spelling_), by_folded_text_(copy.project.by_folded_text_) {}

    const Word& Intern(std::u16string_view text);

    // The word without its final "s", if it has one.
    const Word& Singular(const Word& word);

    // Gives the words that a file's table added the keys that this table has for them. Tables adopted in the same
    // order give the same keys. The file's table is then in front of this one, and can add words again, to be adopted
    // in their turn.
    void Adopt(WordTable& file);

    // Of the project's table: the key is one that it gave, not one that a table in front of it gave a word new to both.
    bool Gave(Key key) const { return static_cast<std::size_t>(key) < by_folded_text_.size(); }

private:
    // The key of a folded text, given `next` when the text is new. The text is kept in the arena.
    std::pair<std::u16string_view, Key> KeyOf(std::u16string_view folded, Key next);

    const WordTable* project_ = nullptr;
    Arena arena_;
    std::unordered_map<std::u16string_view, Word> by_spelling_;
    std::unordered_map<std::u16string_view, Key> by_folded_text_;

    // Of a table in front: the words that have a key of its own, in order, each with its folded text.
    struct Added {
        Word* word;
        std::u16string_view folded;
    };
    std::vector<Added> added_;
};

// A keyword as messages show it.
std::string KeywordText(Key keyword);

// The known words that a word is most likely a typing slip for, case and accents aside: of those offered, the ones that
// start with the same letter and are the fewest slips away, one at most, or two for a known word of more than 4
// letters. A slip is a letter inserted, deleted, replaced, or swapped with the next one. A word of one letter is
// nobody's slip.
class NearestWords {
public:
    explicit NearestWords(std::u16string_view word);

    // The spelling of a known word; it must outlive this. One offered again, however spelt, counts once.
    void Offer(std::u16string_view known);
    bool Empty() const { return found_.empty(); }
    // ": did you mean A, B or C?", the three first of the nearest in alphabetical order, a long one cut; empty when
    // none is near.
    std::string Suggestion() const;

private:
    std::u16string word_;  // folded
    std::size_t fewest_ = 3;
    std::vector<std::pair<std::u16string, std::u16string_view>> found_;  // folded, spelling
};

}  // namespace devhost::zelkan
