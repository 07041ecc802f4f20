// The statements whose form is Java's own: a variable is an object, so changing it is a call.
#pragma once

#include "javagen/statements/for_each.h"

namespace vxjava {

class CInstructionsJava final : public CCibleInstructions, CEcrivainExpressionJava {
public:
    using CEcrivainExpressionJava::CEcrivainExpressionJava;

    void GenereAffectationOperateur(UstExpression& cible, UstExpression& valeur, ECodeInstruction eCode) override;
    void GenereIncrement(UstExpression& cible, ECodeInstruction eCode) override;

    void GenerePourTout(const stParcoursFichier& source, const UstListeInstructions& corps,
                        unsigned nOptions) override {
        CPourTout(m_Gen, corps, nOptions).Genere(source);
    }
    void GenerePourTout(const UstParcoursTableau& source, const UstListeInstructions& corps,
                        unsigned nOptions) override {
        CPourTout(m_Gen, corps, nOptions).Genere(source);
    }
    void GenerePourTout(const UstParcoursChamp& source, const UstListeInstructions& corps, unsigned nOptions) override {
        CPourTout(m_Gen, corps, nOptions).Genere(source);
    }
    void GenerePourTout(const UstParcoursSousChaines& source, const UstListeInstructions& corps,
                        unsigned nOptions) override {
        CPourTout(m_Gen, corps, nOptions).Genere(source);
    }
    void GenerePourTout(const UstParcoursOccurrences& source, const UstListeInstructions& corps,
                        unsigned nOptions) override {
        CPourTout(m_Gen, corps, nOptions).Genere(source);
    }

private:
    std::optional<UstArbreValeur> GenereCible(UstExpression& cible, bool bAugmente);
    // The last argument of the open assignment, and the end of its statement. Without pEcart the amount is 1.
    void GenereNouvelleValeur(UstArbreValeur& stCible, bool bAugmente, UstExpression* pEcart);
};

}  // namespace vxjava
