// The Java side of a routine's frame: what its event is called, and how its parameters are checked.
#pragma once

#include "javagen/expressions/expression_writer.h"
#include "translator/hooks.h"

namespace vxjava {

class CTraitementsJava final : public CCibleTraitements, CEcrivainExpressionJava {
public:
    using CEcrivainExpressionJava::CEcrivainExpressionJava;

    CTString sNomMethodeEvenementProjet(TypeTraitement nType) const override;
    bool bEvenementRenvoieValeur(const CInfoGenTraitement& traitement) const override;
    std::optional<CTString> sEnregistrementCallback(TypeTraitement nType) const override;
    CTStringView pszPrefixeMethode() const override { return u"protected void "; }
    void GenereParametre(const stParametreFormel& parametre) override;
    void GenereActionPredefinie() override;

private:
    // The method of VXParametre that checks a parameter, and the arguments that describe the type it must have.
    struct stControle {
        CTStringView sMethode;
        CTString sType;
    };

    // None when the parameter is an array of something that the platform lacks.
    std::optional<stControle> Controle(const stParametreFormel& parametre) const;
    std::optional<CTString> DescriptionElements(const UstValeurTypee& stElement) const;
    CTString sDimensions(const UstValeurTypee& stTableau) const;
};

}  // namespace vxjava
