/*
 * Writes the Java that surrounds the body of a routine. The role of the routine, worked out from
 * its kind and its element, selects the framework calls made on entry and on exit; the reactions
 * chosen for errors and exceptions select the catch clauses. GenereEntree fills the prologue,
 * while GenereSortie completes a try block in the current text. Both rely on the same role, so
 * that an entry call is matched by its exit call in the finally clause. The caller has to open the
 * try block exactly when bExiste says so.
 */
#include "translator/routines/frame.h"

#include <optional>

#include "translator/expressions/literals.h"
#include "translator/generator.h"
#include "translator/hooks.h"
#include "translator/statements/returns.h"

namespace vxjava {
namespace {

// The reaction is the low 16 bits of the mode: 0x00010003 gives reaction 3, whatever the bits
// above hold.
EReaction eReaction(std::uint32_t nMode) {
    return static_cast<EReaction>(nMode & 0xFFFF);
}

// Only these few constants are recognised, compared as whole texts without regard to case: "vrai"
// gives a true VXBooleen, while "12" matches nothing and gives a VXVoid.
CTStringView sValeurRenvoyee(CTStringView sTexte) {
    constexpr std::pair<CTStringView, CTStringView> kValeurs[] = {
        {u"FAUX", u" new VXBooleen(false) "}, {u"FALSE", u" new VXBooleen(false) "},
        {u"VRAI", u" new VXBooleen(true) "},  {u"TRUE", u" new VXBooleen(true) "},
        {u"null", u" VXObjet.NULL  "},        {u"\"\"", u" new VXChaineU() "},
        {u"-1", u" new VXEntier(-1) "},       {u"0", u" new VXEntier(0) "},
    };
    for (const auto& [sZelkan, sJava] : kValeurs) {
        if (bEgalSansCasse(sTexte, sZelkan)) return sJava;
    }
    return u" new VXVoid() ";
}

// The framework's number for the reaction, and its argument.
std::optional<CTString> sArgumentsGestionAuto(const UstAutomatismes& stAutomatismes) {
    using enum EReaction;
    // The number is 6 when the error is also propagated, 5 when it is not. RenvoieValeur with "-1"
    // and no kPropageErreur thus gives 5 and a VXEntier of -1; RenvoieEtPropage gives 6 whatever
    // the flag says.
    const int nSortie = (stAutomatismes.nSiErreur & kPropageErreur) != 0 ? 6 : 5;
    const CTStringView sValeur = sValeurRenvoyee(stAutomatismes.sValeurSiErreur);
    switch (eReaction(stAutomatismes.nSiErreur)) {
        case Ignore: return u"0, null";
        case ExecuteProcedure: return u"1, " + ChaineLitteraleJava(stAutomatismes.sProcedureSiErreur);
        case AfficheMessage: return u"2, null";
        case ProposeAnnulation: return u"3, null";
        case ProposeNouvelEssai: return u"4, null";
        case QuitteTraitement:
        case QuitteAvecMessage: return Formate(u"{0}, null", nSortie);
        case RenvoieValeur: return Formate(u"{0}, {1}", nSortie, sValeur);
        case RenvoieEtPropage: return Formate(u"6, {0}", sValeur);
    }
    // A mode outside the enumeration ends here, and GenereGestionAutoErreur then writes no call.
    return std::nullopt;
}

}  // namespace

// m_stAutomatismes is read through m_Info, so m_Info must stay declared before it in the class:
// members are initialised in the order of their declaration.
CCadreTraitement::CCadreTraitement(CGenereCodeSourceGen& gen, bool bAvecEtiquettes)
    : m_Gen(gen),
      m_Info(gen.Traitement()),
      m_stAutomatismes(m_Info.Hote().stAutomatismes()),
      m_bAvecEtiquettes(bAvecEtiquettes) {}

CCadreTraitement::ERole CCadreTraitement::eRole() const {
    // These tests come first because such code can belong to a class or a window, which would
    // otherwise give it a role and the calls that go with it.
    if (m_Info.bEstCodeInit() || m_Info.bEstCodeFermeture() || m_Info.bEstDestructeur()) return ERole::Aucun;
    const TypeTraitement nType = m_Info.nTypeTraitement();
    switch (m_Info.eGenreElement()) {
        case EGenreElement::Collection: return ERole::ProcedureGlobale;
        case EGenreElement::Classe: return m_Info.bEstConstructeur() ? ERole::Constructeur : ERole::Methode;
        case EGenreElement::Fenetre:
        case EGenreElement::FenetreInterne:
            // Closing code has this role only when there are ancestors to call; without them it
            // goes through the same test as a Superchamp, where only kProcedure gives a role.
            if (nNumeroTraitement(nType) == kFermetureFenetre && !m_Info.tabAncetres().empty()) {
                return ERole::FermetureAvecAncetres;
            }
            [[fallthrough]];
        case EGenreElement::Superchamp: return nType == kProcedure ? ERole::ProcedureLocale : ERole::Aucun;
        default: return ERole::Aucun;
    }
}

bool CCadreTraitement::bIntercepteErreurs() const {
    using enum EReaction;
    const EReaction e = eReaction(m_stAutomatismes.nSiErreur);
    // These are the reactions that leave the routine, the same ones that sArgumentsGestionAuto
    // numbers 5 or 6. The others need no catch clause here.
    return e == QuitteTraitement || e == QuitteAvecMessage || e == RenvoieValeur || e == RenvoieEtPropage;
}

bool CCadreTraitement::bIntercepteExceptions() const {
    return eReaction(m_stAutomatismes.nSiException) == EReaction::ExecuteProcedure;
}

bool CCadreTraitement::bExiste() const {
    return eRole() != ERole::Aucun || m_bAvecEtiquettes || bIntercepteErreurs() || bIntercepteExceptions();
}

void CCadreTraitement::GenereEntree(bool bMethodeGlobale) const {
    CTexteCode& java = m_Info.m_TextePrologue;
    const CTString sNom = ChaineLitteraleJava(m_Info.sNom());
    switch (eRole()) {
        case ERole::ProcedureLocale: java.Appel(u"initExecProcLocale", sNom); break;
        case ERole::ProcedureGlobale: java.Appel(u"initExecProcGlobale", sNom); break;
        case ERole::Constructeur: java.Ajoute(u"initExecConstructeurClasse();"); break;
        case ERole::Methode:
            // A static method also hands over the name of its class. On exit both forms share
            // finExecMethodeClasse, since they have the same role.
            if (bMethodeGlobale || m_Info.bEstStatique()) {
                java.Appel(u"initExecMethodeStatiqueClasse", sNom, ChaineLitteraleJava(m_Info.sNomObjet()));
            } else {
                java.Appel(u"initExecMethodeClasse", sNom);
            }
            break;
        default: break;
    }
    // This does not depend on bExiste: the reaction Ignore writes its "0, null" call even when the
    // routine needs no try block.
    if (m_Info.nTypeTraitement() != kDeclarationsGlobales) GenereGestionAutoErreur();
}

void CCadreTraitement::GenereGestionAutoErreur() const {
    if (const auto sArguments = sArgumentsGestionAuto(m_stAutomatismes)) {
        m_Info.m_TextePrologue.Appel(u"VXAppelContexte.getContexte().activerGestionAutoErreurNonFatale", *sArguments);
        m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::AppelContexte);
    }
}

void CCadreTraitement::GenereSortie() const {
    // Must agree with the caller's decision to open a try block: a catch or finally clause without
    // one is not valid Java.
    if (!bExiste()) return;
    CTexteCode& java = m_Gen.Texte();
    const bool bValeur = m_Info.m_eGenreRetour == EGenreRetour::Valeur;
    if (bIntercepteErreurs()) {
        java.Ligne(u"catch(VXErreurNonFatale e)");
        java.OuvreBloc();
        java.Ligne(CTStringView(bValeur ? u"return e.getValeurRetour();" : u"return;"));
        java.FermeBloc();
        m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::ErreurNonFatale);
    }
    if (bIntercepteExceptions()) {
        java.Ligne(u"catch(VXException e)");
        java.Ligne(u"{");
        java.Appel(u"e.executerProcedureZK", ChaineLitteraleJava(m_stAutomatismes.sProcedureSiException));
        // The handler gives no value back, and javac refuses a method with a result whose catch block can end
        // without a return: the routine then answers no value.
        if (bValeur) java.Ligne(sRetourSansValeur(m_Info));
        java.Ligne(u"}");
        m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Exception);
    }
    // Written even when it has nothing to call, because Java refuses a try block with neither
    // catch nor finally. A routine framed only for its labels gets an empty one.
    GenereFinally();
}

void CCadreTraitement::GenereFinally() const {
    CTexteCode& java = m_Gen.Texte();
    java.Ligne(u"finally");
    const ERole e = eRole();
    // In a finally clause the exit call also runs when the body returns early, throws, or leaves
    // through one of the catch clauses above.
    if (e == ERole::Methode || e == ERole::Constructeur) {
        java.OuvreBloc(
            CTStringView(e == ERole::Methode ? u"{finExecMethodeClasse();" : u"{finExecConstructeurClasse();"));
        java.FermeBloc();
        return;
    }
    java.Ligne(u"{");
    if (e == ERole::ProcedureLocale) java.Ligne(u"finExecProcLocale();");
    if (e == ERole::ProcedureGlobale) java.Ligne(u"finExecProcGlobale();");
    if (e == ERole::FermetureAvecAncetres) {
        java.Ligne(u"// Générer les appels aux ancêtres");
        const std::vector<CTString>& tabAncetres = m_Info.tabAncetres();
        // Ancestors are called from last to first: for A then B in the list, B is called before A.
        for (auto it = tabAncetres.rbegin(); it != tabAncetres.rend(); ++it) GenereAppelAncetre(m_Gen, *it);
    }
    java.Ligne(u"}");
}

void GenereAppelAncetre(CGenereCodeSourceGen& gen, CTStringView sMethode) {
    gen.Texte().Ligne();
    gen.Commentaire(u"// Appel des pCodes ancêtres");
    gen.Texte().Appel(sMethode);
}

}  // namespace vxjava
