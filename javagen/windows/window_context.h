// The window being generated, as the Java writers of its parts see it.
#pragma once

#include <optional>

#include "javagen/controls/control_record.h"
#include "javagen/writer.h"
#include "translator/windows/window_hooks.h"

namespace vxjava {

struct UstInfoFenetreCE;

// While it lives, an Android target is narrowed to an activity or to a home-screen widget.
class CContexteFenetre final : public IContexteChamps {
public:
    CContexteFenetre(CGenereCodeSourceJava& gen, stEtatFenetre& fenetre);
    ~CContexteFenetre();
    CContexteFenetre(const CContexteFenetre&) = delete;
    CContexteFenetre& operator=(const CContexteFenetre&) = delete;

    CGenereCodeSourceJava& Gen() const { return m_Gen; }
    stEtatFenetre& Etat() const { return m_Fenetre; }
    CGenereChampJava Champ(const stChampGen& champ);
    CGenereChampJava Racine();
    // This window's entry in the project's table, made on first request.
    UstInfoFenetreCE& Info() const;

    MasqueCibles nCibles() const override { return m_Gen.nCibles(); }
    const std::vector<int>& tabLangues() const override { return m_tabLangues; }
    int nLanguePrincipale() const override;
    CTString sNomMembre(CTStringView sNom) const override;
    void AjouteClasseFramework(CTStringView sClasse) override;
    CDependanceBase* pChercheFichierGenere(CTStringView sFichier) override;
    void PropageCarteFenetreInterne(CTStringView sFenetreInterne) override;
    int nNiveauAPIPlateforme() const override;
    bool bCartesV1() const override;

private:
    CGenereCodeSourceJava& m_Gen;
    stEtatFenetre& m_Fenetre;
    MasqueCibles m_nCiblesProjet;
    // The project's, read once for all the texts of the window.
    std::vector<int> m_tabLangues;
};

// What the writers of a window's parts have in common.
class CEcrivainFenetre : public CEcrivainJava {
public:
    explicit CEcrivainFenetre(CContexteFenetre& contexte)
        : CEcrivainJava(contexte.Gen()), m_Contexte(contexte), m_Fenetre(contexte.Etat()) {}

protected:
    bool bCible(MasqueCibles nCibles) const { return bCiblesCommunes(m_Gen.nCibles(), nCibles); }
    // A method that only returns a value.
    void GenereAccesseur(CTStringView sSignature, CTStringView sValeur) const;
    // "package.R.id._id<n>".
    CTString sIdRessource(CTStringView sPrefixe, std::optional<CTStringView> sNom = std::nullopt) const;

    CContexteFenetre& m_Contexte;
    stEtatFenetre& m_Fenetre;
};

}  // namespace vxjava
