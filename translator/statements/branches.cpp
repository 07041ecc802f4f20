/*
 * Writes the choices between blocks as chains of Java ifs, and works out from the paths of the
 * blocks whether the statement after the choice can be reached. For SI and SELON that result is
 * left in the routine's CFluxControle for the next statement. A SELON also opens a construct
 * there, so that the jumps written inside its cases are recorded and tell, once it is closed,
 * whether a loop has to surround them. Sections are picked during generation by the target's mode,
 * with no test in the Java code.
 */
#include "translator/statements/branches.h"

#include <algorithm>

#include "support/overloaded.h"
#include "translator/expressions/operators.h"
#include "translator/routines/routine_info.h"
#include "translator/statements/case_record.h"
#include "translator/statements/statement_writer.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

// What no alternative has contradicted yet.
constexpr stChemin kTousTermines{.bTermine = true, .bRenvoie = true};

UstCasSelon stCasSelon(const UstCasValeur& cas) {
    using enum EOperateurCas;
    constexpr std::pair<EOperateurCas, EGenreCas> kGenres[] = {
        {EgalSouple, EGenreCas::EgalSouple},
        {EgalTresSouple, EGenreCas::EgalTresSouple},
        {CommencePar, EGenreCas::CommencePar},
        {Different, EGenreCas::Different},
        {InferieurOuEgal, EGenreCas::InferieurOuEgal},
        {SuperieurOuEgal, EGenreCas::SuperieurOuEgal},
        {Inferieur, EGenreCas::Inferieur},
        {Superieur, EGenreCas::Superieur},
        {CommenceParSouple, EGenreCas::CommenceParSouple},
        {CommenceParTresSouple, EGenreCas::CommenceParTresSouple},
    };
    // An operator missing from the table ends up as Egal.
    for (const auto& [eOperateur, eGenre] : kGenres) {
        if (eOperateur == cas.eOperateur) return {eGenre, cas.pValeur};
    }
    return {EGenreCas::Egal, cas.pValeur};
}

UstCasSelon stCasSelon(const UstCasIntervalle& cas) {
    using enum EGenreCas;
    // An interval with one bound becomes a plain comparison with that bound in pValeur1: an
    // inclusive minimum of 5 and no maximum gives SuperieurOuEgal 5. With both bounds, 1 included
    // to 10 excluded gives EntreMinInclus.
    if (!cas.pMax) return {cas.bMinInclus ? SuperieurOuEgal : Superieur, cas.pMin};
    if (!cas.pMin) return {cas.bMaxInclus ? InferieurOuEgal : Inferieur, cas.pMax};
    if (cas.bMinInclus) return {cas.bMaxInclus ? EntreBornesIncluses : EntreMinInclus, cas.pMin, cas.pMax};
    return {cas.bMaxInclus ? EntreMaxInclus : EntreBornesExclues, cas.pMin, cas.pMax};
}

// Whether a SORTIR leaves the SELON that holds these statements. One in an inner SELON leaves that one.
bool bSortDuSelon(const UstListeInstructions& tabInstructions, int nProfondeur = 0) {
    if (nProfondeur > kProfondeurMaxBlocs) return false;
    const auto bDans = [&](const UstListeInstructions& tabCorps) { return bSortDuSelon(tabCorps, nProfondeur + 1); };
    const auto bDansCorps = [&](const auto& partie) { return bDans(partie.tabCorps); };
    const Surcharges bSort{
        [](const UstInstructionSimple& s) { return s.eCode == ECodeInstruction::SortirSelon; },
        [&](const UstSi& s) {
            return std::ranges::any_of(s.tabBranches, bDansCorps) || (s.tabSinon && bDans(*s.tabSinon));
        },
        [&](const UstSections& s) { return std::ranges::any_of(s.tabSections, bDansCorps); },
        [&](const UstBlocException& s) {
            return (s.tabProtege && bDans(*s.tabProtege)) || bDans(s.tabSiException) || bDans(s.tabSinon);
        },
        [&](const auto& s) {
            // Any other statement with a body is searched too. An inner SELON keeps its bodies in
            // tabCas and tabAutreCas, so it answers false and its own SORTIR is not counted.
            if constexpr (requires { s.tabCorps; }) return bDansCorps(s);
            return false;
        },
    };
    return std::ranges::any_of(tabInstructions, [&](const UstInstruction& i) { return std::visit(bSort, i.Detail); });
}

bool bSortDuSelon(const UstSelon& selon) {
    return std::ranges::any_of(selon.tabCas, [](const UstSelon::UstCas& cas) { return bSortDuSelon(cas.tabCorps); }) ||
           (selon.tabAutreCas && bSortDuSelon(*selon.tabAutreCas));
}

}  // namespace

void CGenereBranchements::GenereSi(const UstSi& si) {
    const CModifiePorteeVariableLocale portee(m_Gen);
    CTexteCode& java = m_Gen.Texte();
    CGenereInstructions instructions(m_Gen);
    // Without a SINON the conditions may all fail and control passes on, so the path starts open
    // and stays so. With one, it starts as ended, and a single block that can finish reopens it.
    stChemin chemin = si.tabSinon ? kTousTermines : stChemin();
    for (CTStringView sSinon; const UstSi::UstBranche& branche : si.tabBranches) {
        java.Ajoute(u"{0}if(", std::exchange(sSinon, u"else "));
        m_Gen.Operandes().GenereOperande(branche.pCondition, EGenreResultat::Booleen);
        java.Ligne(u")");
        // This is the overloaded && of stChemin, which evaluates both sides: the block is written
        // even when chemin is already open. A built-in && would skip it.
        chemin = chemin && instructions.GenereBlocInstructions(branche.tabCorps);
    }
    if (si.tabSinon) {
        java.Ligne(u"else");
        chemin = chemin && instructions.GenereBlocInstructions(*si.tabSinon);
    }
    m_Gen.Traitement().m_Flux.m_Chemin = chemin;
}

// A chain of ifs over a temporary. When a SORTIR leaves it, a loop that runs once gives "break" something to leave.
void CGenereBranchements::GenereSelon(const UstSelon& selon) {
    const CModifiePorteeVariableLocale portee(m_Gen);
    CTexteCode& java = m_Gen.Texte();
    CFluxControle& flux = m_Gen.Traitement().m_Flux;

    m_Gen.Commentaire(
        u"// Délimiteur de visibilité pour ne pas étendre la visibilité de la variable temporaire _VXExpSelon");
    java.OuvreBloc();
    const CTString sSelecteur = m_Gen.Traitement().sNomTemporaire(u"_VXExpSelon");
    java.Ligne(u"VXObjet {0} = {1};", sSelecteur, m_Gen.Operandes().sOperande(selon.pSelecteur, EGenreResultat::Objet));

    // Decided before the cases are written, because a jump to an outer loop must know whether a do
    // will stand in its way and call for a label.
    flux.OuvreSelon(bSortDuSelon(selon));
    stChemin chemin;
    // Captured, since the do and its label come before the cases but are known only once the jumps
    // in them have been recorded.
    const CTexteCode cas = Capture(m_Gen, [&] { chemin = GenereCas(selon, sSelecteur); });
    const CFluxControle::stSorties sorties = flux.FermeConstruction();
    if (sorties.bSortie) {
        java.Ligne(u"{0}do", sorties.sEtiquette);
        java.OuvreBloc();
        java.AjouteBlocIndente(cas);
        java.FermeBloc();
        java.Ligne(u"while(false);");
    } else {
        java.AjouteBlocIndente(cas);
    }
    java.FermeBloc();
    // A break brings control out after the loop, so the next statement is reachable whatever the
    // cases concluded.
    flux.m_Chemin = sorties.bSortie ? stChemin() : chemin;
}

stChemin CGenereBranchements::GenereCas(const UstSelon& selon, CTStringView sSelecteur) {
    CTexteCode& java = m_Gen.Texte();
    CGenereInstructions instructions(m_Gen);
    stChemin chemin = selon.tabAutreCas ? kTousTermines : stChemin();
    for (const UstSelon::UstCas& cas : selon.tabCas) {
        java.Ajoute(u"if(");
        for (const auto& valeur : cas.tabValeurs) {
            if (&valeur != &cas.tabValeurs.front()) {
                java.Ligne();
                java.Ajoute(u"|| ");
            }
            m_Gen.Operateurs().GenereConditionCas(sSelecteur,
                                                  std::visit([](const auto& v) { return stCasSelon(v); }, valeur));
        }
        java.Ligne(u")");
        chemin = chemin && instructions.GenereBlocInstructions(cas.tabCorps);
        // The last case gets no else unless the default block follows, or the chain would end in
        // an else with nothing after it.
        if (selon.tabAutreCas || &cas != &selon.tabCas.back()) java.Ajoute(u"else ");
    }
    return selon.tabAutreCas ? chemin && instructions.GenereBlocInstructions(*selon.tabAutreCas) : chemin;
}

void CGenereBranchements::GenereSections(const UstSections& sections) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    // Set once a section has ended the path: javac refuses the sections after it, which are kept as comments.
    std::optional<CFluxControle::stMarque> marqueFin;
    bool bAnnonce = true;
    for (const UstSections::UstSection& section : sections.tabSections) {
        // A mask of 6 is skipped for a mode of 1, as 6 & 1 is 0, and kept for a mode of 2.
        if ((section.nMasqueCibles & m_Gen.nModeBase()) == 0) continue;
        if (!marqueFin) {
            // The mark is taken after the block, so it holds the ended path and the jumps of that
            // live section.
            if (CGenereInstructions(m_Gen).GenereBlocInstructions(section.tabCorps).bTermine) marqueFin = flux.Marque();
            continue;
        }
        CTexteCode inaccessible =
            Capture(m_Gen, [&] { CGenereInstructions(m_Gen).GenereBlocInstructions(section.tabCorps); });
        // These statements become comments, so their jumps must not count: an enclosing SELON
        // could otherwise get a loop for a break that javac never sees.
        flux.Annule(*marqueFin);
        inaccessible.CommenteTexte();
        if (std::exchange(bAnnonce, false)) AnnonceCodeInaccessible(m_Gen.Texte());
        m_Gen.Texte().AjouteBlocIndente(inaccessible);
    }
}

}  // namespace vxjava
