/*
 * Turns the explicit constructor calls of a Zelkan class into Java: a call for the base class
 * becomes super with its arguments, a call for a member an assignment of a new object. Each call
 * is matched by name against the class description, and a name found nowhere is reported as an
 * error. The members that no call constructed then get their ordinary allocation. The explicit
 * calls are translated first, because that records which members are done, yet their text is
 * placed after those allocations.
 */
#include "translator/routines/constructor.h"

#include <algorithm>
#include <set>

#include "hostapi/code/class_description.h"
#include "hostapi/code/code_host.h"
#include "translator/declarations/declarations.h"
#include "translator/expressions/calls.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_info.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

class CConstructions {
public:
    CConstructions(CGenereCodeSourceGen& gen, const CZKCommunClass& classe) : m_Gen(gen), m_Classe(classe) {}

    void Genere(const UstAppelConstructeur& appel) {
        // Base classes are looked up before members, so a name borne by both means the base class.
        // A call for any base class but the first produces neither text nor error.
        const auto itBase = std::ranges::find_if(
            m_Classe.tabAncetres, [&](const auto& pBase) { return bEgalSansCasse(pBase->sNom, appel.sNom); });
        const auto itMembre = std::ranges::find_if(
            m_Classe.tabMembres, [&](const UstMembre& membre) { return bEgalSansCasse(membre.sNom, appel.sNom); });
        if (itBase != m_Classe.tabAncetres.end()) {
            // The generated class derives from the first base class only.
            if (itBase == m_Classe.tabAncetres.begin()) ConstruitBase(appel);
        } else if (itMembre != m_Classe.tabMembres.end()) {
            ConstruitMembre(*itMembre, appel);
        } else {
            Refuse(EErreurGeneration::MembreInconnu, appel);
        }
    }

    void AlloueAutresMembres() const {
        for (const UstMembre& membre : m_Classe.tabMembres) {
            // A member whose arguments failed to translate is already in the set and gets no
            // allocation here. One refused because its type is not ZKINSTANCE never entered it,
            // and is allocated like the rest.
            if (!m_MembresConstruits.contains(&membre)) m_Gen.Declarations().GenereAllocationMembre(membre);
        }
    }

private:
    void ConstruitBase(const UstAppelConstructeur& appel) {
        if (std::exchange(m_bBaseConstruite, true)) return Refuse(EErreurGeneration::AncetreDejaConstruit, appel);
        // The front insertion keeps super ahead of the entry calls that
        // CCadreTraitement::GenereEntree puts into the same prologue.
        if (const auto texte = Construction(u"super", appel)) m_Gen.Traitement().m_TextePrologue.InsereAuDebut(*texte);
    }

    void ConstruitMembre(const UstMembre& membre, const UstAppelConstructeur& appel) {
        if (membre.stType.nCode() != ZKINSTANCE) return Refuse(EErreurGeneration::MembreSansConstructeur, appel);
        if (!m_MembresConstruits.insert(&membre).second) return Refuse(EErreurGeneration::MembreDejaConstruit, appel);
        const CTString sDebut =
            Formate(u"{0} = new {1}", CFormatNameGen::FormateNomMembre(membre.sNom),
                    m_Gen.Noms().FormateNomClasse(sNomDescription(membre.stType), EGenreElement::Classe));
        if (const auto texte = Construction(sDebut, appel)) m_Gen.Texte().AjouteBlocIndente(*texte);
    }

    // When an argument cannot be translated there is no text, and the constructor raises the error.
    std::optional<CTexteCode> Construction(CTStringView sDebut, const UstAppelConstructeur& appel) const {
        // The statement is captured apart so that a partly translated one can be dropped whole.
        // The error call that replaces it goes into the current text, even for super, whose own
        // text would have gone into the prologue.
        const CTexteCode texte = Capture(m_Gen, [&] {
            m_Gen.Texte().Ajoute(sDebut);
            m_Gen.Appels().GenereArguments(appel.tabArguments);
            m_Gen.Texte().Ligne(u";");
        });
        if (!m_Gen.Traitement().bEnErreur()) return texte;
        m_Gen.Erreurs().GenereAppelErreurGeneration(m_Gen.Texte(), m_Gen.Traitement().sEchangeJournal());
        return std::nullopt;
    }

    void Refuse(EErreurGeneration eCode, const UstAppelConstructeur& appel) const {
        m_Gen.Erreurs().Signale(eCode, appel.stPosition, {CValeurAffichee::Texte(appel.sNom)}, EDiffusion::Hote);
    }

    CGenereCodeSourceGen& m_Gen;
    const CZKCommunClass& m_Classe;
    bool m_bBaseConstruite = false;
    // Holds the addresses of elements of m_Classe.tabMembres, so that container must not change
    // while this object lives.
    std::set<const UstMembre*> m_MembresConstruits;
};

}  // namespace

void GenereConstructions(CGenereCodeSourceGen& gen, const std::vector<UstAppelConstructeur>& tabAppels) {
    const CZKCommunClass* pClasse = gen.Hote().pDescriptionClasse(gen.Traitement().sNomObjet());
    if (!pClasse) return;
    CConstructions constructions(gen, *pClasse);
    // The arguments of an explicit construction may use the other members.
    const CTexteCode explicites = Capture(gen, [&] {
        for (const UstAppelConstructeur& appel : tabAppels) constructions.Genere(appel);
    });
    constructions.AlloueAutresMembres();
    gen.Texte().AjouteBlocIndente(explicites, true, false);
}

}  // namespace vxjava
