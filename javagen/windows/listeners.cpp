/*
 * Turns the events noted for a control into the Java method activerEcoute(), which calls one
 * activation method per listener needed. The table kEcouteurs gives, for each listener, the events
 * that require it and the targets on which they count; GenereActivation walks it from top to
 * bottom. A listener is therefore activated at most once, however many of its events were noted,
 * and the order of the rows is the order of the calls.
 */
#include "javagen/windows/listeners.h"

#include <algorithm>

#include "javagen/controls/event_table.h"
#include "translator/text/code_text.h"

namespace vxjava {
namespace {

using namespace evenements;

constexpr TypeTraitement kDoubleClic = nEvenementChamp(31);
constexpr TypeTraitement kSortieSouris = nMessageSysteme(0x2A1);

// Both constructors are implicit, so that a row of the table can hold a bare event, which then
// counts on every target, or a pair of an event and its targets.
struct stDeclencheur {
    TypeTraitement nType;
    MasqueCibles nCibles;

    constexpr stDeclencheur(TypeTraitement nCode, MasqueCibles nSur = kToutesCibles) : nType(nCode), nCibles(nSur) {}
    constexpr stDeclencheur(const UstEvenementJava& evenement, MasqueCibles nSur = kToutesCibles)
        : stDeclencheur(evenement.nCode, nSur) {}
};

struct stEcouteur {
    CTStringView sNom;
    std::initializer_list<stDeclencheur> tabDeclencheurs;
    bool bPourUneFenetre = true;
};

// In the order of their activation.
constexpr stEcouteur kEcouteurs[] = {
    {u"Clic",
     {kClicSurBoutonGauche,
      kClicSurBoutonDroit,
      {kDoubleClic, kCibleBureau},
      kAppuiSurBoutonGauche,
      kRelacheBoutonGauche,
      {kDoubleClicSurBoutonGauche, kCibleBureau},
      kAppuiSurBoutonDroit,
      kRelacheBoutonDroit,
      kDoubleClicSurBoutonDroit}},
    {u"DoubleTape", {{kDoubleClic, kCiblesAndroid}, {kDoubleClicSurBoutonGauche, kCiblesAndroid}}},
    {u"Clavier", {kToucheEnfoncee, kToucheRelachee}},
    {u"Roulette", {kRouletteSouris}},
    {u"Focus", {kPriseDeFocus, kPerteDeFocus, kEntreeChamp, kSortieChamp}},
    {u"Mouvement", {kSurvolSouris, kSortieSouris}},
    {u"Selection", {kSelectionLigne}},
    {u"Expansion", {kEnrouleDeroule}},
    {u"AffichageLigne", {kAffichageLigne}},
    {u"Popup", {{kOuverturePopup, kCibleBureau}, {kFermeturePopup, kCibleBureau}}},
    {u"Champ", {kChangementTailleFenetre, kDeplacement, kChangementTaille}},
    {u"LongPress", {{kAppuiLong, kCiblesAndroid}}},
    {u"Geste", {{kFling, kCiblesAndroid}, {kScroll, kCiblesAndroid}}},
    {u"GesteMultitouch", {{kScale, kCiblesAndroid}}},
    {u"FinLecture", {{kFinLecture, kCiblesAndroid}}},
    {u"Modification", {kModification}, false},
};

}  // namespace

void CEcouteursJava::GenereActivation(CTexteCode& java, bool bCommentaires) const {
    // For these two kinds nothing at all is written, not even an empty method.
    if (bEstParmi(m_eGenre, EGenreChamp::Rupture, EGenreChamp::LigneZoneMultiligne)) return;
    // The event must have been noted and its entry must cover a current target. With kDoubleClic
    // on Android, the entry under "Clic" fails and the one under "DoubleTape" holds, which gives
    // activerEcouteurDoubleTape().
    const auto bDeclenche = [&](const stDeclencheur& declencheur) {
        return bCiblesCommunes(declencheur.nCibles, m_nCibles) &&
               std::ranges::count(m_tabEvenements, declencheur.nType);
    };

    java.Ligne();
    if (bCommentaires) java.Ligne(u"// Activation des écouteurs: ");
    java.Ligne(u"public void activerEcoute()");
    java.OuvreBloc();
    for (const stEcouteur& ecouteur : kEcouteurs) {
        // A window skips the rows marked false, here "Modification", even if it has noted that
        // event.
        if (m_eGenre == EGenreChamp::Fenetre && !ecouteur.bPourUneFenetre) continue;
        if (std::ranges::any_of(ecouteur.tabDeclencheurs, bDeclenche))
            java.Ligne(u"activerEcouteur{0}();", ecouteur.sNom);
    }
    java.FermeBloc();
}

}  // namespace vxjava
