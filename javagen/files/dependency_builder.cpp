#include "javagen/files/dependency_builder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "translator/text/code_text.h"

namespace vxjava {
namespace {

constexpr CTStringView kDescription = u"JavaMake.vxd";
constexpr CTStringView kFichierClasses = u"DepFmk";
constexpr CTStringView kFichierExternes = u"External";  // never read, but a description without it is damaged
constexpr CTStringView kRubriqueNom = u"NomClasse";

// The records under this prefix stand for the generated classes: every project needs what they need.
constexpr CTStringView kPrefixeClassesGenerees = u"GVX";

CTStringView sRubrique(const CEnregistrement& enregistrement, CTStringView sNom) {
    const auto it = enregistrement.find(sNom);
    return it == enregistrement.end() ? CTStringView() : it->second;
}

// Whether the name was new. Most are there already, and then cost no copy.
template <class Noms>
bool bAjouteNom(Noms& noms, CTStringView sNom) {
    return !noms.contains(sNom) && noms.emplace(sNom).second;
}

// An empty entry, such as the one after a final line end, names nothing: as a library it would be the folder itself.
void AjouteListe(CDependencyBuilder::CNoms& noms, CTStringView sListe) {
    for (CTStringView sNom : Decoupe(sListe, kFinLigne)) {
        if (!sNom.empty()) bAjouteNom(noms, sNom);
    }
}

template <class Noms>
std::vector<CTStringView> tabEnOrdre(const Noms& noms) {
    std::vector<CTStringView> tabNoms(noms.begin(), noms.end());
    std::ranges::sort(tabNoms);
    return tabNoms;
}

CTString sImportDe(const CEnregistrement& classe) {
    return Concatene(sRubrique(classe, u"Package"), u".*");
}

}  // namespace

bool CDependencyBuilder::bOuvreAnalyseFramework(IServiceBaseDeDonnees& service, CTStringView sRepertoire,
                                                CTStringView sMotDePasse) {
    if (m_pAnalyse) return true;
    auto pAnalyse = service.pOuvreAnalyse(sJointChemin(sRepertoire, kDescription), sMotDePasse);
    if (!pAnalyse || !pAnalyse->bOuvreFichier(sRepertoire, kFichierClasses, sMotDePasse) ||
        !pAnalyse->bOuvreFichier(sRepertoire, kFichierExternes, sMotDePasse)) {
        return false;
    }
    m_pAnalyse = std::move(pAnalyse);
    return true;
}

void CDependencyBuilder::AjouteImport(CTStringView sNom) {
    bAjouteNom(m_Imports, sNom);
}

void CDependencyBuilder::AjouteClasseFramework(CTStringView sClasse) {
    bAjouteNom(m_Classes, sClasse);
}

bool CDependencyBuilder::bVideTout() {
    if (!bVideClassesFichier()) return false;
    for (CNoms* pNoms : {&m_RepertoiresSources, &m_RepertoiresRessources, &m_Librairies, &m_Activites}) pNoms->clear();
    for (auto& [sClasse, classe] : m_Reponses) {
        if (classe) classe->bBesoinsNotes = false;
    }
    for (const CEnregistrement& classe :
         m_pAnalyse->Recherche(kFichierClasses, kRubriqueNom, kPrefixeClassesGenerees, ERecherche::CommencePar)) {
        NoteBesoins(classe);
    }
    return true;
}

bool CDependencyBuilder::bVideClassesFichier() {
    if (!m_pAnalyse) return false;
    m_Imports.clear();
    m_Classes.clear();
    return true;
}

bool CDependencyBuilder::bResoutDependances(CTexteCode& texte) {
    if (!m_pAnalyse) return false;
    for (const CTStringView sClasse : tabEnOrdre(m_Classes)) {
        stClasse* pClasse = pChercheClasse(sClasse);
        if (!pClasse) continue;
        AjouteImport(pClasse->sImport);
        if (std::exchange(pClasse->bBesoinsNotes, true)) continue;
        NoteBesoins(pClasse->Enregistrement);
        if (const CTStringView sActivite = sRubrique(pClasse->Enregistrement, u"Activity"); !sActivite.empty()) {
            bAjouteNom(m_Activites, sActivite);
        }
    }
    for (const CTStringView sImport : tabEnOrdre(m_Imports)) texte.Ligne(u"import {0};", sImport);
    return true;
}

std::optional<CTString> CDependencyBuilder::GetNomCompletClasse(CTStringView sClasse) const {
    const stClasse* pClasse = pChercheClasse(sClasse);
    if (!pClasse) return std::nullopt;
    return Concatene(sRubrique(pClasse->Enregistrement, u"Package"), u".", sClasse);
}

std::optional<CTString> CDependencyBuilder::GetImportPackage(CTStringView sClasse) const {
    const stClasse* pClasse = pChercheClasse(sClasse);
    if (!pClasse) return std::nullopt;
    return pClasse->sImport;
}

bool CDependencyBuilder::bSourcesPresentes(CTStringView sRepertoire) const {
    if (m_RepertoiresSources.empty()) return true;
    const CTString& sPremier = *m_RepertoiresSources.begin();
    return sPremier.empty() || bRepertoireExiste(stLieu::HorsProjet(sJointChemin(sRepertoire, sPremier)));
}

CDependencyBuilder::stClasse* CDependencyBuilder::pChercheClasse(CTStringView sClasse) const {
    if (!m_pAnalyse || sClasse.empty()) return nullptr;
    auto it = m_Reponses.find(sClasse);
    if (it == m_Reponses.end()) {
        std::optional<stClasse> classe;
        std::vector<CEnregistrement> tabClasses =
            m_pAnalyse->Recherche(kFichierClasses, kRubriqueNom, sClasse, ERecherche::Exacte);
        if (!tabClasses.empty()) {
            classe = stClasse{.Enregistrement = std::move(tabClasses.front())};
            classe->sImport = sImportDe(classe->Enregistrement);
        }
        it = m_Reponses.emplace(sClasse, std::move(classe)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void CDependencyBuilder::NoteBesoins(const CEnregistrement& classe) {
    // The first class of a source folder speaks for the whole folder.
    if (bAjouteNom(m_RepertoiresSources, sRubrique(classe, u"RepSource"))) {
        AjouteListe(m_RepertoiresSources, sRubrique(classe, u"RepSourceDep"));
        AjouteListe(m_RepertoiresRessources, sRubrique(classe, u"RepRessources"));
    }
    AjouteListe(m_Librairies, sRubrique(classe, u"Librairies"));
}

}  // namespace vxjava
