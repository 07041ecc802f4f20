/*
 * Turns an image variant into a list of pictures to cut and XML documents to write, without
 * touching any file. PlanifieDrawable rejects empty grids, then CPlanificateur derives the cell
 * size and margins and picks one form: check mark selector, state selector, animation, single
 * nine-patch or plain copy. Morceau records the cells, and the other methods name them in
 * documents. Names in the documents must match those of the pictures, so both are built from the
 * same prefix and state name.
 */
#include "android/resources/drawable_plan.h"

#include "hostapi/elements/control_kind.h"
#include "javagen/files/android_resources.h"
#include "javagen/styles/image_variant.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

using TAttributs = stPlanDrawable::TAttributs;

// What the horizontal and vertical cuts leave to stretch: a width of 100 gives sides of 42 and a
// strip of 16. An odd size leaves 17.
constexpr int kBandeEtiree = 16;
constexpr int kMargeBandeVerticale = 10;
constexpr CTStringView kDureeImageMs = u"150";

// The columns of the grid. A check mark has them twice: unchecked, then checked.
enum EEtat { kNormal, kEnfonce, kGrise, kFocus, kNbEtats };

struct stEtat {
    CTStringView sNom;
    CTStringView sCondition = {};
    CTStringView sValeur = u"true";
};

// Indexed by EEtat, so the rows must keep the order of that enumeration. An empty condition makes
// an item that matches in any state.
constexpr stEtat kEtats[kNbEtats] = {
    {u"normal"},
    {u"pressed", u"android:state_pressed"},
    {u"disabled", u"android:state_enabled", u"false"},
    {u"focus", u"android:state_focused"},
};

// The image of a tab begins with the selected one.
constexpr stEtat kEtatsOnglet[kNbEtats] = {
    {u"selected", u"android:state_selected"}, {u"normal"}, kEtats[kGrise], kEtats[kFocus]};

// Android takes the first item that matches, so the one without a condition comes last.
constexpr EEtat kOrdreItems[] = {kGrise, kEnfonce, kFocus, kNormal};

enum class EAnimation { UneFois, AllerRetour };

stAttributXML Drawable(CTStringView sNom) {
    return {u"android:drawable", Concatene(sGetPrefixeXMLRessource(kRessourceImage), sNom)};
}

TAttributs Item(CTStringView sPrefixe, const stEtat& etat) {
    TAttributs tabAttributs{Drawable(Concatene(sPrefixe, etat.sNom))};
    if (!etat.sCondition.empty()) tabAttributs.push_back({CTString(etat.sCondition), CTString(etat.sValeur)});
    return tabAttributs;
}

// Margins that just meet give up one pixel, so that something stretches.
bool bAjusteMarges(int& nAvant, int& nApres, int nTaille) {
    if (nAvant < 0 || nApres < 0) return false;
    // For a size of 20, margins of 12 and 8 become 11 and 8, leaving one pixel. Margins of 12 and
    // 9 overlap and are refused below. The pixel comes from the second margin when the first is 0,
    // which for a size of 0 gives -1, hence the last check on nApres.
    if (nAvant == nTaille - nApres) --(nAvant > 0 ? nAvant : nApres);
    return nApres >= 0 && nAvant < nTaille - nApres;
}

class CPlanificateur {
public:
    // The state and frame counts must not be zero, since they divide the size. Division drops the
    // remainder: a width of 100 with 3 states gives cells of 33, and the last column of pixels is
    // not used.
    CPlanificateur(CTStringView sImage, const UstParametresDependance& variante, int nLargeur, int nHauteur)
        : m_sNom(CalculeNomDrawable(sImage, variante)),
          m_eGenre(static_cast<EGenreChamp>(variante.nGenre)),
          m_nEtats(variante.nNbEtats),
          m_nImages(variante.nNbImages),
          m_nLargeur(nLargeur / m_nEtats),
          m_nHauteur(nHauteur / m_nImages) {
        m_Plan.Marges = CalculeMarges9Patch(variante, m_nLargeur, m_nHauteur);
    }

    stPlanDrawable Planifie() && {
        // Tested before the number of states, so an option group gets its selector with
        // state_checked even when it has a single column.
        if (bEstGroupeOptions(m_eGenre)) {
            SelecteurCoche();
        } else if (m_nEtats > 1) {
            SelecteurEtats();
        } else if (m_nImages > 1) {
            Animation(m_sNom, kNormal, EAnimation::UneFois);
        } else if (m_Plan.Marges) {
            Morceau(m_sNom, kNormal);
        } else {
            m_Plan.NomCopie = m_sNom;
        }
        return std::move(m_Plan);
    }

private:
    void Morceau(const CTString& sNom, int nColonne, int nLigne = 0) {
        // With cells of 30 by 40, column 2 and row 1 give a zone at 60, 40.
        m_Plan.tabMorceaux.push_back({sNom, {nColonne * m_nLargeur, nLigne * m_nHauteur, m_nLargeur, m_nHauteur}});
    }

    void Animation(const CTString& sNom, int nColonne, EAnimation eForme) {
        const bool bUneFois = eForme == EAnimation::UneFois;
        stPlanDrawable::stDocument liste{
            sNom, u"animation-list", {{u"android:oneshot", bUneFois ? u"true" : u"false"}}};
        const auto sImage = [&](int nLigne) { return Formate(u"{0}_{1}", sNom, nLigne + 1); };
        const auto Montre = [&](int nLigne) {
            liste.tabItems.push_back({Drawable(sImage(nLigne)), {u"android:duration", CTString(kDureeImageMs)}});
        };
        for (int nLigne = 0; nLigne < m_nImages; ++nLigne) {
            Morceau(sImage(nLigne), nColonne, nLigne);
            Montre(nLigne);
        }
        // The way back leaves out both end frames, because the list loops. Four frames play as 1,
        // 2, 3, 4, 3, 2; two frames need no way back. Frames shown again refer to pictures already
        // cut, so none is cut twice.
        for (int nLigne = m_nImages - 2; !bUneFois && nLigne > 0; --nLigne) Montre(nLigne);
        m_Plan.tabDocuments.push_back(std::move(liste));
    }

    void SelecteurEtats() {
        const bool bOnglet = m_eGenre == EGenreChamp::Onglet;
        const auto& tabEtats = bOnglet ? kEtatsOnglet : kEtats;
        // Columns beyond the four known states are ignored. Columns that are not animated use only
        // their first row.
        for (int nEtat = 0; nEtat < std::min<int>(m_nEtats, kNbEtats); ++nEtat) {
            const CTString sNom = Concatene(m_sNom, tabEtats[nEtat].sNom);
            if (m_nImages > 1 && (nEtat == kEnfonce || nEtat == kFocus)) {
                Animation(sNom, nEtat, nEtat == kFocus ? EAnimation::AllerRetour : EAnimation::UneFois);
            } else {
                Morceau(sNom, nEtat);
            }
        }

        stPlanDrawable::stDocument selecteur{m_sNom, u"selector"};
        for (const EEtat eEtat : kOrdreItems) {
            // A tab swaps the first two columns, so its items come out as disabled, selected,
            // focus, normal. The normal one, which has no condition, is still last.
            const int nColonne = bOnglet && eEtat <= kEnfonce ? kEnfonce - eEtat : eEtat;
            // An image with fewer columns gets fewer items, so the selector never names a picture
            // that was not cut.
            if (nColonne < m_nEtats) selecteur.tabItems.push_back(Item(m_sNom, tabEtats[nColonne]));
        }
        m_Plan.tabDocuments.push_back(std::move(selecteur));
    }

    void SelecteurCoche() {
        stPlanDrawable::stDocument selecteur{m_sNom, u"selector"};
        for (const bool bCoche : {true, false}) {
            const CTString sPrefixe = m_sNom + (bCoche ? u"selected_" : u"unselected_");
            for (const EEtat eEtat : kOrdreItems) {
                // Unchecked states are columns 0 to 3 and checked ones 4 to 7. With 5 columns, the
                // only checked item is the normal one.
                const int nColonne = eEtat + (bCoche ? kNbEtats : 0);
                if (nColonne >= m_nEtats) continue;
                Morceau(Concatene(sPrefixe, kEtats[eEtat].sNom), nColonne);
                selecteur.tabItems.push_back(Item(sPrefixe, kEtats[eEtat]));
                // As every item carries this condition, the unconditional state of the checked
                // group cannot hide the unchecked items that follow it.
                selecteur.tabItems.back().push_back({u"android:state_checked", bCoche ? u"true" : u"false"});
            }
        }
        m_Plan.tabDocuments.push_back(std::move(selecteur));
    }

    const CTString m_sNom;
    const EGenreChamp m_eGenre;
    // Both counts must stay declared before the cell sizes: members are initialised in declaration
    // order, and the sizes are divided by them.
    const int m_nEtats;
    const int m_nImages;
    const int m_nLargeur;  // of one cell
    const int m_nHauteur;
    stPlanDrawable m_Plan;
};

}  // namespace

std::optional<stMarges> CalculeMarges9Patch(const UstParametresDependance& variante, int nLargeur, int nHauteur) {
    const int nCote = (nLargeur - kBandeEtiree) / 2;
    const int nHautBas = (nHauteur - kBandeEtiree) / 2;
    const auto [nGauche, nHaut, nDroite, nBas] = variante.tabMarges;
    stMarges marges;
    switch (variante.nModeDecoupe) {
        case kDecoupeHorizontale: marges = {nCote, 0, nCote, 0}; break;
        case kDecoupeVerticale: marges = {kMargeBandeVerticale, nHautBas, kMargeBandeVerticale, nHautBas}; break;
        case kDecoupeSelonMarges: marges = {nGauche, nHaut, nDroite, nBas}; break;
        default: return std::nullopt;
    }
    // Both directions must fit, or the variant gets no margins at all. A vertical cut of a cell 20
    // wide has side margins of 10 and 10, adjusted to 9 and 10; at 18 wide they overlap and the
    // result is empty.
    const bool bTiennent =
        bAjusteMarges(marges.nGauche, marges.nDroite, nLargeur) && bAjusteMarges(marges.nHaut, marges.nBas, nHauteur);
    return bTiennent ? std::optional(marges) : std::nullopt;
}

stPlanDrawable PlanifieDrawable(CTStringView sImage, const UstParametresDependance& variante, int nLargeur,
                                int nHauteur) {
    // Avoids the divisions by zero in the constructor of CPlanificateur.
    if (variante.nNbEtats == 0 || variante.nNbImages == 0) return {};
    return CPlanificateur(sImage, variante, nLargeur, nHauteur).Planifie();
}

}  // namespace vxjava
