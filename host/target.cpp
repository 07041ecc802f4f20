#include "host/target.h"

#include "android/exporter.h"
#include "export/desktop/desktop_exporter.h"
#include "host/robot/driver.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/windows/runtime.h"
#include "hostapi/windows/services.h"
#include "javagen/filters/factory.h"
#include "support/files/path.h"
#include "support/identity.h"
#include "support/messages/lookup.h"

namespace vxjava {
namespace {

// An exporter is made on first request.
template <class Exporteur>
IGenereLangage* pExportUnique(std::shared_ptr<CExportJavaBase>& pExport, CDialoguesExport& dialogues) {
    if (!pExport) {
        pExport = std::make_shared<Exporteur>(dialogues);
        pExport->bInitialise(pGetApplicationHote()->HoteCode());
    }
    return pExport.get();
}

}  // namespace

// Makes the IDE reachable from the whole module. Targets that live at the same time share one.
class CVXTargetJava::CLiaisonHote {
public:
    static std::shared_ptr<CLiaisonHote> pPartage(IApplicationHote& application) {
        static std::weak_ptr<CLiaisonHote> pCourante;
        auto pLiaison = pCourante.lock();
        if (!pLiaison) pCourante = pLiaison = std::make_shared<CLiaisonHote>(application);
        return pLiaison;
    }

    explicit CLiaisonHote(IApplicationHote& application) {
        FixeApplicationHote(&application);
        InitModuleRessource(application.pGetRessources());
        application.Environnement().EnregistreModule(kNomModule);
    }

    ~CLiaisonHote() {
        InitModuleRessource(nullptr);
        FixeApplicationHote(nullptr);
    }
};

CVXTargetJava::CVXTargetJava() = default;
CVXTargetJava::~CVXTargetJava() = default;

bool CVXTargetJava::bInit(IApplicationHote& application) {
    m_pLiaison = CLiaisonHote::pPartage(application);

    InitContexteMoteur();
    const CTString sDonnees = application.Environnement().sGetRepertoire(kRepertoireDonnees);
    if (bChargeMoteur(application.Dialogues().sGetCheminMoteur()) != kMoteurSucces ||
        nMoteurOuvreVXL(sJointChemin(sDonnees, kBibliothequeFenetres)) != kMoteurSucces) {
        return false;
    }
    if (IRegistreFiltres* pRegistre = application.pGetRegistreFiltres()) {
        pRegistre->Enregistre(std::make_unique<CFilterFoncFactoryVXFenJava>());
    }
    return true;
}

IObjetHote* CVXTargetJava::pVerifieObjet(IObjetHote* pObjet, int nIdentifiant, int* pErreur) {
    if (pObjet && pObjet->nIdentifiant() == nIdentifiant) return pObjet;
    if (pObjet) pObjet->Release();
    if (pErreur) *pErreur = kErreurObjetInattendu;
    return nullptr;
}

bool CVXTargetJava::bInitServices() {
    return m_pLiaison != nullptr;
}

void CVXTargetJava::Term() {
    m_pLangageJava->Ferme();
    TermineMoteur();
}

bool CVXTargetJava::bEnregistreLangage() {
    IServiceEditeur* pEditeur = m_pLiaison ? pGetApplicationHote()->pGetServiceEditeur() : nullptr;
    if (pEditeur) m_pLangageJava->EnregistreAupresDe(*pEditeur);
    return pEditeur != nullptr;
}

IGenereLangage* CVXTargetJava::pGetExport(EPlateforme ePlateforme) {
    if (!m_pLiaison) return nullptr;
    switch (ePlateforme) {
        case EPlateforme::Java: return pExportUnique<CExportJavaDesktop>(m_pExportBureau, m_dialogues);
        case EPlateforme::Android: return pExportUnique<CExportAndroid>(m_pExportAndroid, m_dialogues);
        default: return nullptr;
    }
}

std::unique_ptr<IPiloteEditeur> CVXTargetJava::pCreePilote() {
    return std::make_unique<CPiloteEditeur>();
}

}  // namespace vxjava
