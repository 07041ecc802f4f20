// Java as a language of the IDE's code editor: the pure functions of this folder behind the editor's interfaces.
#pragma once

#include <atomic>
#include <memory>

#include "hostapi/editor.h"

namespace vxjava {

// The editor's help, of which Java gives nothing.
class CHelper_JAVA final : public IHelper {
public:
    CTString sAideMot(CTStringView) const override { return {}; }
    CTString sPageAide(CTStringView) const override { return {}; }
    CTString sPrototypeAppel(CTStringView) const override { return {}; }
    CTString sCompleteMot(CTStringView) const override { return {}; }
    CTString sTypeExpression(CTStringView) const override { return {}; }
    CTString sNomMembre(CTStringView, int) const override { return {}; }

    int nNombreMembres(CTStringView) const override { return 0; }
    int nNombreParametres(CTStringView) const override { return 0; }
    int nParametreCourant(CLignes, size_t, size_t) const override { return 0; }
    int nGenreMot(CTStringView) const override { return 0; }
    int nLigneDefinition(CTStringView) const override { return 0; }
    int nMotSousCurseur(CLignes, size_t, size_t, int& nDebut) const override {
        nDebut = 0;
        return 0;
    }

    void OuvreProjet() override {}
    void FermeProjet() override {}
    void OuvreElement(CTStringView) override {}
    void FermeElement(CTStringView) override {}
    void ModifieCode(CLignes) override {}
    void ChangeLangue(int) override {}
    void Reinitialise() override {}
};

class CLangage_JAVA final : public ILangage {
public:
    // With one reference, the caller's.
    static std::unique_ptr<CLangage_JAVA, CRelacheReference> pCree();

    void EnregistreAupresDe(IServiceEditeur& service);
    // Lets go of the IDE. The lexer still works; the checker checks nothing more.
    void Ferme();

    int nVersion() const override { return 0x10006; }
    int nVersionMin() const override { return 0x10004; }
    EPlateforme nPlateforme() const override { return EPlateforme::Java; }

    int Release() override;
    int AddRef() override;

    PSousObjetLangage pGetSousObjet(int nNumero) override;

    bool bInitHote(IServiceEditeur& service) override;
    bool bCreeSousObjets() override;

    // The IDE's objects that the checker uses; null before bInitHote and after Ferme.
    IVerificationCode* pGetVerification() const { return m_pVerification; }
    IListeErreursCode* pGetListeErreurs() const { return m_pErreurs; }

private:
    CLangage_JAVA() = default;
    ~CLangage_JAVA() override;

    std::atomic<int> m_nReferences = 1;
    IVerificationCode* m_pVerification = nullptr;
    IListeErreursCode* m_pErreurs = nullptr;
    std::shared_ptr<const void> m_pObjet9;
    std::unique_ptr<ICompile> m_pCompile;
    std::unique_ptr<ILex> m_pLexer;
    CHelper_JAVA m_Helper;
};

using PLangageJava = std::unique_ptr<CLangage_JAVA, CRelacheReference>;

}  // namespace vxjava
