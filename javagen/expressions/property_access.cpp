#include "javagen/expressions/property_access.h"

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/properties.h"
#include "translator/expressions/records.h"

namespace vxjava {
namespace {

// From this bit on, the IDE's word lists the platforms that lack a property, in the order of the target bits.
constexpr int kPremierBitIndisponibilite = 30;

}  // namespace

void CAccesProprietes::GenereParNom(const UstArbreValeur& stArbre) {
    GenereAcces(m_Table.pCherche(pszNomNoeudValeur(stArbre)), stArbre);
}

void CAccesProprietes::GenereParNumero(const UstArbreValeur& stArbre) {
    const UstNoeudValeur& stNoeud = stArbre.Courant();
    const auto* pHote = stNoeud.pObjet<UstPropriete>();
    const stPropriete* pLigne =
        pHote ? pGetProprieteCatalogue(EGroupePropriete{pHote->nGroupe}, stNoeud.nSyntaxe) : nullptr;
    if (!pLigne) return GenereParNom(stArbre);
    const UstPropGenerique propriete{pLigne->eGenre, pLigne->sConstante, pLigne->nCibles, pLigne->sAccesseur};
    GenereAcces(&propriete, stArbre);
}

void CAccesProprietes::GenereAvancee(const UstArbreValeur& stArbre) {
    GenereAcces(bProprieteDisponible(stArbre.Courant()) ? m_Table.pCherche(pszNomNoeudValeur(stArbre)) : nullptr,
                stArbre);
}

void CAccesProprietes::GenereAccesseur(const UstArbreValeur& stArbre) {
    if (!bProprieteDisponible(stArbre.Courant())) {
        return SignaleSansEquivalent(EErreurGeneration::ProprieteSansEquivalent, stArbre.Courant());
    }
    const stAccesseur* pAccesseur = pGetAccesseurJava(pszNomNoeudValeur(stArbre), m_Gen.nCibles());
    GenereLecture({EGenreResultat::Objet, pAccesseur ? pAccesseur->sConstante : u"PROP_UNDEF"});
    NoteVariable(stArbre);
}

void CAccesProprietes::GenereAcces(const UstPropGenerique* pPropriete, const UstArbreValeur& stArbre) {
    if (!pPropriete || !bCiblesCommunes(pPropriete->nCibles, m_Gen.nCibles())) {
        return SignaleSansEquivalent(EErreurGeneration::ProprieteSansEquivalent, stArbre.Courant());
    }
    if (!bEstCible(stArbre)) return GenereLecture(*pPropriete);

    Etat().eGenreCourant = eOuvreEcriture(*pPropriete);
    Etat().FixeGenreVoulu(Etat().eGenreCourant);
    Etat().bCibleValeur = false;
}

void CAccesProprietes::GenereLecture(const UstPropGenerique& propriete) {
    if (propriete.sAccesseur.empty()) {
        Java().Ajoute(u".getProp(EVXPropriete.{0})", propriete.sConstante);
    } else {
        Java().Ajoute(u".get{0}()", propriete.sAccesseur);
    }
    NoteObjet();
}

EGenreResultat CAccesProprietes::eOuvreEcriture(const UstPropGenerique& propriete) {
    const EOperationCible eOperation = Etat().eOperation;
    const bool bAffectation = eOperation == EOperationCible::Affectation;
    if (bAffectation && !propriete.sAccesseur.empty()) {
        Java().Ajoute(u".set{0}(", propriete.sAccesseur);
        return propriete.eGenre;
    }

    const CTStringView sMethode = bAffectation                               ? u"setProp"
                                  : eOperation == EOperationCible::Increment ? u"opIncProp"
                                                                             : u"opDecProp";
    Java().Ajoute(u".{0}(EVXPropriete.{1},", sMethode, propriete.sConstante);
    if (propriete.eGenre == EGenreResultat::NomTraitement) return EGenreResultat::NomTraitement;
    return bAffectation ? EGenreResultat::Quelconque : EGenreResultat::Objet;
}

bool CAccesProprietes::bProprieteDisponible(const UstNoeudValeur& stNoeud) const {
    const auto* pHote = stNoeud.pObjet<UstPropriete>();
    return !pHote || !bCiblesCommunes(pHote->nIndisponibilite >> kPremierBitIndisponibilite, m_Gen.nCibles());
}

}  // namespace vxjava
