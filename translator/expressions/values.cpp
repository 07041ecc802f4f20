/*
 * Compiles a path of the source into a tree of value records, then writes that tree as Java.
 * CompileValeur lends the host's analyser an adapter onto the generator, keeps the best reading
 * and leaves the cursor on its last record. The GenereValeur methods and sValeur hand such a tree
 * to CGenereChemin, which needs an empty current text; they differ in who provides it and where
 * the result goes.
 */
#include "translator/expressions/values.h"

#include "hostapi/code/tree_analyser.h"
#include "translator/expressions/path_writer.h"
#include "translator/expressions/records.h"
#include "translator/model/language.h"
#include "translator/text/current_text.h"
#include "translator/types/evaluation.h"

namespace vxjava {
namespace {

// Answers the analyser's questions from the generator's own state while one path compiles. It
// holds references only, so it must not outlive the generator or the path's node.
class CAnalyseArbreZK final : public IAnalyseArbreZK {
public:
    CAnalyseArbreZK(CGenereCodeSourceGen& gen, const UstExpression& stChemin) : m_Gen(gen), m_stChemin(stChemin) {}

    bool bDisponible() const override { return true; }
    IHoteCode& ContexteHote() const override { return m_Gen.Hote(); }
    UstPosition stPositionCourante() const override { return m_stChemin.stPosition; }

    std::optional<UstSymboleLocal> SymboleDeLigne(CTStringView sNom, int nLigne) const override {
        const CElementLocal* pLocal = m_Gen.Langage().ElementsLocaux().pCherche(sNom);
        if (!pLocal || pLocal->stDeclaration.stPosition.nLigne > nLigne) return std::nullopt;
        return UstSymboleLocal{pLocal->eGenre, pLocal->stDeclaration.stType};
    }

    std::shared_ptr<const CAny> pEvalue(UstExpression& stNoeud) override {
        return m_Gen.Evaluation().stEvalueExpression(&stNoeud).pConstante;
    }

    void SignaleErreur(UstErreurHote& stErreur) override {
        stErreur.eForme = EFormePosition::Complete;
        // The error takes the position of the whole path, whatever it held before. The form is set
        // first because the conversion receives it.
        stErreur.stPosition = ConvertitPositionSource(stErreur.eForme, &m_stChemin.stPosition);
    }

private:
    CGenereCodeSourceGen& m_Gen;
    const UstExpression& m_stChemin;
};

}  // namespace

std::optional<UstArbreValeur> CGenereValeurs::CompileValeur(const UstExpression* pNoeud, EUsageValeur eUsage,
                                                            uint32_t nOptions) {
    // The order matters: a Reference inside an Operande is unwrapped down to its content, while an
    // Operande inside a Reference stays. Operand 1 may be null, in which case nothing is compiled
    // and the null value is reported below.
    if (eCodeNoeud(pNoeud) == ECodeNoeud::Operande) pNoeud = pNoeud->pOperande1;
    if (eCodeNoeud(pNoeud) == ECodeNoeud::Reference) pNoeud = pNoeud->pOperande1;

    constexpr uint32_t kOptionsRecherche = 0x3;
    UstDemandeCompilation stDemande{eUsage == EUsageValeur::Cible, nOptions & kOptionsRecherche};
    if (pNoeud) {
        CAnalyseArbreZK generateur(m_Gen, *pNoeud);
        stDemande.pGenerateur = &generateur;
        Analyseur().CompileValeur(*pNoeud, stDemande);
    }
    // An error of the request as a whole discards every reading. An error carried by the chosen
    // reading is only logged further down, and that reading is still returned.
    if (stDemande.stErreur) {
        m_Gen.Erreurs().Livre(*stDemande.stErreur, EDiffusion::Journal);
        return std::nullopt;
    }

    const UstArbreValeur* pChoisi = pChoisitResultatCompilation(stDemande);
    if (!pChoisi) {
        m_Gen.Erreurs().SignaleErreurInterne(EErreurGeneration::ValeurNulle, {}, true);
        return std::nullopt;
    }
    if (pChoisi->pErreur) m_Gen.Erreurs().Livre(*pChoisi->pErreur, EDiffusion::Journal);

    // The copy is needed because pChoisi points into stDemande, which ends with this method.
    UstArbreValeur stArbre = *pChoisi;
    stArbre.bCible = stDemande.bCible;
    stArbre.VaAuDernier();
    return stArbre;
}

void CGenereValeurs::GenereValeur(UstArbreValeur& stArbre, EEtendueValeur eEtendue, stOptionsOperande stOptions) {
    // The capture gives the walk the empty text it requires; the result is then appended to what
    // the caller has already written.
    CTexteCode texte = Capture(m_Gen, [&] { GenereValeurSansCapture(stArbre, eEtendue, stOptions); });
    Java().AjouteTexteCode(std::move(texte));
}

// The caller must make sure that the current text is empty, as nothing here sets it aside.
void CGenereValeurs::GenereValeurSansCapture(UstArbreValeur& stArbre, EEtendueValeur eEtendue,
                                             stOptionsOperande stOptions) {
    CGenereChemin(m_Gen, stArbre, eEtendue, stOptions).Genere();
}

// The tree comes by value, so moves of the cursor during the walk do not reach the caller's tree.
CTString CGenereValeurs::sValeur(UstArbreValeur stArbre, EEtendueValeur eEtendue) {
    return Capture(m_Gen, [&] { GenereValeurSansCapture(stArbre, eEtendue); }).sTexte();
}

CTString CGenereValeurs::sCheminChamp(const UstArbreValeur& stArbre) const {
    const UstNoeudValeur& stChamp = stArbre.Courant();
    // An internal window that follows another record gives just its name. At cursor 0 the same
    // window gives its element's path, if it has an element.
    if (stArbre.nCurseur > 0 && bEstFenetreInterne(eTypeElement(stChamp.sTexte))) return stChamp.sTexte;
    const auto* pElement = stChamp.pObjet<UstElementNomme>();
    return pElement ? pElement->sChemin : stChamp.sTexte;
}

}  // namespace vxjava
