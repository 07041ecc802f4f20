// Writes the body of a query's class: Java that rebuilds the query's tree with the framework's objects. Each node
// becomes a variable of the method initArbre, and the name of that variable stands for the node.
#pragma once

#include <unordered_set>

#include "hostapi/queries.h"
#include "translator/text/code_text.h"

namespace vxjava {

class CExportRequeteJava final : public IExportRequete {
public:
    CExportRequeteJava(const IRequeteHote& requete, CTexteCode& java) : m_Requete(requete), m_Java(java) {}

    bool bOperateurSupporte(int nOperateur) const override;
    void Debute() override;
    void Termine(const TNoeud& racine) override;
    // The class still compiles, and throws the message when the query is used.
    void Refuse(CTStringView sMessage) override;

    TNoeud Litteral(const CAny& valeur) override;
    TNoeud Parametre(CTStringView sNom) override;
    TNoeud Rubrique(CTStringView sNom, CTStringView sAlias, CTStringView sFichier, CTStringView sAliasFichier) override;
    TNoeud Fichier(CTStringView sNom, CTStringView sAlias) override;

    TNoeud Expression(int nOperateur, std::optional<CTStringView> sTexte, CTStringView sSecondTexte) override;
    TNoeud Agregat(int nOperateur, CTStringView sTexte, CTStringView sSecondTexte, int nSelection) override;
    void AjouteOperande(const TNoeud& expression, int nOperateur, const TNoeud& operande, int nGenre) override;
    void OptionsLike(const TNoeud& expression, const stOptionsLike& options) override;
    void OptionBetween(const TNoeud& expression, bool bNegation) override;
    void OptionsIn(const TNoeud& expression, int nExpressions, bool bNegation) override;
    void OptionNull(const TNoeud& expression, bool bNegation) override;
    void OptionMatchAgainst(const TNoeud& expression, bool bTous) override;

    TNoeud Select(int nType) override;
    TNoeud From() override;
    TNoeud Jointure(int nType) override;
    TNoeud Where(const TNoeud& condition) override;
    TNoeud GroupBy() override;
    TNoeud Having(const TNoeud& condition) override;
    TNoeud OrderBy() override;
    TNoeud Limit(int nType, int nEnregistrements, int nDecalage) override;
    TNoeud Set() override;

    void AjouteElement(const TNoeud& parent, const TNoeud& element) override;
    void FixeAlias(const TNoeud& noeud, CTStringView sAlias) override;
    void FixePartiesJointure(const TNoeud& jointure, const TNoeud& gauche, bool bGauche, const TNoeud& droite,
                             bool bDroite) override;
    void FixeConditionJointure(const TNoeud& jointure, const TNoeud& condition) override;
    void AjouteTri(const TNoeud& orderBy, const TNoeud& rubrique, int nSens, int nIndice) override;

    TNoeud Requete(ETypeRequete eType) override;
    void AjouteClause(const TNoeud& requete, const TNoeud& clause) override;
    void AjouteUnion(const TNoeud& requete, const TNoeud& autre, bool bTout) override;
    void SousRequete(const TNoeud& requete, int nType, const TNoeud& operande, CTStringView sOperateur) override;

private:
    struct stFichier {
        CTString sNom;
        CTString sAlias;
    };

    // Takes the name, or the first of "name_1", "name_2"... that is free.
    TNoeud NomVariableRequete(CTStringView sNom);
    TNoeud Declare(CTStringView sClasse, CTStringView sNom, CTStringView sArguments = {});
    void AjouteOption(const TNoeud& noeud, CTStringView sOption, int nValeur);
    void FermeArbre(CTStringView sDerniereInstruction);
    void GenereMethodeFichiers(CTStringView sMethode, CTString stFichier::*pTexte);

    const IRequeteHote& m_Requete;
    CTexteCode& m_Java;
    std::vector<stFichier> m_tabFichiers;  // one for each alias
    std::unordered_set<CTString> m_Variables;
    // Which ends of the pattern of the current LIKE hold a wildcard. The framework takes the pattern without them.
    bool m_bJokerAuDebut = false;
    bool m_bJokerALaFin = false;
};

}  // namespace vxjava
