#include "javagen/java_generator.h"

#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "javagen/classes/java_classes.h"
#include "javagen/classes/java_routines.h"
#include "javagen/expressions/java_expressions.h"
#include "javagen/files/java_file.h"
#include "javagen/names/java_names.h"
#include "javagen/project/java_project.h"
#include "javagen/statements/java_statements.h"

namespace vxjava {
namespace {

constexpr CTStringView kParametreMotDePasse = u"FrameworkDescriptionPassword";
constexpr CTStringView kMotDePasseParDefaut = u"KWELTRUSPO";

uint32_t nModeBaseCible(MasqueCibles nCibles) {
    return bCiblesCommunes(nCibles, kCiblesAndroid) ? kModeAndroid : kModeJava;
}

}  // namespace

struct CGenereCodeSourceJava::stEcrivains {
    CGenereCodeSourceJava& Gen;
    CFormatNameJava Noms{Gen.nCibles()};
    CFichierJava Fichier{Gen};
    CProjetJava Projet{Gen};
    CClassesJava Classes{Gen};
    CTraitementsJava Traitements{Gen};
    CInstructionsJava Instructions{Gen};
    CExpressionsJava Expressions{Gen};
};

CGenereCodeSourceJava::CGenereCodeSourceJava(IExportJava& exporteur, IHoteCode& hote, MasqueCibles nCibles)
    : CGenereCodeSourceGen(exporteur, nModeBaseCible(nCibles), hote),
      m_ExportJava(exporteur),
      m_nCibles(nCibles),
      m_pEcrivains(new stEcrivains{*this}) {}

CGenereCodeSourceJava::~CGenereCodeSourceJava() = default;

bool CGenereCodeSourceJava::bOuvreDescriptionFramework(CTStringView sRepertoire) {
    IApplicationHote* pApplication = pGetApplicationHote();
    IServiceBaseDeDonnees* pService = pApplication ? pApplication->pGetServiceBaseDeDonnees() : nullptr;
    if (!pService) return false;
    const std::optional<CTString> sMotDePasse = pApplication->Environnement().LitParametreTexte(kParametreMotDePasse);
    return m_Dependances.bOuvreAnalyseFramework(*pService, sRepertoire,
                                                sMotDePasse ? *sMotDePasse : kMotDePasseParDefaut);
}

void CGenereCodeSourceJava::FixeCiblesJava(MasqueCibles nCibles) {
    m_nCibles = nCibles;
    m_pEcrivains->Noms.FixeCibles(nCibles);
}

CTStringView CGenereCodeSourceJava::pszNomCible() const {
    if (m_nCibles == kCibleWidget) return u"Widget Android";
    return bEstAndroid() ? u"Android" : u"Java";
}

const CFormatNameGen& CGenereCodeSourceJava::Noms() const {
    return m_pEcrivains->Noms;
}
CCibleFichiers& CGenereCodeSourceJava::CibleFichiers() {
    return m_pEcrivains->Fichier;
}
CCibleProjet& CGenereCodeSourceJava::CibleProjet() {
    return m_pEcrivains->Projet;
}
CCibleClasses& CGenereCodeSourceJava::CibleClasses() {
    return m_pEcrivains->Classes;
}
CCibleTraitements& CGenereCodeSourceJava::CibleTraitements() {
    return m_pEcrivains->Traitements;
}
CCibleInstructions& CGenereCodeSourceJava::CibleInstructions() {
    return m_pEcrivains->Instructions;
}
CCibleExpressions& CGenereCodeSourceJava::CibleExpressions() {
    return m_pEcrivains->Expressions;
}

}  // namespace vxjava
