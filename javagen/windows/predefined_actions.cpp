/*
 * Writes the Java statement that runs the predefined action attached to an event.
 * GenereActionPredefinie asks the host's editor for the action, checks it against the current
 * targets, then writes either the call or an error. The table kActions drives both steps: it says
 * where an action exists and how its parameters, which arrive as text, become Java values. An
 * action without a row there is available nowhere.
 */
#include "javagen/windows/predefined_actions.h"

#include <algorithm>

#include "hostapi/application.h"
#include "javagen/java_generator.h"
#include "translator/expressions/literals.h"
#include "translator/hooks.h"
#include "translator/routines/routine_info.h"
#include "translator/windows/window_hooks.h"

namespace vxjava {
namespace {

// Each value but the last consumes one parameter. TexteEtParametres takes them all, so it has to
// be alone in its row.
enum EArgument {
    Texte,
    Entier,
    Booleen,
    TexteFacultatif,   // left out when empty
    TexteEtParametres  // the action's own text, then every parameter
};

// Both bounds are included, and all the numbers of a range share the same targets and arguments.
// The ranges must not overlap, since the first match wins.
struct stActions {
    int nPremiere;
    int nDerniere;
    MasqueCibles nCibles;
    std::initializer_list<EArgument> tabArguments = {};
};

// What an action does is the framework's business: here they are only numbers.
constexpr stActions kActions[] = {
    {0, 1, kToutesCibles},
    {2, 2, kToutesCibles, {Booleen, Texte}},
    {3, 3, kToutesCibles, {Texte}},
    {4, 5, kCibleBureau, {Texte}},
    {6, 11, kCibleBureau},
    {15, 15, kToutesCibles, {Texte}},
    {16, 19, kToutesCibles},
    {20, 20, kCibleBureau, {Texte, Entier, Texte, Texte, Texte, Texte, Texte, Texte}},
    {21, 21, kCibleActivite, {Texte}},
    {27, 27, kCibleBureau},
    {28, 28, kCibleBureau, {Texte, Texte, Booleen}},
    {29, 29, kCibleActivite, {Texte}},
    {31, 31, kToutesCibles},
    {33, 33, kToutesCibles, {Texte}},
    {34, 35, kCibleBureau},
    {36, 36, kToutesCibles, {TexteFacultatif}},
    {1000, 1001, kToutesCibles, {TexteEtParametres}},
};

stActions DescriptionAction(int nAction) {
    const auto it = std::ranges::find_if(kActions, [&](const stActions& actions) {
        return nAction >= actions.nPremiere && nAction <= actions.nDerniere;
    });
    // An unknown number gets an entry with no target: 12 lies between the rows 6 to 11 and 15, so
    // it is reported as unavailable. The result is a copy because this entry is a temporary.
    return it == std::end(kActions) ? stActions{nAction, nAction, kAucuneCible} : *it;
}

CTString sChaine(CTStringView sTexte) {
    return sFormateVXChaine(sTexte, false);
}

}  // namespace

bool bActionPredefinieDisponible(int nAction, MasqueCibles nCibles) {
    return bCiblesCommunes(DescriptionAction(nAction).nCibles, nCibles);
}

// Does not look at the targets: the caller tests availability first. Action 0 has no arguments and
// gives executeActionPredefinie(0, null); action 2 gives an array of a boolean and a string.
CTString sAppelActionPredefinie(const stActionPredefinie& action) {
    CTStringArray tabArguments;
    CTStringView sOuverture = u"new VXObjet[]{";
    for (const EArgument eArgument : DescriptionAction(action.nNumero).tabArguments) {
        // The number of arguments already made is also the index of the next parameter. This holds
        // because each kind adds exactly one, and an optional text that may add none comes last in
        // its row.
        const size_t nRang = tabArguments.size();
        // A missing parameter is read as an empty text and still converted, so the array keeps the
        // length that the row asks for.
        const CTString sParametre = nRang < action.tabParametres.size() ? action.tabParametres[nRang] : u"";
        switch (eArgument) {
            case Entier: tabArguments.push_back(sFormateVXEntierDepuisTexte(sParametre)); break;
            case Booleen: tabArguments.push_back(sFormateVXBooleenDepuisTexte(sParametre)); break;
            case TexteFacultatif:
                // Leaves the switch without adding anything: action 36 with an empty text passes
                // null instead of an array.
                if (sParametre.empty()) break;
                [[fallthrough]];
            case Texte: tabArguments.push_back(sChaine(sParametre)); break;
            case TexteEtParametres:
                sOuverture = u"new VXObjet[]{ ";
                tabArguments.push_back(sChaine(action.sTexte));
                std::ranges::transform(action.tabParametres, std::back_inserter(tabArguments), sChaine);
                break;
        }
    }
    return Formate(u"VXActionPredefinie.executeActionPredefinie({0}, {1});", action.nNumero,
                   tabArguments.empty() ? u"null" : Concatene(sOuverture, sJoint(tabArguments, u", "), u'}'));
}

void GenereActionPredefinie(CGenereCodeSourceJava& gen) {
    const IEditeurActionsHote* pEditeur = pGetApplicationHote() ? pGetApplicationHote()->pGetEditeurActions() : nullptr;
    CInfoGenTraitement& traitement = gen.Traitement();
    // An event calls its ancestors: with its action in each of them, it would run that action several times.
    if (!pEditeur || traitement.bEstAncetre()) return;
    const stEtatFenetre* pFenetre = gen.Fenetres().m_pCourante;
    // While a window is being generated the action is looked up under the window's owner name,
    // otherwise under the name of the routine's own object.
    const auto action =
        pEditeur->GetAction(pFenetre ? pFenetre->sProprietaire : traitement.sNomObjet(), traitement.nTypeTraitement());
    // Number 0 counts as no action, so nothing is written for it.
    if (!action || action->nNumero == 0) return;

    if (bActionPredefinieDisponible(action->nNumero, gen.nCibles())) {
        gen.Texte().Ligne(sAppelActionPredefinie(*action));
        // Noted only when the call is really written, not when the action is refused.
        gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::ActionPredefinie);
    } else {
        gen.Erreurs().SignaleNonDisponible(EErreurGeneration::ActionPredefinie, std::nullopt);
        gen.Erreurs().GenereAppelErreurGeneration(gen.Texte(), traitement.sEchangeJournal());
    }
}

}  // namespace vxjava
