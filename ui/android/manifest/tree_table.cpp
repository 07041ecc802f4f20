/*
 * Keeps a tree table and the manifest that it shows in step. Filling starts at the root: adding a
 * row refreshes it, and refreshing a node adds the rows that it lacks, so the two recurse down to
 * the leaves. Reading goes the other way, climbing from a row to the root and then following the
 * keys back down. Both depend on each key being the current rank in the node's vector, which is
 * why a deletion renumbers the rows that remain.
 */
#include "ui/android/manifest/tree_table.h"

#include "android/manifest/xml.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "ui/framework/list_image.h"

namespace vxjava {
namespace {

using enum EGenreLigneManifeste;

constexpr CTStringView kTable = u"Table_Manifest";
constexpr CTStringView kColonneNom = u"Table_Manifest.COL_Nom";
constexpr CTStringView kColonneValeur = u"Table_Manifest.COL_Valeur";
constexpr CTStringView kColonneGenre = u"Table_Manifest.COL_Flags";
constexpr CTStringView kColonneCle = u"Table_Manifest.COL_Liaison";

// Rows count from 1, and the root, added first to an emptied table, holds row 1. Numbers below it
// mean no row.
constexpr int kPremiereLigne = 1;
constexpr int kImageNoeud = 1;
constexpr int kImageAttribut = 2;
constexpr auto kCouleurParDefaut = static_cast<uint32_t>(-3);

// The cell's number is converted unchecked. One that names no kind passes through, and
// LitLigneManifeste then matches no case and returns an empty row.
EGenreLigneManifeste eLitGenre(int nLigne) {
    return EGenreLigneManifeste{nLitValeurElementIndEntier(kColonneGenre, nLigne)};
}

int nLitCle(int nLigne) {
    return nLitValeurElementIndEntier(kColonneCle, nLigne);
}

// Direct children only, in display order. Kinds are separated because each one counts its keys
// from 0 under the same parent.
std::vector<int> LignesFilles(int nParent, EGenreLigneManifeste eGenre) {
    std::vector<int> tabLignes;
    for (int nLigne = nPremierFilsArbre(kTable, nParent); nLigne > 0; nLigne = nFrereSuivantArbre(kTable, nLigne)) {
        if (eLitGenre(nLigne) == eGenre) tabLignes.push_back(nLigne);
    }
    return tabLignes;
}

int nNombreFilles(int nParent, EGenreLigneManifeste eGenre) {
    return static_cast<int>(LignesFilles(nParent, eGenre).size());
}

// The name and the value that a row shows.
std::pair<CTStringView, CTStringView> Textes(const stLigneManifeste& ligne) {
    switch (ligne.eGenre) {
        case Attribut: return {ligne.pAttribut->sNom, ligne.pAttribut->sValeur};
        case NomAndroid: return {kAttributNomAndroid, ligne.pNoeud->sNomAndroid};
        default: return {ligne.pNoeud->sNom, {}};
    }
}

}  // namespace

// Must come before the table is filled: EcritLigne paints changed rows with the colour read here,
// which is 0 until then.
void CTableManifeste::Initialise(bool bAvecCles) {
    m_nCouleurSurcharge = nLitCouleurFond(u"Lib_CouleurFondSurcharge");
    AfficheElement(kColonneCle, bAvecCles);
    AfficheElement(kColonneGenre, bAvecCles);
}

void CTableManifeste::DefinitMenu(CTStringView sMenu) const {
    EcritPropriete(kTable, EProprieteElement::MenuContextuel, sMenu);
}

void CTableManifeste::RemplitTableManifeste(CNoeudManifestAndroid manifeste) {
    VideTable(kTable);
    // Stored before any row is added, since the rows are built from pointers into this copy.
    m_Manifeste = std::move(manifeste);
    AjouteLigneManifeste({.eGenre = Noeud, .pNoeud = &*m_Manifeste}, 0, kRacineArbre);

    EnrouleArbre(kTable);
    DerouleLigneArbre(kTable, kPremiereLigne);
    // Opens the parent and not the row itself: a changed attribute needs its node open, while a
    // changed node stays folded unless something directly below it has changed too.
    for (int nLigne = nNombreLignesTable(kTable); nLigne > kPremiereLigne; --nLigne) {
        const stLigneManifeste ligne = LitLigneManifeste(nLigne);
        // eEtat() dereferences pNoeud when there is no attribute, so a row that led nowhere must
        // be ruled out first.
        if (ligne.pNoeud && ligne.eEtat() != EEtatManifest::ETAT_GENERE) {
            DerouleLigneArbre(kTable, nLigneParentArbre(kTable, nLigne));
        }
    }
}

stLigneManifeste CTableManifeste::LitSelection() {
    return LitLigneManifeste(nLigneSelectionnee(kTable));
}

// Resolves the parent first, by recursion up to the root. A row of kind Attribut with key 2, under
// a node row with key 0 that is directly below the root, gives
// m_Manifeste->tabFils[0].tabAttributs[2].
stLigneManifeste CTableManifeste::LitLigneManifeste(int nLigne) {
    if (!m_Manifeste || nLigne < kPremiereLigne) return {};
    if (nLigne == kPremiereLigne) return {nLigne, Noeud, &*m_Manifeste};

    const stLigneManifeste parent = LitLigneManifeste(nLigneParentArbre(kTable, nLigne));
    if (parent.eGenre != Noeud) return {};
    CNoeudManifestAndroid& noeud = *parent.pNoeud;
    const EGenreLigneManifeste eGenre = eLitGenre(nLigne);
    // A negative key turns into a huge size_t, so the size tests below reject it along with keys
    // that are too large.
    const auto nCle = static_cast<size_t>(nLitCle(nLigne));
    if (eGenre == Noeud && nCle < noeud.tabFils.size()) return {nLigne, eGenre, &noeud.tabFils[nCle]};
    if (eGenre == Attribut && nCle < noeud.tabAttributs.size())
        return {nLigne, eGenre, &noeud, &noeud.tabAttributs[nCle]};
    if (eGenre == NomAndroid) return {nLigne, eGenre, &noeud};
    return {};
}

void CTableManifeste::ActualiseLigneManifeste(const stLigneManifeste& ligne) {
    EcritLigne(ligne);
    if (ligne.eGenre != Noeud) return;
    ActualiseNomAndroid(ligne);
    AjouteEnfantsManifeste(ligne);
}

void CTableManifeste::SupprimeLigneManifeste(const stLigneManifeste& ligne) {
    const stLigneManifeste parent = LitLigneManifeste(nLigneParentArbre(kTable, ligne.nLigne));
    if (parent.eGenre != Noeud) return;
    CNoeudManifestAndroid& noeud = *parent.pNoeud;
    // Read while the row still exists; the erasure below leaves this key naming the next object,
    // or none.
    const int nCle = nLitCle(ligne.nLigne);
    switch (ligne.eGenre) {
        case Noeud: noeud.tabFils.erase(noeud.tabFils.begin() + nCle); break;
        case Attribut: noeud.tabAttributs.erase(noeud.tabAttributs.begin() + nCle); break;
        default: noeud.sNomAndroid.clear();
    }
    SupprimeLigneTable(kTable, ligne.nLigne);

    // Erasing moved the later objects down one rank. If keys 0, 1 and 2 lose 1, the rows left hold
    // 0 and 2 and are rewritten as 0 and 1. This works because rows of one kind stand in the order
    // of their ranks.
    int nRang = 0;
    for (const int nSoeur : LignesFilles(parent.nLigne, ligne.eGenre))
        EcritValeurElementIndEntier(kColonneCle, nSoeur, nRang++);
}

// With the rows below it. Without a position, the row comes after its parent's other rows.
void CTableManifeste::AjouteLigneManifeste(stLigneManifeste ligne, int nCle, int nParent,
                                           std::optional<int> nPosition) {
    // In the order of the table's columns. Name and value stay blank until ActualiseLigneManifeste
    // writes them below; kind and key are set only here, and EcritLigne never touches them.
    const ArgumentsMoteur cellules = {u"", u"", static_cast<int>(ligne.eGenre), nCle};
    ligne.nLigne = nPosition ? nInsereLigneArbre(kTable, nParent, *nPosition, cellules)
                             : nAjouteLigneArbre(kTable, nParent, cellules);

    const CTString sImage = sImageDeListe(EListeImages::Xml, ligne.eGenre == Noeud ? kImageNoeud : kImageAttribut);
    EcritProprieteInd(kColonneNom, ligne.nLigne, EProprieteElement::ImageEnroulee, sImage);
    EcritProprieteInd(kColonneNom, ligne.nLigne, EProprieteElement::ImageDeroulee, sImage);
    ActualiseLigneManifeste(ligne);
}

// Those of the node's attributes and children that have no row yet, which are always the last ones.
void CTableManifeste::AjouteEnfantsManifeste(const stLigneManifeste& ligne) {
    CNoeudManifestAndroid& noeud = *ligne.pNoeud;
    // Attributes go after the android:name row and before the child nodes. With that row present
    // the first position is 2, so key 3 goes to position 5; without it, to position 4.
    const int nPremierAttribut = nNombreFilles(ligne.nLigne, NomAndroid) + 1;
    // The number of rows already there is the first missing key: with two attribute rows and three
    // attributes, only key 2 is added. An attribute inserted anywhere but at the end would break
    // this.
    for (int nCle = nNombreFilles(ligne.nLigne, Attribut); nCle < std::ssize(noeud.tabAttributs); ++nCle) {
        AjouteLigneManifeste({.eGenre = Attribut, .pNoeud = &noeud, .pAttribut = &noeud.tabAttributs[nCle]}, nCle,
                             ligne.nLigne, nPremierAttribut + nCle);
    }
    for (int nCle = nNombreFilles(ligne.nLigne, Noeud); nCle < std::ssize(noeud.tabFils); ++nCle) {
        AjouteLigneManifeste({.eGenre = Noeud, .pNoeud = &noeud.tabFils[nCle]}, nCle, ligne.nLigne);
    }
}

void CTableManifeste::ActualiseNomAndroid(const stLigneManifeste& ligne) {
    // The row number may be that of no row or of a namesake child; bAffiche tells them apart, and
    // AjouteLigneManifeste replaces the number when it creates the row.
    const stLigneManifeste nom{nChercheFilsArbre(kColonneNom, kAttributNomAndroid, ligne.nLigne), NomAndroid,
                               ligne.pNoeud};
    // A child node may bear that name too.
    const bool bAffiche = nom.nLigne > 0 && eLitGenre(nom.nLigne) == NomAndroid;
    if (ligne.pNoeud->sNomAndroid.empty()) {
        if (bAffiche) SupprimeLigneTable(kTable, nom.nLigne);
    } else if (bAffiche) {
        EcritLigne(nom);
    } else {
        // Position 1 puts it above the attributes. Its key is a mere filler, as reading this kind
        // ignores the key.
        AjouteLigneManifeste(nom, 0, ligne.nLigne, 1);
    }
}

void CTableManifeste::EcritLigne(const stLigneManifeste& ligne) const {
    const auto [sNom, sValeur] = Textes(ligne);
    EcritValeurElementInd(kColonneNom, ligne.nLigne, sNom);
    EcritValeurElementInd(kColonneValeur, ligne.nLigne, sValeur.empty() ? u" " : sValeur);
    // An android:name row has no state of its own and takes its node's, so both are coloured
    // alike.
    const bool bGenere = ligne.eEtat() == EEtatManifest::ETAT_GENERE;
    // Written in both cases, so that a row whose state is generated again loses its highlight when
    // refreshed.
    EcritCouleurFondInd(kTable, ligne.nLigne, bGenere ? kCouleurParDefaut : m_nCouleurSurcharge);
}

}  // namespace vxjava
