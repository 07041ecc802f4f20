// Java as a language of the IDE's code editor: the pure functions of this folder behind the editor's interfaces.
#pragma once

#include <memory>

#include "hostapi/editor.h"

namespace vxjava {

class CLangage_JAVA final : public ILangage {
public:
    void EnregistreAupresDe(IServiceEditeur& service);
    // Lets go of the IDE.
    void Ferme();

    int nVersion() const override { return 0x10006; }
    int nVersionMin() const override { return 0x10004; }
    EPlateforme nPlateforme() const override { return EPlateforme::Java; }

    bool bInitHote(IServiceEditeur& service) override;
    bool bCreeSousObjets() override;

    ILex* pGetLexer() override { return m_pLexer.get(); }
    ICompile* pGetCompile() override { return m_pCompile.get(); }

private:
    IRecepteurPrototypes* m_pRecepteur = nullptr;
    std::unique_ptr<ILex> m_pLexer;
    std::unique_ptr<ICompile> m_pCompile;
};

}  // namespace vxjava
