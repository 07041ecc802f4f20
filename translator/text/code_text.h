// The text into which source code is generated.
//
// Lines end with CR LF. With indentation on, every line end is followed at once by one TAB per level, and a block
// moved from one text into another keeps its shape. The text escapes nothing: whatever the user wrote goes through
// ChaineLitteraleJava or sTexteCommentaire first, or through Commentaire().
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "support/text/format.h"
#include "support/text/string.h"
#include "translator/text/text_reserve.h"

namespace vxjava {

// The line above and below the title of a section.
inline constexpr CTStringView kBandeau =
    u"////////////////////////////////////////////////////////////////////////////";

class CTexteCode {
public:
    explicit CTexteCode(bool bIndentation = true) : m_bIndentation(bIndentation) {}
    // A text in the memory of the reserve, which takes that memory back when the text, or a copy, goes. The reserve
    // must outlive them.
    CTexteCode(bool bIndentation, CReserveTextes& reserve)
        : m_sTexte(reserve.sPrend()), m_pReserve(&reserve), m_bIndentation(bIndentation) {}
    ~CTexteCode() {
        if (m_pReserve) m_pReserve->Rend(std::move(m_sTexte));
    }
    CTexteCode(const CTexteCode&) = default;
    CTexteCode(CTexteCode&&) noexcept = default;
    CTexteCode& operator=(const CTexteCode&) = default;
    CTexteCode& operator=(CTexteCode&&) noexcept = default;

    const CTString& sTexte() const& { return m_sTexte; }
    // What a text about to go holds, as in `Capture(gen, ecrit).sTexte()`: its very memory when it has no reserve, else
    // a copy, and the memory goes back to the reserve, so that the next text does not grow from nothing.
    CTString sTexte() && { return m_pReserve ? CTString(m_sTexte) : std::move(m_sTexte); }
    std::size_t nLongueur() const { return m_sTexte.size(); }
    bool bEstVide() const { return m_sTexte.empty(); }
    int nNiveau() const { return m_nNiveau; }
    bool bIndentation() const { return m_bIndentation; }
    // Back to an empty text at level 0.
    void Vide();
    // Hands over what was written, and goes on, empty at level 0, in the memory of sTampon.
    CTString sCedeTexte(CTString sTampon) {
        sTampon.clear();
        m_sTexte.swap(sTampon);
        m_nNiveau = 0;
        return sTampon;
    }

    // Writing. With arguments the text is a format, `Ligne(u"{0}.liberer();", sNom)`; alone it is taken as it stands.
    void Ajoute(CVueTexte sTexte) { m_sTexte += sTexte; }
    // Appends what a writer of the form `void (CTString& sTexte, CTStringView sSource)` makes of sSource, written
    // straight into this text.
    template <typename Ecrivain>
    void AjouteSelon(Ecrivain ecrit, CTStringView sSource) {
        ecrit(m_sTexte, sSource);
    }
    template <typename Premier, typename... Autres>
    void Ajoute(CVueTexte sFormat, const Premier& premier, const Autres&... autres) {
        AjouteFormate(m_sTexte, sFormat, premier, autres...);
    }
    // Ends the line.
    void Ligne();
    void Ligne(CVueTexte sTexte);
    template <typename Premier, typename... Autres>
    void Ligne(CVueTexte sFormat, const Premier& premier, const Autres&... autres) {
        Ajoute(sFormat, premier, autres...);
        Ligne();
    }
    void LignesVides(int nLignes);
    // Writes `methode(a, b, c);` and ends the line.
    template <typename... Arguments>
    void Appel(CVueTexte sMethode, const Arguments&... arguments) {
        Ajoute(sMethode);
        Ajoute(u"(");
        [[maybe_unused]] CTStringView sSeparateur;
        ((Ajoute(sSeparateur), Ajoute(CInsertion(arguments).sTexte()), sSeparateur = u", "), ...);
        Ligne(u");");
    }
    // Writes the line "// " followed by the text, made harmless inside a comment.
    void LigneCommentaire(CTStringView sTexte);
    // Writes a comment line, "//" included in the format, with every argument made harmless inside it.
    template <typename... Arguments>
    void Commentaire(CVueTexte sFormat, const Arguments&... arguments) {
        Ligne(sFormat, CArgumentCommentaire(CInsertion(arguments).sTexte())...);
    }

    // Writes the line "{" and goes one level deeper.
    void OuvreBloc(CVueTexte sOuverture = u"{");
    // Goes one level back and writes the line "}".
    void FermeBloc(CVueTexte sFermeture = u"}");
    // Writes a heading, such as a signature, and its lines between braces.
    void Bloc(CTStringView sEntete, std::initializer_list<CTStringView> tabLignes);
    void Indente() { ++m_nNiveau; }
    // At level 0, what was written so far is first shifted to the right. Without indentation nothing happens.
    void Desindente();
    // Moves every line, and the current level, nNiveaux to the right.
    void DecaleIndentation(int nNiveaux);

    // Blocks.
    // Appends another text line by line at the current level. With bAjusteTabulations the TABs that begin it count
    // towards that level. bFinLigne ends its last line if it is left open. At level 0 the block goes in as it stands,
    // and the level stays 0.
    void AjouteBlocIndente(const CTexteCode& bloc, bool bAjusteTabulations = true, bool bFinLigne = true);
    // Appends another text as it stands.
    void AjouteTexteCode(const CTexteCode& texte, bool bFinLigne = false);
    // The same, taking over the memory of a text about to go when this one is still empty.
    void AjouteTexteCode(CTexteCode&& texte);
    void InsereAuDebut(const CTexteCode& texte);
    // Inserts a block at nPosition, at the indentation of the line that follows; the level is kept.
    void InsereBlocALaPosition(std::size_t nPosition, const CTexteCode& bloc);

    // Marker lines: a marker counts only where it stands alone on its line. An absent one changes nothing.
    std::optional<std::size_t> nChercheLigneMarqueur(CTStringView sMarqueur, bool bDerniere = false) const;
    // Inserts after the first marker line or, with bAvant, before the last one.
    bool bInsereBlocAuMarqueur(CTStringView sMarqueur, const CTexteCode& bloc, bool bAvant = false);
    bool bInsereLigneApresMarqueur(CTStringView sMarqueur, CTStringView sLigne);

    // Cutting.
    void Tronque(std::size_t nPosition);
    void SupprimePlage(std::size_t nDebut, std::size_t nFin);
    // Removes the last line end and what follows it.
    void SupprimeDerniereLigne();

    // Searching and rewriting. None of these looks inside a literal or a comment; nDepuis must lie outside them.
    std::optional<std::size_t> nChercheTexte(CTStringView sCherche, std::size_t nDepuis = 0) const;
    // With bMotEntier only an unqualified identifier is replaced: not part of a longer one, and not after a point.
    // Returns whether anything was replaced.
    bool bRemplaceOccurrences(CTStringView sCherche, CTStringView sRemplace, bool bMotEntier = false);
    // Whether anything but blanks, braces, semicolons, comments and lines that begin with sPrefixeIgnore stands in
    // [nDebut, nFin].
    bool bContientCode(CTStringView sPrefixeIgnore = {}, std::size_t nDebut = 0,
                       std::size_t nFin = CTString::npos) const;
    bool bDerniereLigneContientCode() const;
    // Where the operand that ends the text begins; nothing for a text of fewer than two characters.
    std::optional<std::size_t> nChercheDernierOperande() const;
    // Turns the operand that ends the text into `((sType)operand)`.
    bool bConvertitDernierOperande(CTStringView sType);

    // Turns every line into a "// " comment.
    void CommenteTexte();

private:
    // An argument of Commentaire made safe inside a comment. Most need no change, and are then not copied.
    class CArgumentCommentaire {
    public:
        explicit CArgumentCommentaire(CTStringView sTexte);
        operator CTStringView() const { return m_sCopie ? CTStringView(*m_sCopie) : m_sTexte; }

    private:
        CTStringView m_sTexte;
        std::optional<CTString> m_sCopie;
    };

    void AjouteIndentation();
    void SupprimeTabulationsFinales(int nNombre);
    void AjouteLignes(CTStringView sLignes);
    // Cuts the text at nCoupure, goes on at the level of what followed, and returns that.
    CTString sCoupe(std::size_t nCoupure, bool bAvant);
    void InsereBloc(std::size_t nCoupure, const CTexteCode& bloc, bool bAvant);

    CTString m_sTexte;
    CReserveTextes* m_pReserve = nullptr;
    int m_nNiveau = 0;
    bool m_bIndentation;
};

}  // namespace vxjava
