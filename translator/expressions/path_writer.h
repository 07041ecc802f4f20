// One walk over the records of a path. The current text must be empty at the start: it then holds the path so far and
// nothing else, so a record can continue it with ".", wrap it in a cast, or replace it.
#pragma once

#include "translator/expressions/values.h"
#include "translator/hooks.h"

namespace vxjava {

class CGenereChemin : CEcrivainExpression {
public:
    CGenereChemin(CGenereCodeSourceGen& gen, UstArbreValeur& stArbre, EEtendueValeur eEtendue,
                  stOptionsOperande stOptions)
        : CEcrivainExpression(gen), m_stArbre(stArbre), m_eEtendue(eEtendue), m_stOptions(stOptions) {}

    void Genere();

private:
    const UstNoeudValeur& Noeud() const { return m_stArbre.Courant(); }

    void GenereNoeud();
    // Writes the record's name as the identifier that ajouteNom makes of it.
    void GenereVariable(void (*ajouteNom)(CTString& sTexte, CTStringView sNom));
    void GenereVariableGlobale();
    void GenereVariableAutreFenetre(CTStringView sProprietaire);
    void GenereIndices();
    void GenereMembreParNom();
    void GenereElementParNom();
    void GenereConstante();
    void GenereNomClasse();
    void GenereClasseDeBase();
    void GenereInstanceType();
    void GenereProprieteDeValeur();
    void GenereRubrique();
    void GenereRubriqueIndicee();

    // Each writes an expression that gives a framework object.
    void EcritObjet(CTStringView sTexte);
    void EcritObjet(CTStringView sTexte, EClasseUtilisee eClasse);
    void EcritObjetAffectable(CTStringView sTexte);

    std::shared_ptr<const IDescriptionValeur> pDescriptionPrecedente() const;
    bool bRefuseComposant();
    void RefuseNoeud();

    UstArbreValeur& m_stArbre;
    EEtendueValeur m_eEtendue;
    stOptionsOperande m_stOptions;
    bool m_bArrete = false;
    // What the latest ElementParNom record found.
    std::shared_ptr<const IDescriptionValeur> m_pDescriptionElement;
};

}  // namespace vxjava
