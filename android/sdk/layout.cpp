#include "android/sdk/layout.h"

#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kDescriptionPaquet = u"source.properties";

// A file of "key=value" lines. One that cannot be read is empty.
class CProprietes {
public:
    CProprietes(CTStringView sDossier, CTStringView sFichier) {
        bChargeFichierTexte(stLieu::HorsProjet(sJointChemin(sDossier, sFichier)), m_sTexte, EGenreFichier::Ordinaire);
    }

    std::optional<CTStringView> Valeur(CTStringView sCle) const {
        const size_t nCle = m_sTexte.find(Concatene(sCle, u'='));
        if (nCle == kIntrouvable) return std::nullopt;
        const CTStringView sSuite = CTStringView(m_sTexte).substr(nCle + sCle.size() + 1);
        return sSuite.substr(0, sSuite.find_first_of(kFinLigne));
    }

private:
    CTString m_sTexte;
};

std::vector<stEntreeDossier> SousDossiers(CTStringView sSdk, CTStringView sDossier) {
    if (sSdk.empty()) return {};
    return ListeDossier(stLieu::HorsProjet(sJointChemin(sSdk, sDossier)), u"*", EGenreEntrees::Repertoires);
}

// The part of a release that a target's name has to begin with: "4.0" for "4.0.3", "2.1" for "2.1-update1".
CTStringView sVersionSignificative(CTStringView sRelease, CTStringView sNom) {
    if (!bContient(sNom, u"-")) sRelease = sRelease.substr(0, sRelease.find(u'-'));
    while (nCompteOccurrences(sRelease, u".") >= 2) sRelease = sRelease.substr(0, sRelease.rfind(u'.'));
    return sRelease;
}

}  // namespace

std::optional<int> LitRevisionPaquet(CTStringView sDossier) {
    const CProprietes paquet(sDossier, kDescriptionPaquet);
    const auto sRevision = paquet.Valeur(u"Pkg.Revision");
    return sRevision ? std::optional(nEntierEnTete(*sRevision)) : std::nullopt;
}

std::optional<CTString> ChercheRepertoirePlateforme(CTStringView sSdk, CTStringView sNom, CTStringView sNiveau) {
    constexpr CTStringView kPrefixe = u"Android ";
    if (bCommenceParSansCasse(sNom, kPrefixe)) sNom.remove_prefix(kPrefixe.size());

    for (const stEntreeDossier& dossier : SousDossiers(sSdk, u"platforms")) {
        const CProprietes plateforme(dossier.sChemin, u"build.prop");
        const auto sSonNiveau = plateforme.Valeur(u"ro.build.version.sdk");
        const auto sRelease = plateforme.Valeur(u"ro.build.version.release");
        if (sSonNiveau && sRelease && sNiveau.starts_with(*sSonNiveau) &&
            sNom.starts_with(sVersionSignificative(*sRelease, sNom))) {
            return u"platforms\\" + dossier.sNom;
        }
    }
    return std::nullopt;
}

std::optional<stBuildTools> ChercheBuildTools(CTStringView sSdk) {
    std::optional<stBuildTools> recents;
    for (const stEntreeDossier& dossier : SousDossiers(sSdk, u"build-tools")) {
        const std::optional<int> nRevision = LitRevisionPaquet(dossier.sChemin);
        if (nRevision && (!recents || *nRevision > recents->nRevision)) {
            recents = {*nRevision, u"build-tools\\" + dossier.sNom};
        }
    }
    return recents;
}

std::optional<CTString> ChercheLibrairieMaps(CTStringView sSdk) {
    for (const stEntreeDossier& dossier : SousDossiers(sSdk, u"add-ons")) {
        const CProprietes addOn(dossier.sChemin, u"manifest.ini");
        const CTStringView sLibrairie = addOn.Valeur(kLibrairieGoogleMaps).value_or(u"");  // "file;description"
        if (const size_t nFin = sLibrairie.find(u';'); nFin != kIntrouvable) {
            return sJointChemin(dossier.sChemin, Concatene(u"libs\\", sLibrairie.substr(0, nFin)));
        }
    }
    return std::nullopt;
}

std::optional<CTString> ChercheExtra(CTStringView sSdk, const stExtraSdk& extra) {
    for (const stEntreeDossier& dossier : SousDossiers(sSdk, Concatene(u"extras\\", extra.sFournisseur))) {
        const CProprietes paquet(dossier.sChemin, kDescriptionPaquet);
        const CTString sContenu = sJointChemin(dossier.sChemin, extra.sContenu);
        if (paquet.Valeur(u"Extra.VendorId").value_or(u"").starts_with(extra.sFournisseur) &&
            paquet.Valeur(u"Extra.Path").value_or(u"").starts_with(extra.sExtra) &&
            (extra.bDossier ? bRepertoireExiste(stLieu::HorsProjet(sContenu))
                            : bFichierExiste(stLieu::HorsProjet(sContenu)))) {
            return sContenu;
        }
    }
    return std::nullopt;
}

}  // namespace vxjava
