// The name, the result and the parameters of the open routine's method.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "translator/routines/routine_info.h"

namespace vxjava {

class CEnteteMethode {
public:
    // Gives the routine its method name and its return kind. Writes nothing.
    CEnteteMethode(CGenereCodeSourceGen& gen, const std::optional<UstEnteteTraitement>& stEntete);

    // The header marks the method as one of its class, not of an instance.
    bool bEstGlobale() const;
    // Makes the parameters known, and writes their checks into the routine's prologue.
    void DeclareParametres();

    // These write into the current text, once the body has settled the return kind.
    void GenereEntete() const;
    // For an event whose method in the framework has work of its own.
    void GenereAppelSuper() const;
    // One method for each number of parameters that the defaults allow.
    void GenereSurcharges() const;

private:
    struct stParametre {
        CTString sNom;
        CTString sType{};
        std::optional<CTString> sDefaut{};
        CTString sErreurDefaut{};  // why the default could not be translated
    };

    CTString sNomMethode() const;
    EGenreRetour eGenreRetour() const;
    CTString sPrefixe() const;
    bool bRecoitParametresFenetre() const;
    bool bAccepteParametres() const;
    void RefuseParametres();
    void DeclareParametre(const UstParametre& parametre, int nIndice);
    void DeclareParametreFenetre(const UstParametre& parametre, int nIndice);
    void GenereSurcharge(std::size_t nParametres) const;

    CGenereCodeSourceGen& m_Gen;
    CInfoGenTraitement& m_Info;
    const UstEnteteTraitement* m_pEntete;
    std::span<const UstParametre> m_tabDeclares;
    std::vector<stParametre> m_tabParametres;
};

}  // namespace vxjava
