#include "translator/routines/method_header.h"

#include <algorithm>

#include "hostapi/elements/control_kind.h"
#include "translator/declarations/declarations.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/operands.h"
#include "translator/expressions/target_hooks.h"
#include "translator/hooks.h"
#include "translator/names/name_formatter.h"
#include "translator/statements/returns.h"
#include "translator/text/current_text.h"
#include "translator/types/inference.h"

namespace vxjava {
namespace {

struct stParametreDeclare {
    CTString sNom;
    UstValeurTypee stType;
    PTypeGen pType;
};

stParametreDeclare stDeclare(CGenereCodeSourceGen& gen, const UstParametre& parametre, EPlacementVariable ePlacement) {
    stTypeDeclare stType;
    if (parametre.pType) stType = gen.Types().stTypeExpressionLocale(parametre.pType, parametre.sNom);
    const CTString sNom = CFormatNameGen::FormateNomVariable(parametre.sNom);
    const UstDeclarationLocale stDeclaration{parametre.sNom, stType.stType, parametre.stPosition,
                                             stType.Attributs.value_or(CListeAttributCommun())};
    return {sNom, stType.stType, gen.Declarations().pDeclareVariable(stDeclaration, sNom, ePlacement)};
}

void GenereVerification(CGenereCodeSourceGen& gen, const stParametreDeclare& stDeclare, int nIndice, bool bParValeur) {
    gen.CibleTraitements().GenereParametre({stDeclare.sNom, nIndice, stDeclare.stType, *stDeclare.pType, bParValeur});
}

}  // namespace

CEnteteMethode::CEnteteMethode(CGenereCodeSourceGen& gen, const std::optional<UstEnteteTraitement>& stEntete)
    : m_Gen(gen), m_Info(gen.Traitement()), m_pEntete(stEntete ? &*stEntete : nullptr) {
    if (m_pEntete) m_tabDeclares = m_pEntete->tabParametres;
    m_Info.m_sNomMethode = sNomMethode();
    m_Info.m_eGenreRetour = eGenreRetour();
}

CTString CEnteteMethode::sNomMethode() const {
    const TypeTraitement nType = m_Info.nTypeTraitement();
    if (nType == kDeclarationsGlobales) return u"declarerGlobale";
    if (m_Info.bEstCodeInit()) return nType == kDeclarationProjet ? u"initProjet" : u"init";
    if (m_Info.bEstCodeFermeture()) return u"term";
    // The framework only calls back an event that names the procedure to call, which takes its parameters.
    if (m_Info.bEstEvenement() && m_tabDeclares.empty() && m_Gen.CibleTraitements().sEnregistrementCallback(nType)) {
        return {};
    }
    if (m_Info.bEstEvenement() || eFamille(nType) == EFamilleTraitement::Projet) return m_Info.sMethodeEvenement();
    if (m_Info.bEstConstructeur()) return m_Gen.Noms().FormateNomClasse(m_Info.sNomObjet(), EGenreElement::Classe);
    if (m_Info.bEstDestructeur()) return u"destructeur";
    return CFormatNameGen::FormateNomTraitement(m_Info.sNom());
}

EGenreRetour CEnteteMethode::eGenreRetour() const {
    if (m_Info.bEstEvenement()) {
        return m_Gen.CibleTraitements().bEvenementRenvoieValeur(m_Info) ? EGenreRetour::Valeur : EGenreRetour::Aucun;
    }
    if (eFamille(m_Info.nTypeTraitement()) != EFamilleTraitement::Procedure || m_Info.bEstConstructeur() ||
        m_Info.bEstDestructeur()) {
        return EGenreRetour::Aucun;
    }
    return m_pEntete && m_pEntete->pTypeRetour ? EGenreRetour::Valeur : EGenreRetour::SelonLeCode;
}

CTString CEnteteMethode::sPrefixe() const {
    if (m_Info.bEstConstructeur()) return u"public ";
    if (m_Info.bEstDestructeur()) return CTString(m_Gen.CibleTraitements().pszPrefixeMethode());
    return Formate(u"{0}public {1} ", m_Info.bEstStatique() ? u"static " : u"",
                   m_Info.m_eGenreRetour == EGenreRetour::Valeur ? u"VXObjet" : u"void");
}

// Of the modifiers that exclude each other, the first one counts.
bool CEnteteMethode::bEstGlobale() const {
    using enum EModificateur;
    if (!m_pEntete) return false;
    const auto& tabModificateurs = m_pEntete->tabModificateurs;
    const auto it = std::ranges::find_first_of(tabModificateurs, std::array{Global, Local, Virtuel});
    return it != tabModificateurs.end() && *it == Global;
}

bool CEnteteMethode::bRecoitParametresFenetre() const {
    const auto eGenreChamp = static_cast<EGenreChamp>(m_Info.nTypeChamp());
    return m_Info.nTypeTraitement() == kDeclarationsGlobales &&
           (eGenreChamp == EGenreChamp::Fenetre || eGenreChamp == EGenreChamp::FenetreInterne);
}

bool CEnteteMethode::bAccepteParametres() const {
    const TypeTraitement nType = m_Info.nTypeTraitement();
    return eFamille(nType) == EFamilleTraitement::Procedure || bRecoitParametresFenetre() ||
           m_Gen.CibleTraitements().sEnregistrementCallback(nType);
}

void CEnteteMethode::DeclareParametres() {
    if (!m_pEntete) return;
    CTexteCode& java = m_Info.m_TextePrologue;
    const CTexteCourant garde(m_Gen, java);
    if (m_pEntete->bParametresAdditionnels) {
        m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::ParametresAdditionnels, m_pEntete->stPosition,
                                             EDiffusion::Hote);
    }
    if (m_tabDeclares.empty()) return;
    if (!bAccepteParametres()) return RefuseParametres();

    const bool bFenetre = bRecoitParametresFenetre();
    if (bFenetre) {
        java.Ligne(u"super.declarerGlobale(VX_tabParam);");
        java.Ligne(u"int VX_ntabParamLen = 0;");
        java.Ligne(u"if(VX_tabParam!=null) VX_ntabParamLen = VX_tabParam.length;");
        java.Ligne();
    }
    for (int nIndice = 0; const UstParametre& parametre : m_tabDeclares) {
        bFenetre ? DeclareParametreFenetre(parametre, nIndice++) : DeclareParametre(parametre, nIndice++);
    }
    m_Gen.Erreurs().AjouteCommentaireErreur(java, m_Info.sEchangeJournal());
}

// The names are still declared, so that the body compiles.
void CEnteteMethode::RefuseParametres() {
    m_Gen.Erreurs().Signale(EErreurGeneration::PrototypeInterdit, m_pEntete->stPosition);
    for (const UstParametre& parametre : m_tabDeclares) stDeclare(m_Gen, parametre, EPlacementVariable::Courant);
    m_Gen.Erreurs().GenereAppelErreurGeneration(m_Gen.Texte(), m_Info.sEchangeJournal());
}

void CEnteteMethode::DeclareParametre(const UstParametre& parametre, int nIndice) {
    const stParametreDeclare declare = stDeclare(m_Gen, parametre, EPlacementVariable::SansHissage);
    GenereVerification(m_Gen, declare, nIndice, parametre.bParValeur);

    stParametre& ajoute = m_tabParametres.emplace_back(stParametre{declare.sNom});
    ajoute.sType = bEstCodeObjetExterne(declare.pType->nCode()) ? declare.pType->sNomClasse() : u"VXObjet";
    if (parametre.pDefaut) {
        CTString sJournal = m_Info.sEchangeJournal();
        ajoute.sDefaut = m_Gen.Operandes().sOperande(parametre.pDefaut, EGenreResultat::Objet);
        ajoute.sErreurDefaut = m_Info.sEchangeJournal(std::move(sJournal));
    }
}

// A window receives its parameters in an array, and keeps them as global variables.
void CEnteteMethode::DeclareParametreFenetre(const UstParametre& parametre, int nIndice) {
    CTexteCode& java = m_Gen.Texte();
    const stParametreDeclare declare = stDeclare(m_Gen, parametre, EPlacementVariable::Courant);
    m_Gen.Commentaire(u"// Traitement du paramètre n°{0}", nIndice + 1);
    java.Ligne(u"if({0}<VX_ntabParamLen) ", nIndice);
    java.OuvreBloc();
    java.Ligne(u"{0} = VX_tabParam[{1}];", declare.sNom, nIndice);
    GenereVerification(m_Gen, declare, nIndice, parametre.bParValeur);
    java.FermeBloc();

    CTString sJournal = m_Info.sEchangeJournal();
    const CTString sDefaut =
        parametre.pDefaut ? m_Gen.Operandes().sOperande(parametre.pDefaut, EGenreResultat::Objet) : u"";
    if (!parametre.pDefaut || m_Info.bEnErreur()) {
        java.Ligne(u"else { {0} = null; erreurPassageParametreFenetre(VX_ntabParamLen, {1}); }", declare.sNom,
                   nIndice + 1);
    } else {
        java.Ligne(u"else { {0} = {1}; }", declare.sNom, sDefaut);
    }
    m_Gen.Erreurs().AjouteCommentaireErreur(java, m_Info.sEchangeJournal(std::move(sJournal)));
    m_Gen.CibleExpressions().GenereEnregistrementGlobale(parametre.sNom, declare.sNom);
}

void CEnteteMethode::GenereEntete() const {
    CTexteCode& java = m_Gen.Texte();
    if (bRecoitParametresFenetre()) return java.Ligne(u"public void declarerGlobale(VXObjet[] VX_tabParam)");

    // The framework only knows the method without parameters, which tells it the name of the real one.
    const auto sEnregistrement = m_Gen.CibleTraitements().sEnregistrementCallback(m_Info.nTypeTraitement());
    if (sEnregistrement && !m_tabParametres.empty() && !m_Info.m_sNomMethode.empty()) {
        const CTString sEvenement = m_Info.m_sNomMethode;
        m_Info.m_sNomMethode = CFormatNameGen::FormateNomTraitement(sEvenement);
        java.Ligne(u"public void {0}(){{1}({2});}", sEvenement, *sEnregistrement,
                   ChaineLitteraleJava(m_Info.m_sNomMethode));
    }
    CTStringArray tabDeclarations;
    for (const stParametre& parametre : m_tabParametres) {
        tabDeclarations.push_back(Formate(u" {0} {1} ", parametre.sType, parametre.sNom));
    }
    java.Ligne(u"{0}{1}({2})", sPrefixe(), m_Info.m_sNomMethode, sJoint(tabDeclarations, u","));
}

void CEnteteMethode::GenereAppelSuper() const {
    const TypeTraitement nType = m_Info.nTypeTraitement();
    const bool bEvenementProjet =
        eFamille(nType) == EFamilleTraitement::Projet && !m_Info.bEstCodeInit() && !m_Info.bEstCodeFermeture();
    const bool bInitFenetreInterne =
        nType == kInitialisationChamp && static_cast<EGenreChamp>(m_Info.nTypeChamp()) == EGenreChamp::FenetreInterne;
    const bool bToujours = nType == kFinInitialisation || nType == kSelectionMenu;
    if ((bEvenementProjet || bInitFenetreInterne || bToujours) && !m_Info.bEstAncetre() &&
        m_Info.Hote().bAppelleMethodeDeBase()) {
        m_Gen.Texte().Ligne(u"super.{0}();", m_Info.m_sNomMethode);
    }
}

void CEnteteMethode::GenereSurcharges() const {
    std::size_t nObligatoires = m_tabParametres.size();
    while (nObligatoires > 0 && m_tabParametres[nObligatoires - 1].sDefaut) --nObligatoires;
    for (std::size_t n = nObligatoires; n < m_tabParametres.size(); ++n) GenereSurcharge(n);
}

void CEnteteMethode::GenereSurcharge(std::size_t nParametres) const {
    CTStringArray tabDeclarations;
    CTStringArray tabArguments;
    CTString sErreurs;
    for (const stParametre& parametre : m_tabParametres) {
        if (tabArguments.size() < nParametres) {
            tabDeclarations.push_back(Formate(u"{0} {1}", parametre.sType, parametre.sNom));
            tabArguments.push_back(parametre.sNom);
        } else {
            tabArguments.push_back(*parametre.sDefaut);
            sErreurs += parametre.sErreurDefaut;
        }
    }

    CTexteCode& java = m_Gen.Texte();
    const bool bValeur = m_Info.m_eGenreRetour == EGenreRetour::Valeur;
    java.Ligne(u"{0}{1}({2})", sPrefixe(), m_Info.m_sNomMethode, sJoint(tabDeclarations, u", "));
    java.OuvreBloc();
    if (sErreurs.empty()) {
        java.Ligne(u"{0}{1}({2});", bValeur ? u"return " : u"",
                   m_Info.bEstConstructeur() ? u"this" : m_Info.m_sNomMethode, sJoint(tabArguments, u", "));
    } else {
        m_Gen.Erreurs().GenereAppelErreurGeneration(java, sErreurs);
        if (bValeur) java.Ligne(sRetourSansValeur(m_Info));
    }
    java.FermeBloc();
}

}  // namespace vxjava
