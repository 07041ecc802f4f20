/*
 * Fills three maps while the base class walks the project. DebutElement, in the header, keeps the
 * current element; the callbacks that follow work out a key and pass their find to Note, which
 * does all the filtering and merging. Only controls need the kept element, since functions and
 * types arrive with their own place.
 */
#include "javagen/sdk/features_visitor.h"

#include <algorithm>

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/functions.h"
#include "javagen/controls/control_kinds.h"
#include "support/messages/ide_language.h"

namespace vxjava {
namespace {

constexpr stNiveauxAPI kNiveauxDeBase;
constexpr stNiveauxAPI kNiveauxLibNXNative{.nCompilation = 13};

bool bEstTypeWebService(const stTypeAvance& type) {
    constexpr int kFamilleXML = 4;
    constexpr int kClient = 14;
    constexpr int kEntiteXSD = 15;
    return type.nFamille == kFamilleXML && (type.nNumero == kClient || type.nNumero == kEntiteXSD);
}

CTString sNomEnLangueCode(const TNomsCode& noms) {
    constexpr int kCodeFrancais = 1;
    constexpr int kCodeAnglais = 2;
    const auto& [sFrancais, sAnglais, sAutre] = noms;
    const int nLangue = nGetOptionLangueIDE();
    return CTString(nLangue == kCodeFrancais ? sFrancais : nLangue == kCodeAnglais ? sAnglais : sAutre);
}

template <class Cle>
void Note(std::map<Cle, stFonctionnaliteSDK>& liste, const Cle& cle, stNiveauxAPI niveaux, const stEmplacement& lieu) {
    // One level above the base is enough to list a feature; it is dropped only when neither is.
    if (niveaux.nCompilation <= kNiveauxDeBase.nCompilation && niveaux.nExecution <= kNiveauxDeBase.nExecution) return;
    // try_emplace leaves an existing entry alone, so the levels of the first find under a key stay
    // and later finds only add places.
    auto& tabLieux = liste.try_emplace(cle, stFonctionnaliteSDK{niveaux}).first->second.tabEmplacements;
    if (std::ranges::find(tabLieux, lieu) == tabLieux.end()) tabLieux.push_back(lieu);
}

}  // namespace

void CVisiteurListeFonctionnalitesSDK::SetLibNXNative(bool bIncluse, bool) {
    if (bIncluse) m_Fonctions.try_emplace(u"NorrixSQL", stFonctionnaliteSDK{kNiveauxLibNXNative});
}

void CVisiteurListeFonctionnalitesSDK::FonctionTrouvee(const stFonction& fonction, const stUsageFonction& usage) {
    Note(m_Fonctions, sNomEnLangueCode(usage.noms), fonction.stNiveaux, usage.emplacement);
}

void CVisiteurListeFonctionnalitesSDK::TypeAvanceTrouve(const stTypeAvance& type, const stUsageTypeAvance& usage) {
    // Both web service types share one key, whatever the language, so their places end up in a
    // single entry.
    const CTString sNom = bEstTypeWebService(type) ? u"Webservices" : sNomEnLangueCode(usage.noms);
    Note(m_TypesAvances, sNom, type.stNiveaux, usage.emplacement);
}

void CVisiteurListeFonctionnalitesSDK::ChampTrouve(const UstDescGenreChamp& genre, CTStringView sNom) {
    Note(m_Champs, genre.eGenre, genre.niveaux, {m_Element.sNom, CTString(sNom), m_Element.eType});
}

}  // namespace vxjava
