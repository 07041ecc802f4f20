// The parts of expressions and declarations whose form is Java's own. The larger ones have writers of their own, to
// which this class only hands over.
#pragma once

#include "javagen/expressions/element_paths.h"
#include "javagen/expressions/function_calls.h"
#include "javagen/expressions/property_access.h"
#include "translator/expressions/target_hooks.h"

namespace vxjava {

class CExpressionsJava final : public CCibleExpressions, CEcrivainExpressionJava {
public:
    using CEcrivainExpressionJava::CEcrivainExpressionJava;

    CTString sAccesMembre(CTStringView sChemin, EGenreElement eGenre, int nNiveau) override {
        return m_Chemins.FormateAccesMembre(sChemin, eGenre, nNiveau);
    }
    void GenereReferenceElement(const UstArbreValeur& stArbre) override { m_Chemins.GenereReference(stArbre); }

    void GenereProprieteParNom(const UstArbreValeur& stArbre) override { m_Proprietes.GenereParNom(stArbre); }
    void GenereProprieteParNumero(const UstArbreValeur& stArbre) override { m_Proprietes.GenereParNumero(stArbre); }
    void GenereProprieteAvancee(const UstArbreValeur& stArbre) override { m_Proprietes.GenereAvancee(stArbre); }
    void GenereAccesseurAvance(const UstArbreValeur& stArbre) override { m_Proprietes.GenereAccesseur(stArbre); }

    void GenereAppelFonction(const UstArbreValeur& stArbre, bool bSansArguments) override {
        m_Appels.GenereAppelFonction(stArbre, bSansArguments);
    }
    void GenereAppelWebService(const UstArbreValeur& stArbre) override {
        m_Appels.GenereAppelWebService(stArbre.Courant());
    }

    void GenereVariableProjet(const UstArbreValeur& stArbre) override;
    void GenereMembreStructure(const UstArbreValeur& stArbre) override;
    void GenereIndirection(const UstArbreValeur& stArbre) override;
    void GenereExtraction(const UstArbreValeur& stArbre) override;
    void GenereCaractereMax(const UstPosition& stPosition) override;
    void GenereDansListe(UstExpression& stNoeud, bool bParesseux) override;

    MotType nTypeChaine() const override;
    MotType nTypeCaractere() const override;

    void GenereTypeElement(const UstValeurTypee& stElement, const CListeAttributCommun* pAttributs) override;
    void GenereEnregistrementGlobale(CTStringView sNomSource, CTStringView sNomGenere) override;
    void GenereValeurInitialeMembre(CTStringView sNom, UstExpression& stValeur) override;

    void NoteClassesTableau() override;
    void NoteClassesTableauAssociatif() override;
    void NoteClassesType(const CTypeGen& type) override;
    void NoteClassesGenre(EGenreResultat eGenre) override;

private:
    CCheminsElements m_Chemins{m_Gen};
    CAccesProprietes m_Proprietes{m_Gen};
    CAppelsFonctions m_Appels{m_Gen};
};

}  // namespace vxjava
