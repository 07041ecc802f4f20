// The module's target: it binds the module to the IDE and owns what the IDE asks the module for.
#pragma once

#include <memory>

#include "host/editor/language.h"
#include "hostapi/target.h"
#include "ui/export_dialogs.h"

namespace vxjava {

class CExportJavaBase;

class CVXTargetJava final : public IEdModuleTarget {
public:
    CVXTargetJava();
    ~CVXTargetJava() override;

    int nGetVersionCmd() const override { return kVersionCmd; }
    EPlateforme eGetPlateforme() const override { return EPlateforme::Java; }
    IEdModuleTarget* pGetInterface(int nVersionMinimale) override {
        return nVersionMinimale <= kVersionInterface ? this : nullptr;
    }

    IObjetHote* pVerifieObjet(IObjetHote* pObjet, int nIdentifiant, int* pErreur) override;

    bool bInit(IApplicationHote& application) override;
    bool bInitServices() override;
    void Term() override;

    bool bEnregistreLangage() override;
    IGenereLangage* pGetExport(EPlateforme ePlateforme) override;
    std::unique_ptr<IPiloteEditeur> pCreePilote() override;

private:
    class CLiaisonHote;

    // First, so that everything else is destroyed while the IDE can still be reached.
    std::shared_ptr<CLiaisonHote> m_pLiaison;
    // The target holds one reference; the IDE may take more.
    PLangageJava m_pLangageJava = CLangage_JAVA::pCree();
    CDialoguesExport m_dialogues;
    std::shared_ptr<CExportJavaBase> m_pExportBureau;
    std::shared_ptr<CExportJavaBase> m_pExportAndroid;
};

}  // namespace vxjava
