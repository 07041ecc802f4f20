#include "translator/routines/method_writer.h"

#include "hostapi/code/code_host.h"
#include "hostapi/elements/control_kind.h"
#include "translator/hooks.h"
#include "translator/routines/constructor.h"
#include "translator/routines/frame.h"
#include "translator/routines/method_header.h"
#include "translator/routines/open_routine.h"
#include "translator/statements/exceptions.h"
#include "translator/statements/returns.h"
#include "translator/text/current_text.h"

namespace vxjava {
CGenereMethode::CGenereMethode(CGenereCodeSourceGen& gen, EProprietaire eProprietaire)
    : m_Gen(gen), m_Info(gen.Traitement()), m_eProprietaire(eProprietaire) {}

std::optional<stMethode> CGenereMethode::Genere() {
    if (m_Info.Hote().nLangage() == kLangageJava) return CopieCodeNatif();
    ReporteErreursEnAttente();
    const auto pCompile = m_Gen.Hote().pCompile(m_Info.Hote());
    if (!pCompile) return std::nullopt;
    return Traduit(*pCompile);
}

// A native procedure is a whole method. Any other native routine may be just a body, with or without its braces.
stMethode CGenereMethode::CopieCodeNatif() {
    CTexteCode code = m_Gen.NouveauTexte();
    for (const CTString& sLigne : m_Info.Hote().tabLignes()) {
        if (!m_Gen.CibleFichiers().bPrendLigneNative(sLigne)) code.Ligne(sLigne);
    }
    const bool bContientCode = code.bContientCode();
    if (eFamille(m_Info.nTypeTraitement()) == EFamilleTraitement::Procedure) return {code, bContientCode};

    const CEnteteMethode entete(m_Gen, std::nullopt);
    const auto nAccolade = code.nChercheLigneMarqueur(u"{");
    if (nAccolade && code.bContientCode({}, 0, *nAccolade)) return {code, bContientCode};

    const auto GenereMethode = [&] {
        CTexteCode& java = m_Gen.Texte();
        entete.GenereEntete();
        java.OuvreBloc();
        entete.GenereAppelSuper();
        java.AjouteBlocIndente(code, false);
        java.FermeBloc();
    };
    return {Capture(m_Gen, GenereMethode), bContientCode};
}

stMethode CGenereMethode::Traduit(const UstTraitementCompile& compile) {
    stMethode methode{m_Gen.NouveauTexte()};
    CTexteCode& java = methode.Texte;
    const CTexteCourant garde(m_Gen, java);
    CListeErreursGeneration& erreurs = m_Gen.Erreurs();

    if ((m_Info.Hote().stAutomatismes().nExecution & kExecutionAutomatique) != 0) {
        erreurs.SignaleNonDisponible(EErreurGeneration::ExecutionAutomatique, std::nullopt);
        erreurs.AjouteCommentaireErreur(java, m_Info.sEchangeJournal());
    }
    erreurs.AjouteCommentaireErreur(java, sJoint(compile.tabMessages, kFinLigne));

    // The body decides what the header returns and which locals precede it, so it is translated first.
    CEnteteMethode entete(m_Gen, compile.stEntete);
    const CCadreTraitement cadre(m_Gen, bContientEtiquette(compile.tabCorps));
    cadre.GenereEntree(entete.bEstGlobale());
    entete.DeclareParametres();
    const CTexteCode corps = Capture(m_Gen, [&] { methode.bContientCode = bGenereCorps(compile, cadre.bExiste()); });
    methode.bContientCode |= m_Info.m_TextePrologue.bContientCode();

    entete.GenereEntete();
    java.OuvreBloc();
    entete.GenereAppelSuper();
    java.AjouteBlocIndente(m_Info.m_TextePrologue);
    java.AjouteBlocIndente(m_Info.m_Variables.TermineVariablesLocales());
    java.AjouteBlocIndente(corps, true, false);
    cadre.GenereSortie();
    java.FermeBloc();
    entete.GenereSurcharges();
    return methode;
}

// The problems met outside any routine are shown in the first routine of the element that they concern.
void CGenereMethode::ReporteErreursEnAttente() {
    const TypeTraitement nType = m_Info.nTypeTraitement();
    const auto eGenreChamp = static_cast<EGenreChamp>(m_Info.nTypeChamp());
    if (nType == kDeclarationProjet) {
        m_Gen.Erreurs().ReporteErreursSansTraitement(kCategorieProjet);
    } else if (nType == kDeclarationClasse || (nType == kDeclarationsGlobales && eGenreChamp == EGenreChamp::Fenetre) ||
               (nType == kInitialisationChamp && eGenreChamp == EGenreChamp::FenetreInterne)) {
        m_Gen.Erreurs().ReporteErreursSansTraitement(~kCategorieProjet);
    }
}

// Writes what follows the local variables, one level in. Returns whether the routine put any code there.
bool CGenereMethode::bGenereCorps(const UstTraitementCompile& compile, bool bAvecCadre) {
    CTexteCode& java = m_Gen.Texte();
    java.DecaleIndentation(1);
    if (bAvecCadre) {
        java.Ligne();
        java.Ligne(u"try");
        java.OuvreBloc();
    }
    const std::size_t nDebut = java.nLongueur();
    if (m_Info.bEstConstructeur()) GenereConstructions(m_Gen, compile.tabConstructions);
    const stChemin chemin = GenereInstructions(compile, m_Info.Hote());

    CTexteCode action = Capture(m_Gen, [&] { m_Gen.CibleTraitements().GenereActionPredefinie(); });
    if (chemin.bTermine && !action.bEstVide()) action.CommenteTexte();
    if (!action.bEstVide()) java.AjouteBlocIndente(action);
    const bool bContientCode = java.bContientCode({}, nDebut);

    TermineCorps(compile, chemin);
    if (bAvecCadre) java.FermeBloc();
    return bContientCode;
}

stChemin CGenereMethode::GenereInstructions(const UstTraitementCompile& compile, const ITraitementHote& traitement) {
    return CGenereExceptions(m_Gen).GenereCorpsAvecEtiquettes(compile.tabCorps, [&] { GenereAncetres(traitement); });
}

// Settles what a procedure returns, and makes sure that it does so on the last path too.
void CGenereMethode::TermineCorps(const UstTraitementCompile& compile, stChemin chemin) {
    const bool bRenvoie = m_Info.m_Flux.m_bRenvoyerVu;
    if (m_Info.m_eGenreRetour == EGenreRetour::SelonLeCode) {
        m_Info.m_eGenreRetour = bRenvoie ? EGenreRetour::Valeur : EGenreRetour::Aucun;
    }
    if (m_Info.m_eGenreRetour != EGenreRetour::Valeur) return;

    if (!bRenvoie && compile.stEntete && compile.stEntete->pTypeRetour) {
        m_Gen.Erreurs().Signale(EErreurGeneration::SansValeurDeRetour, compile.stEntete->stPosition,
                                {CValeurAffichee::Texte(m_Info.sNom()), CTexteDuModule(m_Gen.pszNomCible())});
    }
    m_Gen.Erreurs().AjouteCommentaireErreur(m_Gen.Texte(), m_Info.sEchangeJournal());
    if (!chemin.bTermine) m_Gen.Texte().Ligne(sRetourSansValeur(m_Info));
}

// A window's events and every declaration code run their ancestors unasked; the others only where they say so.
bool CGenereMethode::bAppelleAncetres() const {
    const TypeTraitement nType = m_Info.nTypeTraitement();
    return m_eProprietaire == EProprietaire::Fenetre ||
           (nNumeroTraitement(nType) == 0 && eFamille(nType) != EFamilleTraitement::Procedure);
}

void CGenereMethode::GenereAncetres(const ITraitementHote& traitement) {
    if (!bAppelleAncetres()) return;
    const int nNumero = nNumeroTraitement(m_Info.nTypeTraitement());
    if (nNumero == nNumeroTraitement(kDeclarationsGlobales)) {
        for (ITraitementHote* pAncetre : traitement.tabAncetres()) GenereDeclarationsAncetre(*pAncetre);
    } else if (nNumero != nNumeroTraitement(kFermetureFenetre)) {
        for (const CTString& sAncetre : m_Info.tabAncetres()) GenereAppelAncetre(m_Gen, sAncetre);
    }
}

// The variables that an ancestor declares belong to this element, so its code is translated in place.
void CGenereMethode::GenereDeclarationsAncetre(ITraitementHote& ancetre) {
    const CContexteElement contexte(m_Gen, m_Info, ancetre);
    const auto pCompile = contexte.bEstActif() ? m_Gen.Hote().pCompile(ancetre) : nullptr;
    if (!pCompile) {
        m_Gen.Erreurs().GenereAppelErreurGeneration(
            m_Info.m_TextePrologue,
            m_Gen.Erreurs().sMessage(EErreurGeneration::CodeDesactive, {CValeurAffichee::Texte(ancetre.sNom())}));
        return;
    }
    stChemin chemin;
    const CTexteCode code = Capture(m_Gen, [&] {
        m_Gen.Texte().DecaleIndentation(1);
        chemin = GenereInstructions(*pCompile, ancetre);
    });
    m_Info.m_Flux = {};

    // An ancestor that returns would make javac reject the code after it.
    CTexteCode& java = m_Gen.Texte();
    if (chemin.bTermine) java.OuvreBloc(u"if(true) {");
    java.AjouteBlocIndente(code, true, false);
    if (chemin.bTermine) java.FermeBloc();
}

}  // namespace vxjava
