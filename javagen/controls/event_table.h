// The events that Java routines can handle, and which kind of control has which.
#pragma once

#include <algorithm>
#include <array>

#include "javagen/controls/control_kinds.h"

namespace vxjava::evenements {

constexpr std::uint32_t nEvenementChamp(std::uint32_t nNumero) {
    return nNumero;
}
constexpr std::uint32_t nMessageSysteme(std::uint32_t nNumero) {
    return 0x10000 + nNumero;
}
constexpr std::uint32_t nEvenementProjet(std::uint32_t nNumero) {
    return 0x30000 + nNumero;
}
constexpr bool kRenvoieValeur = true;

inline constexpr UstEvenementJava kOuvertureProjet{nEvenementProjet(0), u"ouvertureProjet", kToutesCibles};
inline constexpr UstEvenementJava kFermetureProjet{nEvenementProjet(2), u"fermetureProjet", kToutesCibles};
inline constexpr UstEvenementJava kActivationApplication{nEvenementProjet(17), u"activationApplication",
                                                         kCibleActivite};
inline constexpr UstEvenementJava kDesactivationApplication{nEvenementProjet(16), u"desactivationApplication",
                                                            kCibleActivite};
inline constexpr UstEvenementJava kInitChamp{nEvenementChamp(14), u"init", kToutesCibles};
inline constexpr UstEvenementJava kInitFenetre{nEvenementChamp(34), u"init", kToutesCibles};
inline constexpr UstEvenementJava kPriseDeFocus{nEvenementChamp(11), u"priseDeFocus", kCiblesSaufWidget};
inline constexpr UstEvenementJava kPerteDeFocus{nEvenementChamp(12), u"perteDeFocus", kCiblesSaufWidget};
inline constexpr UstEvenementJava kFinInit{nEvenementChamp(34), u"finInit", kCiblesSaufWidget};
inline constexpr UstEvenementJava kClicSurBoutonGauche{nEvenementChamp(18), u"clicSurBoutonGauche", kToutesCibles};
inline constexpr UstEvenementJava kClicSurBoutonDroit{nEvenementChamp(30), u"clicSurBoutonDroit", kCibleBureau};
inline constexpr UstEvenementJava kEntreeChamp{nEvenementChamp(15), u"entreeChamp", kCiblesSaufWidget};
inline constexpr UstEvenementJava kSortieChamp{nEvenementChamp(16), u"sortieChamp", kCiblesSaufWidget};
inline constexpr UstEvenementJava kModification{nEvenementChamp(17), u"modification", kCiblesSaufWidget};
inline constexpr UstEvenementJava kSelectionLigne{nEvenementChamp(33), u"selectionLigne", kCiblesSaufWidget};
inline constexpr UstEvenementJava kOuverturePopup{nEvenementChamp(116), u"ouverturePopup", kCibleBureau};
inline constexpr UstEvenementJava kFermeturePopup{nEvenementChamp(117), u"fermeturePopup", kCibleBureau};
inline constexpr UstEvenementJava kEntreeSaisieLigne{nEvenementChamp(19), u"entreeSaisieLigne", kCiblesSaufWidget};
inline constexpr UstEvenementJava kSortieSaisieLigne{nEvenementChamp(20), u"sortieSaisieLigne", kCiblesSaufWidget};
inline constexpr UstEvenementJava kAffichageLigne{nEvenementChamp(21), u"affichageLigne", kCiblesSaufWidget};
inline constexpr UstEvenementJava kEnrouleDeroule{nEvenementChamp(36), u"enrouleDeroule", kCibleBureau};
inline constexpr UstEvenementJava kAffichageMois{nEvenementChamp(118), u"affichageMois", kCiblesSaufWidget};
inline constexpr UstEvenementJava kSelectionJour{nEvenementChamp(120), u"selectionJour", kCiblesSaufWidget};
inline constexpr UstEvenementJava kClicBtnAujourdhui{nEvenementChamp(124), u"clicBtnAujourdhui", kCiblesSaufWidget};
inline constexpr UstEvenementJava kDeclarerGlobale{nEvenementChamp(0), u"declarerGlobale", kToutesCibles};
inline constexpr UstEvenementJava kFermetureFenetre{nEvenementChamp(2), u"fermetureFenetre", kToutesCibles};
inline constexpr UstEvenementJava kChangementTailleFenetre{nEvenementChamp(13), u"changementTailleFenetre",
                                                           kCiblesSaufWidget};
inline constexpr UstEvenementJava kIncrementationSpin{nEvenementChamp(26), u"incrementationSpin", kCibleBureau};
inline constexpr UstEvenementJava kDecrementationSpin{nEvenementChamp(27), u"decrementationSpin", kCibleBureau};
inline constexpr UstEvenementJava kRecuperationProprieteValeur{nEvenementChamp(42), u"recuperationProprieteValeur",
                                                               kCiblesSaufWidget};
inline constexpr UstEvenementJava kAffectationProprieteValeur{nEvenementChamp(43), u"affectationProprieteValeur",
                                                              kCiblesSaufWidget};
inline constexpr UstEvenementJava kSelectionOptionMenu{nEvenementChamp(32), u"selectionOptionMenu", kCiblesSaufWidget};
inline constexpr UstEvenementJava kFling{nEvenementChamp(210), u"fling", kCibleActivite};
inline constexpr UstEvenementJava kScroll{nEvenementChamp(211), u"scroll", kCibleActivite};
inline constexpr UstEvenementJava kScale{nEvenementChamp(212), u"scale", kCibleActivite};
inline constexpr UstEvenementJava kChangementPosition{nEvenementChamp(162), u"changementPosition", kCibleActivite};
inline constexpr UstEvenementJava kFinLecture{nEvenementChamp(109), u"finLecture", kCibleActivite};
inline constexpr UstEvenementJava kClicSuivant{nEvenementChamp(163), u"clicSuivant", kCibleActivite};
inline constexpr UstEvenementJava kClicPrecedent{nEvenementChamp(164), u"clicPrecedent", kCibleActivite};
inline constexpr UstEvenementJava kChangementOrientation{nEvenementChamp(165), u"changementOrientation",
                                                         kCibleActivite};
inline constexpr UstEvenementJava kChargementPublicite{nEvenementChamp(170), u"chargementPublicite", kCibleActivite};
inline constexpr UstEvenementJava kErreurChargementPublicite{nEvenementChamp(171), u"erreurChargementPublicite",
                                                             kCibleActivite};
inline constexpr UstEvenementJava kApresChargement{nEvenementChamp(173), u"apresChargement", kCibleActivite};
inline constexpr UstEvenementJava kAvantDechargement{nEvenementChamp(174), u"avantDechargement", kCibleActivite};
inline constexpr UstEvenementJava kFermetureFenetreFille{nEvenementChamp(177), u"fermetureFenetreFille",
                                                         kCibleActivite};
inline constexpr UstEvenementJava kAvantSuppressionParSwipe{nEvenementChamp(222), u"avantSuppressionParSwipe",
                                                            kCibleActivite, kRenvoieValeur};
inline constexpr UstEvenementJava kSwipe{nEvenementChamp(224), u"swipe", kCibleActivite, kRenvoieValeur};
inline constexpr UstEvenementJava kApresSuppressionParSwipe{nEvenementChamp(223), u"apresSuppressionParSwipe",
                                                            kCibleActivite};
inline constexpr UstEvenementJava kDndDebutGlisser{nEvenementChamp(101), u"dndDebutGlisser", kCibleActivite,
                                                   kRenvoieValeur};
inline constexpr UstEvenementJava kDndLacher{nEvenementChamp(102), u"dndLacher", kCibleActivite, kRenvoieValeur};
inline constexpr UstEvenementJava kActivationApplicationFenetre{nEvenementChamp(220), u"activationApplication",
                                                                kCibleActivite};
inline constexpr UstEvenementJava kDesactivationApplicationFenetre{nEvenementChamp(221), u"desactivationApplication",
                                                                   kCibleActivite};
inline constexpr UstEvenementJava kDeplacementAuDoigt{nEvenementChamp(179), u"deplacementAuDoigt", kCibleActivite};
inline constexpr UstEvenementJava kClicBtnActionClavier{nEvenementChamp(169), u"clicBtnActionClavier", kCibleActivite,
                                                        kRenvoieValeur};
inline constexpr UstEvenementJava kTrtMiseAJourWidget{nEvenementChamp(180), u"trtMiseAJourWidget", kCibleWidget};
inline constexpr UstEvenementJava kAppuiSurBoutonGauche{nMessageSysteme(513), u"appuiSurBoutonGauche",
                                                        kCiblesSaufWidget};
inline constexpr UstEvenementJava kRelacheBoutonGauche{nMessageSysteme(514), u"relacheBoutonGauche", kCiblesSaufWidget};
inline constexpr UstEvenementJava kDoubleClicSurBoutonGauche{nMessageSysteme(515), u"doubleClicSurBoutonGauche",
                                                             kCiblesSaufWidget};
inline constexpr UstEvenementJava kAppuiSurBoutonDroit{nMessageSysteme(516), u"appuiSurBoutonDroit", kCibleBureau};
inline constexpr UstEvenementJava kRelacheBoutonDroit{nMessageSysteme(517), u"relacheBoutonDroit", kCibleBureau};
inline constexpr UstEvenementJava kDoubleClicSurBoutonDroit{nMessageSysteme(518), u"doubleClicSurBoutonDroit",
                                                            kCibleBureau};
inline constexpr UstEvenementJava kToucheEnfoncee{nMessageSysteme(256), u"toucheEnfoncee", kCiblesSaufWidget};
inline constexpr UstEvenementJava kToucheRelachee{nMessageSysteme(257), u"toucheRelachee", kCiblesSaufWidget};
inline constexpr UstEvenementJava kToucheAppuyee{nMessageSysteme(258), u"toucheAppuyee", kCiblesSaufWidget};
inline constexpr UstEvenementJava kRouletteSouris{nMessageSysteme(522), u"rouletteSouris", kCibleBureau};
inline constexpr UstEvenementJava kDeplacement{nMessageSysteme(3), u"deplacement", kCiblesSaufWidget};
inline constexpr UstEvenementJava kChangementTaille{nMessageSysteme(5), u"changementTaille", kCiblesSaufWidget};
inline constexpr UstEvenementJava kPriseDeFocusSysteme{nMessageSysteme(7), u"priseDeFocus", kCiblesSaufWidget};
inline constexpr UstEvenementJava kPerteDeFocusSysteme{nMessageSysteme(8), u"perteDeFocus", kCiblesSaufWidget};
inline constexpr UstEvenementJava kSurvolSouris{nMessageSysteme(512), u"survolSouris", kCiblesSaufWidget};
inline constexpr UstEvenementJava kAppuiLong{nMessageSysteme(123), u"appuiLong", kCibleActivite};

// clang-format off
// Where two events share a code, a search by code alone finds the first.
inline constexpr const UstEvenementJava* kTous[] = {
    &kOuvertureProjet, &kFermetureProjet, &kActivationApplication, &kDesactivationApplication,
    &kInitChamp, &kInitFenetre, &kPriseDeFocus, &kPerteDeFocus, &kFinInit, &kClicSurBoutonGauche,
    &kClicSurBoutonDroit, &kEntreeChamp, &kSortieChamp, &kModification, &kSelectionLigne,
    &kOuverturePopup, &kFermeturePopup, &kEntreeSaisieLigne, &kSortieSaisieLigne, &kAffichageLigne,
    &kEnrouleDeroule, &kAffichageMois, &kSelectionJour, &kClicBtnAujourdhui, &kDeclarerGlobale,
    &kFermetureFenetre, &kChangementTailleFenetre, &kIncrementationSpin, &kDecrementationSpin,
    &kRecuperationProprieteValeur, &kAffectationProprieteValeur, &kSelectionOptionMenu, &kFling,
    &kScroll, &kScale, &kChangementPosition, &kFinLecture, &kClicSuivant, &kClicPrecedent,
    &kChangementOrientation, &kChargementPublicite, &kErreurChargementPublicite, &kApresChargement,
    &kAvantDechargement, &kFermetureFenetreFille, &kAvantSuppressionParSwipe, &kSwipe,
    &kApresSuppressionParSwipe, &kDndDebutGlisser, &kDndLacher, &kActivationApplicationFenetre,
    &kDesactivationApplicationFenetre, &kDeplacementAuDoigt, &kClicBtnActionClavier,
    &kTrtMiseAJourWidget, &kAppuiSurBoutonGauche, &kRelacheBoutonGauche,
    &kDoubleClicSurBoutonGauche, &kAppuiSurBoutonDroit, &kRelacheBoutonDroit,
    &kDoubleClicSurBoutonDroit, &kToucheEnfoncee, &kToucheRelachee, &kToucheAppuyee,
    &kRouletteSouris, &kDeplacement, &kChangementTaille, &kPriseDeFocusSysteme,
    &kPerteDeFocusSysteme, &kSurvolSouris, &kAppuiLong,
};

template <std::size_t N>
constexpr auto Liste(const UstEvenementPlateforme (&tabEvenements)[N]) { return std::to_array(tabEvenements); }

template <std::size_t N, std::size_t M>
constexpr auto Enchaine(const std::array<UstEvenementPlateforme, N>& tabPremiers,
                        const std::array<UstEvenementPlateforme, M>& tabSuivants) {
    std::array<UstEvenementPlateforme, N + M> tabTous;
    std::ranges::copy(tabSuivants, std::ranges::copy(tabPremiers, tabTous.begin()).out);
    return tabTous;
}

// A kind's own events, then a block that it shares with others.
template <std::size_t N, std::size_t M>
constexpr auto Liste(const UstEvenementPlateforme (&tabPropres)[N],
                     const std::array<UstEvenementPlateforme, M>& tabBloc) {
    return Enchaine(std::to_array(tabPropres), tabBloc);
}

// A block, then the entries that follow it.
template <std::size_t M, std::size_t N>
constexpr auto Puis(const std::array<UstEvenementPlateforme, M>& tabBloc,
                    const UstEvenementPlateforme (&tabSuite)[N]) {
    return Enchaine(tabBloc, std::to_array(tabSuite));
}

template <std::size_t N>
constexpr auto Seulement(MasqueCibles nCibles, std::array<UstEvenementPlateforme, N> tabEvenements) {
    for (auto& evenement : tabEvenements) evenement.nCibles = nCibles;
    return tabEvenements;
}

// An entry without a mask applies to the desktop and to Android activities.
inline constexpr auto kBlocSaisieBureau = Liste({
    {&kAppuiSurBoutonGauche}, {&kRelacheBoutonGauche}, {&kDoubleClicSurBoutonGauche},
    {&kAppuiSurBoutonDroit, kCibleBureau}, {&kRelacheBoutonDroit, kCibleBureau},
    {&kDoubleClicSurBoutonDroit, kCibleBureau}, {&kToucheEnfoncee}, {&kToucheRelachee},
    {&kToucheAppuyee}, {&kRouletteSouris, kCibleBureau}, {&kDeplacement}, {&kChangementTaille},
    {&kPriseDeFocusSysteme}, {&kPerteDeFocusSysteme}, {&kSurvolSouris},
});
inline constexpr auto kBlocSaisie = Puis(kBlocSaisieBureau, {
    {&kAppuiLong, kCibleActivite},
});
inline constexpr auto kDeProjet = Liste({
    {&kOuvertureProjet, kToutesCibles}, {&kFermetureProjet, kToutesCibles},
    {&kActivationApplication, kCibleActivite}, {&kDesactivationApplication, kCibleActivite},
});
inline constexpr auto kDeFenetre = Liste({
    {&kInitFenetre, kToutesCibles}, {&kChangementTailleFenetre}, {&kEntreeChamp}, {&kSortieChamp},
    {&kModification}, {&kDeclarerGlobale, kToutesCibles}, {&kFermetureFenetre, kToutesCibles},
    {&kAppuiSurBoutonGauche}, {&kRelacheBoutonGauche}, {&kDoubleClicSurBoutonGauche},
    {&kAppuiSurBoutonDroit, kCibleBureau}, {&kRelacheBoutonDroit, kCibleBureau},
    {&kDoubleClicSurBoutonDroit, kCibleBureau}, {&kToucheEnfoncee}, {&kToucheRelachee},
    {&kToucheAppuyee}, {&kRouletteSouris, kCibleBureau}, {&kDeplacement}, {&kChangementTaille},
    {&kPriseDeFocus}, {&kPerteDeFocus}, {&kSurvolSouris}, {&kAppuiLong, kCibleActivite},
    {&kChangementOrientation, kCibleActivite}, {&kFermetureFenetreFille, kCibleActivite},
    {&kActivationApplicationFenetre, kCibleActivite},
    {&kDesactivationApplicationFenetre, kCibleActivite}, {&kTrtMiseAJourWidget, kCibleWidget},
});
inline constexpr auto kDeFenetreInterne = Liste({
    {&kInitChamp}, {&kEntreeChamp}, {&kSortieChamp}, {&kDeclarerGlobale},
    {&kRecuperationProprieteValeur}, {&kAffectationProprieteValeur}, {&kFermetureFenetre},
}, kBlocSaisie);
inline constexpr auto kDeChampFenetreInterne = Liste({
    {&kApresChargement}, {&kAvantDechargement}, {&kSelectionLigne, kCibleActivite},
});
inline constexpr auto kDeSaisie = Liste({
    {&kInitChamp}, {&kEntreeChamp}, {&kSortieChamp}, {&kModification},
    {&kClicBtnActionClavier, kCibleActivite},
}, kBlocSaisie);
inline constexpr auto kDeLibelle = Liste({
    {&kInitChamp, kToutesCibles},
});
inline constexpr auto kDeBouton = Liste({
    {&kInitChamp, kToutesCibles}, {&kClicSurBoutonGauche, kToutesCibles},
}, kBlocSaisie);
inline constexpr auto kDeInterrupteur = Liste({
    {&kInitChamp}, {&kEntreeChamp}, {&kSortieChamp}, {&kModification},
}, kBlocSaisie);
inline constexpr auto kDeListe = Liste({
    {&kInitChamp}, {&kFinInit}, {&kEntreeChamp}, {&kSortieChamp}, {&kSelectionLigne},
}, kBlocSaisie);
inline constexpr auto kDeImage = Liste({
    {&kInitChamp, kToutesCibles}, {&kClicSurBoutonGauche, kToutesCibles}, {&kFling, kCibleActivite},
    {&kScroll, kCibleActivite}, {&kScale, kCibleActivite}, {&kDeplacementAuDoigt, kCibleActivite},
    {&kAppuiSurBoutonGauche}, {&kRelacheBoutonGauche}, {&kDoubleClicSurBoutonGauche},
    {&kAppuiSurBoutonDroit, kCibleBureau}, {&kRelacheBoutonDroit, kCibleBureau},
    {&kDoubleClicSurBoutonDroit, kCibleBureau}, {&kRouletteSouris, kCibleBureau}, {&kSurvolSouris},
    {&kDeplacement}, {&kChangementTaille}, {&kAppuiLong, kCibleActivite},
});
inline constexpr auto kDeTable = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kFinInit}, {&kEntreeChamp}, {&kSortieChamp}, {&kSelectionLigne},
    {&kEntreeSaisieLigne}, {&kSortieSaisieLigne}, {&kAffichageLigne},
}, kBlocSaisieBureau));
inline constexpr auto kDeTableHierarchique = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kEntreeChamp}, {&kSortieChamp}, {&kSelectionLigne}, {&kEntreeSaisieLigne},
    {&kSortieSaisieLigne}, {&kAffichageLigne}, {&kEnrouleDeroule},
}, kBlocSaisieBureau));
inline constexpr auto kDeJauge = Liste({
    {&kInitChamp},
}, kBlocSaisie);
inline constexpr auto kDeSpin = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kIncrementationSpin}, {&kDecrementationSpin},
}, kBlocSaisieBureau));
inline constexpr auto kDeCombo = Liste({
    {&kInitChamp}, {&kFinInit}, {&kEntreeChamp}, {&kSortieChamp}, {&kSelectionLigne},
    {&kOuverturePopup, kCibleBureau}, {&kFermeturePopup, kCibleBureau},
}, kBlocSaisie);
inline constexpr auto kDeOnglet = Liste({
    {&kInitChamp}, {&kModification},
}, kBlocSaisie);
inline constexpr auto kDeArbre = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kClicSurBoutonGauche}, {&kClicSurBoutonDroit}, {&kEntreeChamp},
    {&kSortieChamp}, {&kSelectionLigne}, {&kEnrouleDeroule},
}, kBlocSaisieBureau));
inline constexpr auto kDeForme = Seulement(kCibleBureau, Liste({
    {&kInitChamp},
}, kBlocSaisieBureau));
inline constexpr auto kDeListeImage = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kFinInit}, {&kEntreeChamp}, {&kSortieChamp}, {&kSelectionLigne},
}, kBlocSaisieBureau));
inline constexpr auto kDeSplitter = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kModification},
}, kBlocSaisieBureau));
inline constexpr auto kDeSuperChamp = Liste({
    {&kDeclarerGlobale}, {&kInitChamp}, {&kEntreeChamp}, {&kSortieChamp},
    {&kRecuperationProprieteValeur}, {&kAffectationProprieteValeur},
}, kBlocSaisie);
inline constexpr auto kDeMenu = Liste({
    {&kSelectionOptionMenu},
});
inline constexpr auto kDeColonne = Seulement(kCibleBureau, Liste({
    {&kInitChamp}, {&kModification}, {&kEntreeChamp}, {&kSortieChamp}, {&kClicSurBoutonGauche},
}));
inline constexpr auto kDeZoneRepetee = Liste({
    {&kInitChamp}, {&kFinInit}, {&kEntreeChamp}, {&kSortieChamp}, {&kModification},
    {&kSelectionLigne}, {&kEntreeSaisieLigne}, {&kSortieSaisieLigne}, {&kAffichageLigne},
    {&kAvantSuppressionParSwipe, kCibleActivite}, {&kSwipe, kCibleActivite},
    {&kApresSuppressionParSwipe, kCibleActivite}, {&kDndDebutGlisser, kCibleActivite},
    {&kDndLacher, kCibleActivite},
}, kBlocSaisie);
inline constexpr auto kDeCalendrier = Liste({
    {&kInitChamp}, {&kAffichageMois}, {&kSelectionJour}, {&kClicBtnAujourdhui},
}, kBlocSaisie);
inline constexpr auto kDeCamera = Seulement(kCibleActivite, Liste({
    {&kInitChamp}, {&kClicSurBoutonGauche},
}));
inline constexpr auto kDeHtml = Seulement(kCibleActivite, Liste({
    {&kInitChamp}, {&kClicSurBoutonGauche}, {&kAppuiSurBoutonGauche}, {&kRelacheBoutonGauche},
    {&kDoubleClicSurBoutonGauche}, {&kAppuiLong}, {&kDeplacement}, {&kChangementTaille},
    {&kPriseDeFocusSysteme}, {&kPerteDeFocusSysteme}, {&kSurvolSouris}, {&kToucheEnfoncee},
    {&kToucheRelachee}, {&kToucheAppuyee},
}));
inline constexpr auto kDeCarte = Seulement(kCibleActivite, Liste({
    {&kInitChamp}, {&kChangementPosition}, {&kAppuiSurBoutonGauche}, {&kRelacheBoutonGauche},
    {&kDoubleClicSurBoutonGauche}, {&kAppuiLong}, {&kDeplacement}, {&kChangementTaille},
    {&kPriseDeFocusSysteme}, {&kPerteDeFocusSysteme}, {&kSurvolSouris},
}));
inline constexpr auto kDeMultimedia = Seulement(kCibleActivite, Liste({
    {&kInitChamp}, {&kFinLecture}, {&kClicSuivant}, {&kClicPrecedent}, {&kAppuiSurBoutonGauche},
    {&kRelacheBoutonGauche}, {&kDoubleClicSurBoutonGauche}, {&kAppuiLong}, {&kDeplacement},
    {&kChangementTaille}, {&kPriseDeFocusSysteme}, {&kPerteDeFocusSysteme}, {&kSurvolSouris},
}));
inline constexpr auto kDePublicite = Seulement(kCibleActivite, Liste({
    {&kInitChamp}, {&kClicSurBoutonGauche}, {&kDeplacement}, {&kChangementTaille},
    {&kChargementPublicite}, {&kErreurChargementPublicite},
}));
inline constexpr auto kDeRupture = Liste({
    {&kAffichageLigne, kCibleActivite},
});
inline constexpr auto kDeActionBar = Liste({
    {&kClicSurBoutonGauche, kCibleActivite}, {&kModification, kCibleActivite},
});
inline constexpr auto kDeZoneActionBar = Liste({
    {&kApresChargement, kCibleActivite}, {&kAvantDechargement, kCibleActivite},
});
inline constexpr auto kDeZoneMultiligne = Liste({
    {&kInitChamp, kCibleActivite}, {&kSelectionLigne, kCibleActivite},
});
// clang-format on

}  // namespace vxjava::evenements
