/*
 * Turns a dotted path such as "Window.Control" into the Java expression that reaches it, as short
 * as the class being generated allows. FormateAccesElement writes the full expression:
 * sAccesRacine gives its start and CDescente adds one step per name, as a member or as a look-up
 * by name. FormateAccesMembre does this for the target and for the current object, then removes
 * what they share; one stDepart serves both, so a window they have in common is opened once.
 * GenereReference adds the availability checks for a control met in an expression.
 */
#include "javagen/expressions/element_paths.h"

#include <algorithm>
#include <utility>

#include "hostapi/application.h"
#include "hostapi/elements/open_window.h"
#include "hostapi/project.h"
#include "javagen/controls/control_kinds.h"
#include "javagen/expressions/messages.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/values.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"
#include "translator/windows/control_names.h"

namespace vxjava {
namespace {

constexpr int kSansNiveau = -1;
// Also tells sDepuisClasseEnglobante where a look-up begins, so the text written and the text
// recognised must stay the same.
constexpr CTStringView kRecherche = u"getElement(";

CTString sNomGenreChamp(EGenreChamp eGenre) {
    const IServiceElementsHote* pService = pGetApplicationHote()->pGetServiceElements();
    const CTString sNom = pService ? pService->sGetNomGenre(eGenre) : CTString();
    return sNom.empty() ? Concatene(eGenre) : sNom;
}

// Walks down a window, one segment at a time, and writes the Java of each step.
class CDescente {
public:
    // The window is borrowed and may be null: kinds then stay Inconnu and the steps are written as
    // members.
    CDescente(const IFenetreHote* pFenetre, CTString sRacine) : m_pFenetre(pFenetre), m_sJava(std::move(sRacine)) {}

    // A step through a control that holds the next one.
    void Traverse(CTStringView sNom) {
        Avance(sNom);
        // Only a menu right under the window switches to menu names, and the switch holds for the
        // rest of the path. Avance must come first, as it sets both the step count and the kind.
        if (m_nPas == 1 && m_eGenre == EGenreChamp::Menu) m_bDansMenu = true;
        if (m_bParNom) return Recherche(sNom, EGenreElement::Champ);
        Membre(m_bDansMenu ? sMembreMenu(sNom) : CFormatNameGen::FormateNomMembre(sNom));
    }

    void Atteint(CTStringView sNom, EGenreElement eGenre, int nNiveau) {
        Avance(sNom);
        if (m_bDansMenu && m_eGenre == EGenreChamp::Menu) return Membre(sMembreMenu(sNom));
        if (!m_bParNom) return Membre(CFormatNameGen::FormateNomSelonGenre(sNom, eGenre, nNiveau));
        switch (eGenre) {
            case EGenreElement::Champ:
            case EGenreElement::ChampTable:
            case EGenreElement::Superchamp:
            case EGenreElement::ZoneRepetee:
            case EGenreElement::Variable: return Recherche(sNom, eGenre);
            // The text ends after the name, with the parenthesis still open.
            case EGenreElement::Traitement: return Membre(u"invoquerMethode(" + sNomRecherche(sNom, eGenre));
            // Adds nothing for the other kinds: the expression stays that of the parent.
            default: return;
        }
    }

    bool bSurFenetreInterne() const { return m_eGenre == EGenreChamp::ChampFenetreInterne; }
    const CTString& sJava() const { return m_sJava; }

private:
    void Avance(CTStringView sNom) {
        m_eGenreParent = m_eGenre;
        // The window is searched by the whole path below it, not by the last name, so the path
        // grows with each step.
        m_sChemin.append(m_nPas++ == 0 ? u"" : u".").append(sNom);
        const std::optional<TIdChamp> nChamp = m_pFenetre ? m_pFenetre->nChercheChamp(m_sChemin) : std::nullopt;
        m_eGenre = nChamp ? m_pFenetre->GetGenre(*nChamp).eGenre : EGenreChamp::Inconnu;

        // The parent's kind decides whether this step is a look-up. Any other parent leaves the
        // previous answer in place, so what lies deeper inside a column, for instance, is still
        // looked up by name.
        switch (m_eGenreParent) {
            case EGenreChamp::ZoneRepetee: m_bParNom = m_eGenre != EGenreChamp::AttributZoneRepetee; break;
            case EGenreChamp::ZoneMultiligne: m_bParNom = nChamp && !bChampHorsVoletActif(*m_pFenetre, *nChamp); break;
            case EGenreChamp::Colonne:
            case EGenreChamp::ChampFenetreInterne: m_bParNom = true; break;
            default: break;
        }
    }

    CTString sMembreMenu(CTStringView sNom) const {
        // Avance has already counted this step: the menu under the window has level 0, its direct
        // options level 1.
        return CFormatNameGen::FormateNomMembre(CFormatNameGen::FormateNomSousMenu(sNom, m_nPas - 1));
    }

    // Inside an internal window the framework finds things by their Java name.
    CTString sNomRecherche(CTStringView sNom, EGenreElement eGenre) const {
        const bool bNomJava = m_eGenreParent == EGenreChamp::ChampFenetreInterne;
        return ChaineLitteraleJava(bNomJava ? CFormatNameGen::FormateNomSelonGenre(sNom, eGenre) : sNom);
    }

    void Recherche(CTStringView sNom, EGenreElement eGenre) {
        Membre(Concatene(kRecherche, sNomRecherche(sNom, eGenre), u")"));
    }

    void Membre(CTStringView sPas) { m_sJava.append(u".").append(sPas); }

    const IFenetreHote* m_pFenetre;
    CTString m_sJava;
    CTString m_sChemin;
    int m_nPas = 0;
    EGenreChamp m_eGenre = EGenreChamp::Inconnu;
    EGenreChamp m_eGenreParent = EGenreChamp::Inconnu;
    bool m_bParNom = false;
    bool m_bDansMenu = false;
};

// What is left of a path once the part that an inner class already stands in is removed. The project class and the
// project object are no enclosing classes, and a look-up needs the object that it is made on.
CTStringView sDepuisClasseEnglobante(CTStringView sCible, CTStringView sCourant) {
    // With sCourant "P.o.getF().a.b" and sCible "P.o.getF().a.c", the prefixes "P." and "P.o." are
    // counted but not removed; "P.o.getF()." leaves "a.c", then "P.o.getF().a." leaves "c". The
    // last name of sCourant has no dot after it, so it is never tried. The result is a view of
    // sCible.
    constexpr int kPasHorsFenetre = 2;
    CTStringView sReste = sCible;
    int nPas = 0;
    for (size_t nPoint = sCourant.find(u'.'); nPoint != kIntrouvable; nPoint = sCourant.find(u'.', nPoint + 1)) {
        const CTStringView sPrefixe = sCourant.substr(0, nPoint + 1);
        if (!sCible.starts_with(sPrefixe) || sCible.substr(sPrefixe.size()).starts_with(kRecherche)) continue;
        if (++nPas > kPasHorsFenetre) sReste = sCible.substr(sPrefixe.size());
    }
    return sReste;
}

}  // namespace

// The element that a path starts from: its kind, the Java that reaches it, and its window once a path goes down into
// one of its controls.
struct CCheminsElements::stDepart {
    stDepart(CTStringView sNom, ETypeElement eGenre, CTString sJava)
        : sElement(sNom), eType(eGenre), sRacine(std::move(sJava)) {}

    // Views the path given to FormateAccesElement, which must live as long as this is used.
    CTStringView sElement;
    ETypeElement eType;
    CTString sRacine;
    std::unique_ptr<IFenetreHote> pFenetre;
    // Set even when the window could not be opened, so that the attempt is not repeated.
    bool bFenetreCherchee = false;
};

CTString CCheminsElements::FormateAccesMembre(CTStringView sChemin, EGenreElement eGenre, int nNiveau) const {
    const CObjectGen* pCourant = m_Gen.Objets().pObjetCourant();
    std::optional<stDepart> depart;
    CTString sCible = FormateAccesElement(sChemin, eGenre, nNiveau, depart);
    if (!pCourant) return sCible;

    const CTString& sCourant = pCourant->sCheminCible(
        [&] { return FormateAccesElement(pCourant->sNomQualifie(), pCourant->Type().eGenre(), kSansNiveau, depart); });
    if (sCible == sCourant) return u"this";
    // The dot test keeps "getF().ab" from passing for a member of "getF().a".
    if (sCible.starts_with(sCourant) && CTStringView(sCible).substr(sCourant.size()).starts_with(u'.')) {
        return sCible.substr(sCourant.size() + 1);
    }
    return CTString(sDepuisClasseEnglobante(sCible, sCourant));
}

CTString CCheminsElements::FormateAccesElement(CTStringView sChemin, EGenreElement eGenre, int nNiveau,
                                               std::optional<stDepart>& depart) const {
    const std::vector<CTStringView> tabNoms = Decoupe(sChemin, u".");
    if (tabNoms.empty()) return {};
    const IProjetHote& projet = m_Gen.Export().Projet();
    const CTStringView sElement = tabNoms.front();
    // Another first name replaces the whole start, its window included.
    if (!depart || depart->sElement != sElement) {
        const ETypeElement eType = projet.Elements().eGetTypeElement(sElement);
        depart.emplace(sElement, eType, sAccesRacine(sElement, eType));
    }
    // The window is only opened to walk down to one of its controls.
    if (tabNoms.size() > 1 && !std::exchange(depart->bFenetreCherchee, true)) {
        depart->pFenetre = pOuvreFenetre(projet, sElement);
    }
    CDescente descente(depart->pFenetre.get(), depart->sRacine);

    // An internal window is also its own first control, and the control that shows one may be named twice too.
    const ETypeElement eType = depart->eType;
    // "FI.FI.Nom" is then read as "FI.Nom". Permission is used up by the next name, whether it
    // repeats or not, so a third "FI" counts as a real step. A skipped name does not enter the
    // path that the window is searched by.
    bool bPeutSeRepeter =
        eType != nTypeElementFenetre() && eType != ETypeElement::Classe && eType != ETypeElement::Collection;
    for (size_t i = 1; i < tabNoms.size(); ++i) {
        if (std::exchange(bPeutSeRepeter, false) && bEgalSansCasse(tabNoms[i], tabNoms[i - 1])) continue;
        if (i + 1 == tabNoms.size()) {
            descente.Atteint(tabNoms[i], eGenre, nNiveau);
        } else {
            descente.Traverse(tabNoms[i]);
            bPeutSeRepeter = descente.bSurFenetreInterne();
        }
    }
    return descente.sJava();
}

CTString CCheminsElements::sAccesRacine(CTStringView sNom, ETypeElement eType) const {
    if (eType == ETypeElement::Classe) return m_Gen.Noms().FormateNomClasse(sNom, EGenreElement::Classe);
    if (eType == ETypeElement::Collection) return m_Gen.Noms().FormateNomClasse(sNom, EGenreElement::Collection);
    // A generated object lends its own name to the getter; the path's spelling serves when none is
    // found.
    const CObjectGen* pFenetre = m_Gen.Objets().pCherche(sNom);
    return Formate(u"{0}.get{1}()", m_Gen.Projet().sAcces,
                   CFormatNameGen::FormateIdentifiant(pFenetre ? pFenetre->sNom() : sNom));
}

void CCheminsElements::GenereReference(const UstArbreValeur& stArbre) const {
    const UstNoeudValeur& stNoeud = stArbre.Courant();
    const auto* pElement = stNoeud.pObjet<UstElementNomme>();
    const EGenreChamp eGenre = pElement ? static_cast<EGenreChamp>(pElement->nTypeChamp) : EGenreChamp::Inconnu;
    const CTString sChemin = m_Gen.Valeurs().sCheminChamp(stArbre);
    const auto Signale = [&](CTStringView sGenre) {
        m_Gen.Erreurs().Signale(
            EErreurGeneration::TypeChampNonDisponible, stNoeud.stPosition,
            {CValeurAffichee::Texte(sGenre), CValeurAffichee::Texte(sChemin), CTexteDuModule(m_Gen.pszNomCible())});
    };

    // The cheap tests come first, since bEstSeparateurMenu opens the window.
    if (m_Gen.bEstAndroid() && eGenre == EGenreChamp::Menu && bEstSeparateurMenu(sChemin)) {
        Signale(msg::kSeparateur.sTexte());
    }
    if (!bGenreChampDisponible(eGenre, m_Gen.nCibles())) return Signale(sNomGenreChamp(eGenre));

    Java().Ajoute(FormateAccesMembre(sChemin, EGenreElement::Champ, kSansNiveau));
    NoteVariable(stArbre);
}

bool CCheminsElements::bEstSeparateurMenu(CTStringView sChemin) const {
    // "Window.Menu" is a menu, not one of its options.
    if (std::ranges::count(sChemin, u'.') < 2) return false;
    // "F.M.Opt" opens window "F" and searches it for "M.Opt".
    const size_t nPoint = sChemin.find(u'.');
    const std::unique_ptr<IFenetreHote> pFenetre = pOuvreFenetre(m_Gen.Export().Projet(), sChemin.substr(0, nPoint));
    const std::optional<TIdChamp> nOption =
        pFenetre ? pFenetre->nChercheChamp(sChemin.substr(nPoint + 1)) : std::nullopt;
    return nOption && pFenetre->GetGenre(*nOption).eGenre == EGenreChamp::Menu &&
           pFenetre->bEstVrai(*nOption, EPropChamp::Separateur);
}

}  // namespace vxjava
