#include "android/resources/user_files.h"

#include <map>

#include "android/resources/messages.h"
#include "export/generated/table.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/project_files.h"
#include "javagen/files/android_resources.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/files/vx_file.h"
#include "support/streams/buffer.h"
#include "support/text/format.h"
#include "support/text/shown_value.h"

namespace vxjava {
namespace {

constexpr uint32_t kVersionProprietes = 1;

// The database engine opens its own files by their lower-case names.
constexpr int32_t kPremierTypeDonnees = 0x70001;
constexpr int32_t kDernierTypeDonnees = 0x70006;

constexpr std::pair<CTStringView, ETypeRessource> kTypeParExtension[] = {
    {u".vxd", kRessourceSansType}, {u".xdd", kRessourceSansType}, {u".png", kRessourceImage},
    {u".jpg", kRessourceImage},    {u".gif", kRessourceImage},
};

CTString sCheminSurAppareil(const CFichierUtilisateur& fichier, const CTableFichiersGeneres& table) {
    if (!fichier.bEcritSurAppareil) return {};
    CTString sNom = sFichierDe(fichier.sSource);
    const int32_t nType = nTypeFichierVX(table.Lieu(fichier.sSource));
    if (nType >= kPremierTypeDonnees && nType <= kDernierTypeDonnees) sNom = sMinuscules(sSansAccents(sNom));
    return Concatene(fichier.sDestinationAppareil, fichier.sDestinationAppareil.ends_with(u'/') ? u"" : u"/", sNom);
}

int nTypeDuDossier(CTStringView sDossier, int nPremierType) {
    int nType = nPremierType;
    while (nType < kRessourceSansRepertoire && !bEgalSansCasse(sGetRepertoireRessource(nType), sDossier)) ++nType;
    return nType;
}

std::pair<int, CTStringView> TypeEtDossier(const CFichierUtilisateur& fichier) {
    const auto Standard = [](int nType) { return std::pair(nType, sGetRepertoireRessource(nType)); };
    const CTStringView sType = fichier.sTypeRessource;
    if (sType.empty()) {
        const CTString sExtension = sMinuscules(sExtensionDe(fichier.sSource));
        for (const auto& [sConnue, eType] : kTypeParExtension) {
            if (sConnue == sExtension) return Standard(eType);
        }
        return Standard(kRessourceBrute);
    }
    if (const int nType = nTypeDuDossier(sType, kRessourceImage); nType != kRessourceSansRepertoire) {
        return Standard(nType);
    }
    // A qualified folder, such as "drawable-hdpi", or one of the user's own.
    return {nTypeDuDossier(sType.substr(0, sType.find(u'-')), kRessourceSansType), sType};
}

std::string sEncodeProprietes(const CFichierUtilisateur& fichier) {
    CVXBuffer flux;
    flux.EcritEntete(kVersionProprietes, kVersionProprietes);
    const size_t nBloc = flux.nDebutBloc();
    flux.EcritU32(fichier.bEcritSurAppareil)
        .EcritTexteUtf8(fichier.sTypeRessource)
        .EcritTexteUtf8(fichier.sDestinationAppareil);
    flux.FinBloc(nBloc);
    return flux.sOctets();
}

// A record that cannot be read counts as none.
CFichierUtilisateur DecodeProprietes(const CTString& sSource, std::string sOctets) {
    CVXBuffer flux(std::move(sOctets));
    if (flux.nLitEntete(kVersionProprietes) != ELectureEntete::Ok) return {sSource};
    flux.nLitLongueurBloc();
    CFichierUtilisateur fichier{sSource};
    flux.LitU32(fichier.bEcritSurAppareil);
    const bool bLu = flux.bLitChaineUtf8(fichier.sTypeRessource) && flux.bLitChaineUtf8(fichier.sDestinationAppareil);
    return bLu && flux.bValide() ? fichier : CFichierUtilisateur{sSource};
}

std::vector<CFichierUtilisateur> FichiersDeLaConfiguration() {
    const IFichiersProjet& projet = pGetApplicationHote()->FichiersProjet();
    std::vector<CFichierUtilisateur> tabFichiers;
    for (const CTString& sChemin : projet.ListeFichiers()) {
        if (projet.bEstInclus(sChemin))
            tabFichiers.push_back(DecodeProprietes(sChemin, projet.sLitProprietes(sChemin)));
    }
    return tabFichiers;
}

// The group has the kind of the first of its files that has one.
void AjouteHomonymes(CTableFichiersGeneres& table, CTStringView sNom,
                     const std::vector<CFichierUtilisateur>& tabFichiers) {
    CDependanceMultiple& groupe =
        table.pAjouteDependanceMultiple(sNom, kRessourceSansRepertoire, kDependanceUtilisateur);
    for (const CFichierUtilisateur& fichier : tabFichiers) {
        const stPlacement placement = TypeRessourceFichier(fichier, table);
        groupe.AjouteFichier(fichier.sSource, placement.sSousRepertoire);
        if (groupe.Placement().nTypeRessource != kRessourceSansRepertoire) continue;
        groupe.SetTypeRessource(placement.nTypeRessource);
        groupe.AjouteDrapeaux(placement.nDrapeaux);
    }
}

void SignaleEcrasements(const CTableFichiersGeneres& table, CErreursExport& erreurs) {
    std::map<CTString, CTString> sourceParCible;
    const auto Note = [&](const CDependanceBase& entree) {
        CTString& sSource = sourceParCible[sJointChemin(entree.Placement().sSousRepertoire, entree.sNomCible())];
        if (!sSource.empty())
            erreurs.Avertit(msg::kMemeRessource, CValeurAffichee::Texte(sSource),
                            CValeurAffichee::Texte(entree.pszGetSource()));
        sSource = entree.pszGetSource();
    };
    for (const CDependanceBase* pEntree : table.Entrees()) {
        if (const auto* pGroupe = dynamic_cast<const CDependanceMultiple*>(pEntree)) {
            for (const auto& pEnfant : pGroupe->Enfants()) Note(*pEnfant);
        } else {
            Note(*pEntree);
        }
    }
}

}  // namespace

stPlacement TypeRessourceFichier(const CFichierUtilisateur& fichier, const CTableFichiersGeneres& table) {
    const auto [nType, sDossier] = TypeEtDossier(fichier);
    return {nType, nType == kRessourceSansRepertoire ? kDependanceUtilisateur : kDependanceParNom, CTString(sDossier),
            sCheminSurAppareil(fichier, table)};
}

bool bTypeRessourceDansProjet(CTStringView sType) {
    const CTString sChemin = sAvecAntislashs(sType);
    if (sChemin.starts_with(u'\\') || bContient(sChemin, u":")) return false;
    int nProfondeur = 1;  // that of "res"
    for (const CTStringView sDossier : Decoupe(sChemin, u"\\")) {
        if (!sDossier.empty() && sDossier != u".") nProfondeur += sDossier == u".." ? -1 : 1;
        if (nProfondeur < 0) return false;
    }
    return true;
}

std::vector<CFichierUtilisateur> ListeFichiersUtilisateur(const stParametresAndroid& parametres,
                                                          const CTableFichiersGeneres* pExistantsDans) {
    auto tabFichiers = parametres.AnciensFichiers ? *parametres.AnciensFichiers : FichiersDeLaConfiguration();
    if (pExistantsDans) {
        std::erase_if(tabFichiers, [&](const CFichierUtilisateur& fichier) {
            return !bFichierExiste(pExistantsDans->Lieu(fichier.sSource));
        });
    }
    return tabFichiers;
}

void SetListeFichiersUtilisateur(stParametresAndroid& parametres, const std::vector<CFichierUtilisateur>& tabFichiers) {
    IFichiersProjet& projet = pGetApplicationHote()->FichiersProjet();
    for (const CFichierUtilisateur& fichier : tabFichiers) {
        projet.AjouteFichier(fichier.sSource);
        projet.FixeInclusion(fichier.sSource, true);
        projet.EcritProprietes(fichier.sSource, sEncodeProprietes(fichier));
    }
    for (const CTString& sChemin : projet.ListeFichiers()) {
        const auto bEstLui = [&](const CFichierUtilisateur& fichier) { return bMemeFichier(fichier.sSource, sChemin); };
        if (std::ranges::none_of(tabFichiers, bEstLui)) projet.FixeInclusion(sChemin, false);
    }
    parametres.AnciensFichiers.reset();
}

void AjouteFichiersUtilisateur(CTableFichiersGeneres& table, const stParametresAndroid& parametres,
                               CErreursExport& erreurs) {
    std::map<CTString, std::vector<CFichierUtilisateur>> fichiersParNom;
    for (CFichierUtilisateur& fichier : ListeFichiersUtilisateur(parametres, &table)) {
        if (!bTypeRessourceDansProjet(fichier.sTypeRessource)) {
            erreurs.Avertit(msg::kTypeRessourceHorsProjet,
                            CValeurAffichee::Texte(std::exchange(fichier.sTypeRessource, {})),
                            CValeurAffichee::Texte(fichier.sSource));
        }
        fichiersParNom[sFichierDe(fichier.sSource)].push_back(fichier);
    }
    for (const auto& [sNom, tabFichiers] : fichiersParNom) {
        if (tabFichiers.size() > 1) {
            AjouteHomonymes(table, sNom, tabFichiers);
        } else {
            table.bAjouteDependanceFichier(tabFichiers.front().sSource,
                                           TypeRessourceFichier(tabFichiers.front(), table));
        }
    }
    SignaleEcrasements(table, erreurs);
}

}  // namespace vxjava
