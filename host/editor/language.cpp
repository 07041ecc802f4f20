/*
 * Presents Java to the IDE's editor as one reference-counted language object with a lexer, a
 * prototype checker and a helper. The lexer passes its text to the functions of this folder and
 * keeps only the indentation levels. The checker turns the result of AnalysePrototypesJava into
 * calls on the IDE's objects, which bInitHote fetches and Ferme lets go. bCreeSousObjets must have
 * run before pGetSousObjet can give the lexer or the checker.
 */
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
        // Only the lines before this one tell whether it begins inside a comment, so they are
        // scanned at each call; ColorieLigne, given a lone line, assumes it does not.
        return ColorieJava(lignes[nLigne], bFinitDansCommentaire(lignes.first(nLigne)));
    }

    void CalculeNiveaux(CLignes lignes) override { m_tabNiveaux = CalculeNiveauxJava(lignes); }
    // Levels are those of the last CalculeNiveaux, not of the current text. A line beyond them, or
    // any line before the first calculation, is at level 0.
    int nNiveauLigne(size_t nLigne) const override { return nLigne < m_tabNiveaux.size() ? m_tabNiveaux[nLigne] : 0; }

    std::optional<stModele> Modele(CLignes lignes, size_t nLigne, size_t nColonne) const override {
        return ModeleJava(lignes, nLigne, nColonne);
    }

private:
    std::vector<int> m_tabNiveaux;
};

// Reads the prototype of a procedure and tells the IDE, through the language's objects 16 and 17.
class CCompile_JAVA final : public ICompile {
public:
    explicit CCompile_JAVA(const CLangage_JAVA& langage) : m_Langage(langage) {}

    void Compile(const stProcedureEditee& procedure) override {
        // Fetched at each call and not kept, so that after Ferme the checker sees null and does
        // nothing.
        IVerificationCode* pVerification = m_Langage.pGetVerification();
        if (!pVerification || !pVerification->bOuvreCode(EGenreLangage::Java, procedure)) return;
        const auto resultat = AnalysePrototypesJava(procedure.lignes);
        if (const auto* pPrototype = std::get_if<stPrototype>(&resultat)) {
            pVerification->Recepteur().RecoitPrototype(*pPrototype);
            pVerification->Reussit();
        } else {
            Signale(std::get<stErreurPrototype>(resultat), procedure);
            pVerification->Echoue();
        }
        // Once bOuvreCode has succeeded, both outcomes must come through here to close the code,
        // after exactly one of Reussit and Echoue.
        pVerification->FermeCode();
    }

private:
    void Signale(const stErreurPrototype& erreur, const stProcedureEditee& procedure) const {
        IListeErreursCode* pErreurs = m_Langage.pGetListeErreurs();
        // Without a list only the message is lost: Compile still reports the failure.
        if (!pErreurs) return;
        constexpr uint32_t kDrapeauxErreur = 0x02000010;
        const auto nLigne = static_cast<int>(erreur.nLigne);
        pErreurs->AjouteErreur({.nCode = static_cast<int>(erreur.eErreur),
                                .sMessage = MessageErreurPrototype(erreur.eErreur)(),
                                .nDrapeaux = kDrapeauxErreur,
                                .eForme = EFormePosition::Lignes,
                                .stPosition = {.nLigne = nLigne, .nLigneFin = nLigne},
                                .stOrigine = procedure.stOrigine},
                               procedure.lignes.empty() ? u"" : procedure.lignes[erreur.nLigne]);
    }

    const CLangage_JAVA& m_Langage;
};

}  // namespace

PLangageJava CLangage_JAVA::pCree() {
    // The constructor is private, which rules out std::make_unique.
    return PLangageJava(new CLangage_JAVA);
}

CLangage_JAVA::~CLangage_JAVA() {
    Ferme();
}

void CLangage_JAVA::EnregistreAupresDe(IServiceEditeur& service) {
    service.EnregistreLangage(EGenreLangage::Java, *this, kNomLangage);
}

void CLangage_JAVA::Ferme() {
    m_pVerification = nullptr;
    m_pErreurs = nullptr;
    m_pObjet9.reset();
}

int CLangage_JAVA::AddRef() {
    m_nReferences.fetch_add(1, std::memory_order_relaxed);
    return 1;
}

int CLangage_JAVA::Release() {
    // fetch_sub returns the count before the subtraction, so 1 means that the last reference has
    // gone. The acquire-release order makes what other threads did with the object visible before
    // it is deleted. The value returned is always 1, not the count, and no member is touched after
    // the delete.
    if (m_nReferences.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    return 1;
}

PSousObjetLangage CLangage_JAVA::pGetSousObjet(int nNumero) {
    switch (static_cast<ESousObjetLangage>(nNumero)) {
        case ESousObjetLangage::Lexer: return m_pLexer.get();
        case ESousObjetLangage::Compile: return m_pCompile.get();
        case ESousObjetLangage::Helper: return &m_Helper;
    }
    return {};
}

bool CLangage_JAVA::bInitHote(IServiceEditeur& service) {
    m_pVerification = service.pGetVerification();
    m_pErreurs = service.pGetListeErreurs();
    m_pObjet9 = service.pGetObjet9();
    // On failure the objects that were found stay stored until Ferme.
    return m_pVerification && m_pErreurs && m_pObjet9;
}

bool CLangage_JAVA::bCreeSousObjets() {
    // A second call destroys the previous lexer and checker, and so ends the pointers already
    // handed out for them.
    m_pLexer = std::make_unique<CLexer_JAVA>();
    m_pCompile = std::make_unique<CCompile_JAVA>(*this);
    return true;
}

}  // namespace vxjava
