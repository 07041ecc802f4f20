#include "support/trust/policy.h"

#include <algorithm>

#include "platform/file_system.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "support/text/format.h"
#include "support/trust/confirmations.h"

namespace vxjava {
namespace {

// What tells a digest of this version from every other: the others never start with it.
constexpr CTStringView kSorteValeur = u"value";
// The kind of the stand-in's values in the digests of the version before.
constexpr CTStringView kSorteAncienneHote = u"project";

// A project that cannot be opened holds nothing.
std::shared_ptr<const CRacineProjet> OuvreRacine(CTStringView sProjet) {
    auto racine = std::make_shared<CRacineProjet>();
    if (!sProjet.empty()) racine->nOuvre(sProjet);
    return racine;
}

bool bEstLieu(const stLignePolitique& ligne, CTStringView sValeur) {
    switch (ligne.eSorte) {
        case ESorteRestreinte::Lieu:
        case ESorteRestreinte::Fichiers: return true;
        case ESorteRestreinte::Outil: return sValeur.find_first_of(u"\\/") != CTStringView::npos;
        case ESorteRestreinte::Options: return false;
    }
    return false;
}

}  // namespace

CTString sListeValeurs(std::span<const stValeurListee> tabValeurs, EFormeListe eForme) {
    CTString sListe;
    for (const stValeurListee& valeur : tabValeurs) {
        if (eForme == EFormeListe::Module) {
            AjouteFormate(sListe, u"\n - {0} : {1}", valeur.sNom, valeur.valeur.sTexte());
        } else {
            AjouteFormate(sListe, u"\n  {0}: {1} ({2})", valeur.sNom, valeur.valeur.sTexte(), valeur.sAuLieu);
        }
    }
    return sListe;
}

std::vector<const stLignePolitique*> LignesDuControle(CTStringView sControle) {
    std::vector<const stLignePolitique*> tabLignes;
    for (const stLignePolitique& ligne : politique::kLignes) {
        if (std::ranges::any_of(ligne.tabControles,
                                [&](CTStringView sNom) { return bEgalSansCasse(sNom, sControle); })) {
            tabLignes.push_back(&ligne);
        }
    }
    return tabLignes;
}

CPolitique::CPolitique(CTStringView sProjet, CTStringView sRepertoireProfil)
    : m_sProjet(sProjet),
      m_sProjetReel(sCheminReel(sProjet)),
      m_sProfil(sRepertoireProfil),
      m_Racine(OuvreRacine(sProjet)) {
    if (!bLitEmpreintes(m_sProfil, m_Empreintes, m_RaisonIllisible)) m_Empreintes.clear();
}

CTString CPolitique::sSens(const stLignePolitique& ligne, CTStringView sValeur) const {
    if (sValeur.empty() || !bEstLieu(ligne, sValeur)) return CTString(sValeur);
    const CTString sReel = sCheminReel(sValeur, m_sProjet);
    return sReel.empty() ? CTString(sValeur) : sReel;
}

// A regular file with other names may be another name of anybody's file: it is confirmed as that very file, by its
// identity too, so that another file given its name later is not taken for it.
std::string CPolitique::sEmpreinte(const stLignePolitique& ligne, CTStringView sSens,
                                   const stEtatFichier* pEtat) const {
    if (!pEtat || !pEtat->bOrdinaire || pEtat->nLiens <= 1)
        return sEmpreinteDeTextes({kSorteValeur, m_sProjetReel, ligne.sCle, sSens});
    const CTString sIdentite =
        sDepuisUtf8(std::to_string(pEtat->identite.first) + ':' + std::to_string(pEtat->identite.second));
    return sEmpreinteDeTextes({kSorteValeur, m_sProjetReel, ligne.sCle, sSens, sIdentite});
}

// What a place's meaning names now, for the digest.
std::string CPolitique::sEmpreinte(const stLignePolitique& ligne, CTStringView sSens) const {
    stEtatFichier etat;
    const bool bEtat =
        bEstLieu(ligne, sSens) && !sSens.empty() && systeme::nLitEtatSansSuivre(sCheminNatif(sSens), etat) == 0;
    return sEmpreinte(ligne, sSens, bEtat ? &etat : nullptr);
}

// What was opened is what was confirmed: the same real path, and the same file where it has other names.
bool CPolitique::bConnueCommeOuverte(const stLignePolitique& ligne, const CLieuAdmis& admis,
                                     const std::string& sReelOuvert) const {
    // A name yet to be made, or a file that the run writes, is the folder that was opened and its name there.
    const CTString sReel = sDepuisUtf8(sReelOuvert);
    const bool bLui = admis.bOuvert() && sReelOuvert == admis.sReel();
    return bConnue(sEmpreinte(ligne, sReel, bLui ? &admis.Etat() : nullptr)) || bConfirmeeAvant(ligne, sReel);
}

// The stand-in's lines of the version before took a value alone, by its key and real path. A program is one file
// whichever project names it: its line still holds.
bool CPolitique::bConfirmeeAvant(const stLignePolitique& ligne, CTStringView sSens) const {
    if (ligne.eSorte != ESorteRestreinte::Outil) return false;
    if (m_bOutilsConfirmesAvant) return true;
    CValeursRestreintes ancienne(kSorteAncienneHote);
    ancienne.Ajoute(ligne.sCle, sSens);
    return bConnue(ancienne.sEmpreinte());
}

EDecision CPolitique::eDecide(const stLignePolitique& ligne, CTStringView sValeur, bool bParDefaut) const {
    if (bParDefaut || sValeur.empty()) return EDecision::ParDefaut;
    // A program inside the project came with it: being there admits nothing.
    if (ligne.eSorte != ESorteRestreinte::Outil && bEstLieu(ligne, sValeur) && m_Racine->Dedans(sValeur)) {
        return EDecision::DansLeProjet;
    }
    const CTString sSensValeur = sSens(ligne, sValeur);
    if (bConnue(sEmpreinte(ligne, sSensValeur)) || bConfirmeeAvant(ligne, sSensValeur)) return EDecision::Confirmee;
    return EDecision::Ecartee;
}

bool CPolitique::bFixeLieu(const stLignePolitique& ligne, CTStringView sValeur, EDecision eDecision,
                           CLieuxDecides& lieux) const {
    if (sValeur.empty() || ligne.eSorte == ESorteRestreinte::Outil || !bEstLieu(ligne, sValeur)) return true;
    const CTString sComplet =
        bEstCheminRelatif(sValeur) && !m_sProjet.empty() ? sJointChemin(m_sProjet, sValeur) : CTString(sValeur);
    if (eDecision == EDecision::DansLeProjet && lieux.bNoteDedans(sComplet)) return true;
    if (eDecision != EDecision::Confirmee && eDecision != EDecision::Ecartee && lieux.bNoteDedans(sComplet))
        return true;
    // An output is written: what the run wrote there is what it reads.
    const bool bEcrit = &ligne == &politique::kSortie || &ligne == &politique::kDeploiement;
    // A confirmed place is confirmed as it is opened, whatever stood at its path when it was decided.
    const auto bCommeDecide = [&](const CLieuAdmis& admis, const std::string& sReel) {
        return bConnueCommeOuverte(ligne, admis, sReel);
    };
    return lieux.nAdmet(sComplet, bEcrit, eDecision == EDecision::ParDefaut,
                        eDecision == EDecision::Confirmee ? CLieuxDecides::FnCommeDecide(bCommeDecide)
                                                          : CLieuxDecides::FnCommeDecide()) == 0;
}

CValeurAffichee CPolitique::Affiche(const stLignePolitique& ligne, CTStringView sValeur) const {
    // A program is shown as it is named, which is how its command names it.
    const bool bPlace = ligne.eSorte == ESorteRestreinte::Lieu || ligne.eSorte == ESorteRestreinte::Fichiers;
    return bPlace ? CValeurAffichee::Chemin(sValeur, m_sProjet) : CValeurAffichee::Texte(sValeur);
}

bool CPolitique::bConfirme(const stLignePolitique& ligne, CTStringView sValeur, CErreurFacultative erreur) {
    const std::string sNouvelle = sEmpreinte(ligne, sSens(ligne, sValeur));
    if (!vxjava::bConfirme(m_sProfil, sNouvelle, erreur)) return false;
    m_Empreintes.insert(sNouvelle);
    return true;
}

void CPolitique::AdmetOutilsSelonAnciennesLignes(const CValeursRestreintes& enregistrement) {
    const std::optional<std::string> sVersion1 = enregistrement.EmpreinteVersion1();
    m_bOutilsConfirmesAvant = bConnue(enregistrement.sEmpreinte()) || (sVersion1 && bConnue(*sVersion1));
}

}  // namespace vxjava
