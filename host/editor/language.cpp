#include "host/editor/language.h"

#include "host/editor/keywords.h"
#include "host/editor/lexer.h"
#include "host/editor/prototype.h"
#include "host/editor/templates.h"
#include "support/messages/message.h"

namespace vxjava {
namespace {

const CMessage kNomLangage{12424, u"Java\nJava"};

class CLexer_JAVA final : public ILex {
public:
    bool bEstMotCle(CTStringView sMot) const override { return IdentifiantMotCle(sMot).has_value(); }
    stToken LitToken(CTStringView sTexte) const override { return LitTokenJava(sTexte); }

    std::vector<stPlageCouleur> ColorieLigne(CTStringView sLigne) const override { return ColorieJava(sLigne, false); }

    std::vector<stPlageCouleur> ColorieLigneDocument(CLignes lignes, size_t nLigne) const override {
        if (nLigne >= lignes.size()) return {};
        return ColorieJava(lignes[nLigne], bFinitDansCommentaire(lignes.first(nLigne)));
    }

    void CalculeNiveaux(CLignes lignes) override { m_tabNiveaux = CalculeNiveauxJava(lignes); }
    int nNiveauLigne(size_t nLigne) const override { return nLigne < m_tabNiveaux.size() ? m_tabNiveaux[nLigne] : 0; }

    std::optional<stModele> Modele(CLignes lignes, size_t nLigne, size_t nColonne) const override {
        return ModeleJava(lignes, nLigne, nColonne);
    }

private:
    std::vector<int> m_tabNiveaux;
};

class CCompile_JAVA final : public ICompile {
public:
    explicit CCompile_JAVA(IRecepteurPrototypes& recepteur) : m_recepteur(recepteur) {}

    void Compile(const stProcedureEditee& procedure) override {
        if (!m_recepteur.bOuvreCode(EGenreLangage::Java, procedure)) return;
        const auto resultat = AnalysePrototypesJava(procedure.lignes);
        if (const auto* pPrototype = std::get_if<stPrototype>(&resultat)) {
            m_recepteur.RecoitPrototype(*pPrototype);
        } else {
            Signale(std::get<stErreurPrototype>(resultat), procedure);
        }
    }

private:
    void Signale(const stErreurPrototype& erreur, const stProcedureEditee& procedure) {
        constexpr uint32_t kDrapeauxErreur = 0x02000010;
        const auto nLigne = static_cast<int>(erreur.nLigne);
        m_recepteur.RecoitErreur({.nCode = static_cast<int>(erreur.eErreur),
                                  .sMessage = MessageErreurPrototype(erreur.eErreur)(),
                                  .nDrapeaux = kDrapeauxErreur,
                                  .eForme = EFormePosition::Lignes,
                                  .stPosition = {.nLigne = nLigne, .nLigneFin = nLigne},
                                  .stOrigine = procedure.stOrigine},
                                 procedure.lignes.empty() ? u"" : procedure.lignes[erreur.nLigne]);
    }

    IRecepteurPrototypes& m_recepteur;
};

}  // namespace

void CLangage_JAVA::EnregistreAupresDe(IServiceEditeur& service) {
    service.EnregistreLangage(EGenreLangage::Java, *this, kNomLangage);
}

void CLangage_JAVA::Ferme() {
    m_pCompile.reset();
    m_pLexer.reset();
    m_pRecepteur = nullptr;
}

bool CLangage_JAVA::bInitHote(IServiceEditeur& service) {
    m_pRecepteur = service.pGetRecepteurPrototypes();
    return m_pRecepteur != nullptr;
}

bool CLangage_JAVA::bCreeSousObjets() {
    if (!m_pRecepteur) return false;
    m_pLexer = std::make_unique<CLexer_JAVA>();
    m_pCompile = std::make_unique<CCompile_JAVA>(*m_pRecepteur);
    return true;
}

}  // namespace vxjava
