// One control, window or menu as the property and style writers see it: where to read it, what it is, and for which
// platform it is being written. A record is cheap, and lives no longer than the open window and its context.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/catalog/targets.h"
#include "hostapi/elements/element_service.h"

namespace vxjava {

class CDependanceBase;

// What the writers need of the generation around them.
class IContexteChamps {
public:
    virtual MasqueCibles nCibles() const = 0;
    // The project's languages, in its order.
    virtual const std::vector<int>& tabLangues() const = 0;
    virtual int nLanguePrincipale() const = 0;
    virtual CTString sNomMembre(CTStringView sNom) const = 0;
    virtual void AjouteClasseFramework(CTStringView sClasse) = 0;
    // The entry of a file that ships with the application, or null.
    virtual CDependanceBase* pChercheFichierGenere(CTStringView sFichier) = 0;
    // Tells that the window being generated shows an internal window.
    virtual void PropageCarteFenetreInterne(CTStringView sFenetreInterne) = 0;

    // Android only.
    virtual int nNiveauAPIPlateforme() const = 0;
    virtual bool bCartesV1() const = 0;

protected:
    ~IContexteChamps() = default;
};

// Where a list, a table or a looper takes its rows from.
enum class ESourceDonnees { Programmation = 0, AccesDirect = 1, EnMemoire = 2 };

// The input types that the generated code depends on.
enum class ETypeSaisie { Texte = 0, Date = 2, Heure = 3 };

class CGenereChampJava {
public:
    // `nIndiceOption` is the rank of an option, a pane or a line within its parent.
    CGenereChampJava(IContexteChamps& contexte, const IFenetreHote& fenetre, TIdChamp nId, stGenreChamp genre,
                     TIdChamp nParent = kIdFenetre, int nIndiceOption = -1);

    IContexteChamps& Contexte() const { return m_contexte; }
    const IFenetreHote& Fenetre() const { return m_fenetre; }
    TIdChamp nId() const { return m_nId; }
    TIdChamp nParent() const { return m_nParent; }
    stGenreChamp Genre() const { return m_genre; }
    EGenreChamp eGenre() const { return m_genre.eGenre; }
    // Unknown when the control lies directly in the window.
    stGenreChamp GenreParent() const { return m_genreParent; }

    bool bCible(MasqueCibles nCibles) const { return bCiblesCommunes(m_nCibles, nCibles); }
    bool bEstGere() const;
    bool bEstMenu(EGenreMenu eGenre) const;
    // The framework class to extend; empty when there is none.
    CTStringView pszClasseChamp() const;
    std::optional<CTString> sGetNomChamp() const;

    // The control's own properties.
    std::optional<CAny> Lit(EPropChamp ePropriete) const { return m_fenetre.LitPropriete(m_nId, ePropriete); }
    std::optional<int> nLit(EPropChamp ePropriete) const { return m_fenetre.nLitEntier(m_nId, ePropriete); }
    int nEntier(EPropChamp ePropriete) const { return nLit(ePropriete).value_or(0); }
    bool bEstVrai(EPropChamp ePropriete) const { return nEntier(ePropriete) != 0; }
    CTString sTexte(EPropChamp ePropriete) const { return m_fenetre.sLitTexte(m_nId, ePropriete).value_or(u""); }
    std::optional<st9Images> Decoupe(EPropChamp ePropriete) const;

    // How the control's main image is drawn.
    std::optional<stImage> DescriptionImage() const;
    // The style that its setters read; a column has that of its table. May be null.
    std::unique_ptr<IStyleHote> pStyle() const;
    ESourceDonnees eSource() const { return static_cast<ESourceDonnees>(nEntier(EPropChamp::SourceDonnees)); }
    bool bRempliParFichier() const;
    bool bSaisit(ETypeSaisie eType) const { return nLit(EPropChamp::TypeSaisie) == static_cast<int>(eType); }

private:
    IContexteChamps& m_contexte;
    const IFenetreHote& m_fenetre;
    TIdChamp m_nId;
    TIdChamp m_nParent;
    stGenreChamp m_genre;
    stGenreChamp m_genreParent;
    MasqueCibles m_nCibles;
    int m_nIndiceOption;
};

}  // namespace vxjava
