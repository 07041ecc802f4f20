#include "support/files/element_file.h"

#include "support/files/messages.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

constexpr uint32_t nFormat(uint32_t nMajeure, uint32_t nMineure) {
    return nMajeure << 16 | nMineure;
}

constexpr uint32_t nMajeure(uint32_t nFormatVersion) {
    return nFormatVersion >> 16;
}

constexpr uint32_t kFormatCourant = nFormat(13, 0);
constexpr uint32_t kLecteurRequis = nFormat(12, 0x8000);
constexpr uint32_t kFormatValeursDeParties = nFormat(10, 0);
constexpr uint32_t kFormatNomsUnicode = nFormat(12, 1);
constexpr std::array<uint16_t, 5> kVersionProduit = {18, 0, 134, 0, 0};
constexpr std::string_view kIdentifiantConstruction = "01A180062j";

// A version record: a link to the next, then size, format and two offsets, then (but for the first
// formats) its origin: the oldest reader, the product version and the build identifier.
constexpr uint64_t kTailleMotDeTete = 4;
constexpr uint64_t kTailleLien = 8;
constexpr uint64_t kFinChampsCommuns = 32;
constexpr uint64_t kFinOrigine = 57;
constexpr uint64_t kTailleNombre = 4;
constexpr uint64_t kTaillePartie = 5;
constexpr uint64_t kTailleValeurDePartie = 8;
constexpr uint8_t kGenreASousParties = 0x10;

CTStringView sNomEdition(uint8_t nEdition) {
    switch (nEdition) {
        case 0: return u"Ostrane";
        case 6: return u"Ostrane Mobile";
        case 20: return u"VXEtat Utilisateur";
        case 30: return u"Pellora";
        default: return {};
    }
}

CTString sJusquAZero(CTStringView sTexte) {
    return CTString(sTexte.substr(0, sTexte.find(u'\0')));
}

}  // namespace

template <typename... Inserts>
bool CEltProjetFile::bEchoue(const CMessage& message, const Inserts&... inserts) {
    m_erreur.FixeNiveau(ENiveauErreur::EL_ONRETURN);
    m_erreur.InsereMessage(message, inserts...);
    if (&message != &msg::kEnteteInvalide) m_erreur.AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, sNomComplet());
    return false;
}

// The fields of a record one after the other, each read on its own, so that a failure says which was cut.
class CEltProjetFile::CChamps {
public:
    CChamps(CEltProjetFile& fichier, uint64_t nPosition, uint64_t nDecalage)
        : m_fichier(fichier), m_nPosition(nPosition), m_nDecalage(nDecalage) {}

    bool bLit(uint64_t nOctets) {
        if (!m_bValide || !m_fichier.bLitChamp(m_nPosition, m_nDecalage, nOctets, m_sOctets)) return m_bValide = false;
        m_nDecalage += nOctets;
        m_lecteur.emplace(m_sOctets);
        return true;
    }
    uint32_t nU32() { return bLit(4) ? m_lecteur->nLitU32() : 0; }
    uint64_t nU64() { return bLit(8) ? m_lecteur->nLitU64() : 0; }
    // The bytes of the last field read, once one was.
    CLecteurBorne& lecteur() { return *m_lecteur; }
    const std::string& sOctets() const { return m_sOctets; }
    bool bValide() const { return m_bValide; }

private:
    CEltProjetFile& m_fichier;
    uint64_t m_nPosition;
    uint64_t m_nDecalage;
    std::string m_sOctets;
    std::optional<CLecteurBorne> m_lecteur;
    bool m_bValide = true;
};

bool CEltProjetFile::bLitChamp(uint64_t nBase, uint64_t nDecalage, uint64_t nOctets, std::string& sOctets) {
    sOctets.clear();
    const uint64_t nTailleFichier = nTaille().value_or(0);
    const bool bDansLeFichier = nBase <= nTailleFichier && nDecalage <= nTailleFichier - nBase;
    if (bDansLeFichier && bPositionne(nBase + nDecalage) && bLitAuPlus(sOctets, nOctets) && sOctets.size() == nOctets)
        return true;
    m_erreur.AjouteDebug(Formate(u"##(CEltProjetFile)-Octet attendu=<{0}>, octet lu=<{1}>##", nOctets, sOctets.size()));
    return false;
}

bool CEltProjetFile::bLitEntete(uint64_t& nPosition) {
    m_version = {};
    if (!CVXFile::bLitEntete(nPosition)) return false;
    if (std::string sMot; !bLitChamp(nPosition, 0, kTailleMotDeTete, sMot))
        return bEchoue(msg::kEnteteInvalide, CValeurAffichee::Texte(sNomComplet()));

    std::vector<uint64_t> tabPositions;
    if (!bLitChaineVersions(nPosition + kTailleMotDeTete, tabPositions))
        return bEchoue(msg::kElementChainage, CValeurAffichee::Texte(sNomComplet()));
    const auto nVersions = static_cast<uint32_t>(tabPositions.size());
    if (m_nVersionDemandee > nVersions) {
        m_erreur.AjouteDebug(
            Formate(u"##(CEltProjetFile)-Version demandee=<{0}>, version max=<{1}>##", m_nVersionDemandee, nVersions));
        return bEchoue(msg::kElementVersionAbsente, m_nVersionDemandee);
    }
    m_version.nNumero = m_nVersionDemandee == kDerniereVersion ? nVersions : m_nVersionDemandee;
    return bLitVersion(tabPositions[nVersions - m_version.nNumero]) || bVersionIncompatible();
}

bool CEltProjetFile::bLitChaineVersions(uint64_t nPosition, std::vector<uint64_t>& tabPositions) {
    std::string sLien;
    for (uint64_t nLien = 0; bLitChamp(nPosition, nLien, kTailleLien, sLien);) {
        nPosition += nLien;
        tabPositions.push_back(nPosition);
        nLien = nDepuisOctets(sLien);
        if (nLien < kTailleLien) return nLien == 0;
    }
    return false;
}

bool CEltProjetFile::bLitVersion(uint64_t nPosition) {
    CChamps champs(*this, nPosition, kTailleLien);
    m_version.nPositionParties = nPosition + kTailleLien + champs.nU32();
    const uint32_t nFormatLu = m_version.nFormat = champs.nU32();
    const uint64_t nDecalageParties = champs.nU64();
    const uint64_t nDecalageNoms = champs.nU64();
    if (!champs.bValide()) return false;

    if (nMajeure(nFormatLu) == 0) return bFormatRefuse(nMajeure(kFormatCourant), 0);
    const bool bSansOrigine = nFormatLu == nFormat(1, 0) || nFormatLu == nFormat(2, 0);
    return (bSansOrigine || bLitOrigine(nPosition)) &&
           bLitParties(nPosition, nMajeure(nFormatLu) == 1 ? kFinChampsCommuns : nDecalageParties) &&
           (nDecalageNoms == 0 || bLitNoms(nPosition, nDecalageNoms));
}

bool CEltProjetFile::bLitOrigine(uint64_t nPosition) {
    constexpr uint64_t kTailleVersionProduit = 10;
    constexpr uint64_t kTailleIdentifiant = 11;
    CChamps champs(*this, nPosition, kFinChampsCommuns);
    const uint32_t nLecteurRequis = champs.nU32();
    if (!champs.bValide()) return false;
    if (nLecteurRequis > kFormatCourant) return bFormatRefuse(kFormatCourant, nLecteurRequis);
    if (!champs.bLit(kTailleVersionProduit)) return false;
    for (uint16_t& nChiffre : m_version.tabVersionProduit) nChiffre = champs.lecteur().nLitU16();
    if (!champs.bLit(kTailleIdentifiant)) return false;
    if (champs.sOctets().back() == '\0')
        m_version.sIdentifiantConstruction = sDepuis1252(champs.lecteur().sLitJusquAZero());
    return true;
}

bool CEltProjetFile::bLitParties(uint64_t nPosition, uint64_t nDecalage) {
    CChamps champs(*this, nPosition, nDecalage);
    const uint64_t nParties = champs.nU32();
    if (!champs.bValide() || nParties == 0 || !champs.bLit(nParties * kTaillePartie)) return false;
    std::vector<stPartie> tabParties(nParties);
    for (stPartie& partie : tabParties) {
        partie = {.nGenre = champs.lecteur().nLitU8(), .nTaille = champs.lecteur().nLitU32()};
    }
    if (m_version.nFormat >= kFormatValeursDeParties) {
        if (!champs.bLit(nParties * kTailleValeurDePartie)) return false;
        for (stPartie& partie : tabParties) partie.nValeur = champs.lecteur().nLitU64();
    }
    m_version.tabParties = std::move(tabParties);
    return true;
}

bool CEltProjetFile::bLitNoms(uint64_t nPosition, uint64_t nDecalage) {
    constexpr uint64_t kTailleNombresDuNom = 16;
    constexpr uint64_t kCaracteresDuNom = 261;
    const bool bUnicode = m_version.nFormat >= kFormatNomsUnicode;
    const uint64_t nTailleTexte = kCaracteresDuNom * (bUnicode ? sizeof(char16_t) : 1);

    CChamps champs(*this, nPosition, nDecalage);
    champs.nU32();
    const uint64_t nNoms = champs.nU32();
    if (!champs.bValide() || !champs.bLit(nNoms * (kTailleNombresDuNom + nTailleTexte))) return false;
    for (CLecteurBorne table(champs.sOctets()); table.nReste() > 0;) {
        stNom& nom = m_version.tabNoms.emplace_back(stNom{table.nLitU64(), table.nLitU32(), table.nLitU32()});
        const std::string_view sTexte = table.sLitOctets(nTailleTexte);
        nom.sNom = sJusquAZero(bUnicode ? sDepuisOctetsUtf16(sTexte) : sDepuis1252(sTexte));
    }
    return true;
}

bool CEltProjetFile::bFormatRefuse(uint32_t nAttendu, uint32_t nLu) {
    m_erreur.AjouteDebug(Formate(
        u"##(CEltProjetFile)-Version entete majeure attendu=<{0}>, Version entete majeure lu=<{1}>##", nAttendu, nLu));
    return false;
}

bool CEltProjetFile::bVersionIncompatible() {
    m_version = {};
    if (const CTStringView sEdition = sNomEdition(entete().nEdition); !sEdition.empty()) {
        const CMessage& format = entete().nVersionMineure == 0 ? msg::kElementFormatMajeur : msg::kElementFormatMineur;
        m_erreur.InsereMessage(format, CTexteDuModule(sEdition), entete().nVersionMajeure, entete().nVersionMineure);
    }
    return bEchoue(msg::kElementIncompatible);
}

std::optional<CEltProjetFile::stPlage> CEltProjetFile::PlagePartie(size_t nPartie) const {
    if (!bEstOuvert() || nPartie >= m_version.tabParties.size()) return std::nullopt;
    stPlage plage{m_version.nPositionParties, m_version.tabParties[nPartie].nTaille};
    for (const stPartie& precedente : std::span(m_version.tabParties).first(nPartie))
        plage.nPosition += precedente.nTaille;
    return plage;
}

std::optional<CEltProjetFile::stPlage> CEltProjetFile::LocaliseSousPartie(size_t nPartie, uint16_t nIdentifiant) {
    constexpr size_t kTailleSousPartie = 6;
    const std::optional<stPlage> partie = PlagePartie(nPartie);
    if (!partie || (m_version.tabParties[nPartie].nGenre & kGenreASousParties) == 0) return partie;

    std::string sPartie;
    if (!bLitChamp(partie->nPosition, 0, partie->nTaille, sPartie)) return std::nullopt;
    CLecteurBorne contenu(sPartie);
    if (contenu.nLitU32() != 0) return std::nullopt;
    std::optional<stPlage> premiere;
    for (CLecteurBorne table(contenu.sLitOctets(contenu.nLitU16() * kTailleSousPartie)); table.nReste() > 0;) {
        const bool bCherchee = table.nLitU16() == nIdentifiant;
        const stPlage plage{partie->nPosition + contenu.nPosition(), table.nLitU32()};
        contenu.sLitOctets(plage.nTaille);
        if (!contenu.bValide()) return std::nullopt;
        if (bCherchee) return plage;
        if (!premiere) premiere = plage;
    }
    return premiere;
}

bool CEltProjetFile::bLitPartie1(std::string& sOctets) {
    constexpr size_t kPartieExecutable = 1;
    m_erreur.Reinitialise();
    const std::optional<stPlage> plage = PlagePartie(kPartieExecutable);
    return (plage && bLitChamp(plage->nPosition, 0, plage->nTaille, sOctets)) ||
           bEchoue(msg::kElementPartie, kPartieExecutable);
}

bool CEltProjetFile::bEcritEntete(uint64_t& nPosition, std::span<const stPartie> tabParties) {
    constexpr uint32_t kMotDeTete = 1;
    constexpr uint64_t kAucun = 0;
    const uint64_t nTailleIndex = kTailleNombre + tabParties.size() * (kTaillePartie + kTailleValeurDePartie);

    CVXBuffer octets;
    octets.EcritU32(kMotDeTete).EcritU64(kAucun);
    octets.EcritU32(static_cast<uint32_t>(kFinOrigine - kTailleLien + nTailleIndex)).EcritU32(kFormatCourant);
    octets.EcritU64(kFinOrigine).EcritU64(kAucun).EcritU32(kLecteurRequis);
    for (const uint16_t nChiffre : kVersionProduit) octets.EcritU16(nChiffre);
    octets.EcritTexteAnsi(kIdentifiantConstruction).EcritU32(static_cast<uint32_t>(tabParties.size()));
    for (const stPartie& partie : tabParties) octets.EcritU8(partie.nGenre).EcritU32(partie.nTaille);
    for (const stPartie& partie : tabParties) octets.EcritU64(partie.nValeur);

    if (!CVXFile::bEcritEntete(nPosition) || !bEcritA(nPosition, octets.sOctets())) return false;
    nPosition += octets.nTaille();
    return true;
}

}  // namespace vxjava
