// The Java back end's answers to the window driver: each is handed to the writer of that part.
#include "javagen/controls/control_kinds.h"
#include "javagen/menus/menu_writer.h"
#include "javagen/queries/query_classes.h"
#include "javagen/styles/control_styles.h"
#include "javagen/windows/android_window.h"
#include "javagen/windows/control_classes.h"
#include "javagen/windows/listeners.h"
#include "javagen/windows/user_classes.h"
#include "translator/model/generation_object.h"

namespace vxjava {
namespace {

// One of these lives for as long as its window is being generated. It writes next to nothing
// itself: its members share one context, so whatever one writer records in the window's state is
// there for the next. Destroying it destroys the context, which gives the generator back its
// project-wide targets.
class CFenetreJava final : public CCibleFenetre {
public:
    CFenetreJava(CGenereCodeSourceJava& gen, stEtatFenetre& fenetre) : m_Gen(gen), m_Contexte(gen, fenetre) {}

    // The targets are read again at each call, never cached here, because the context narrows
    // them: in an Android project this tests against the widget or the activity target, not both.
    bool bGereGenre(EGenreChamp eGenre) const override { return bGenreChampDisponible(eGenre, m_Gen.nCibles()); }
    CTStringView pszClasseBaseChamp(const stChampGen& champ) override { return m_Champs.pszGetClasseChamp(champ); }

    CTStringView pszNomMethodeEvenement(TypeTraitement nType, EGenreChamp eGenre) const override {
        return pszMethodeEvenement(eGenre, nType, m_Gen.nCibles());
    }

    // Android draws views in the order in which they were added.
    bool bTriParPlan(EGenreChamp eGenre) const override {
        using enum EGenreChamp;
        // On any other target the answer is false whatever the kind. On Android it is true only
        // for the kinds that hold other views, so a kind outside this list keeps its children in
        // their usual order.
        return m_Gen.bEstAndroid() &&
               bEstParmi(eGenre, Fenetre, ZoneRepetee, FenetreInterne, SuperChamp, ModeleChamp, VoletOnglet);
    }

    void GenereInitSousObjets(const stChampGen& champ, const std::function<void()>& GenereFils,
                              std::span<const stChampGen> tabFils) override {
        m_Champs.GenereInitialiserSousObjets(champ, GenereFils, tabFils);
    }

    void GenereAjoutChamp(const stChampGen& fils, EGenreChamp eGenreParent) override {
        m_Champs.GenereEnregistrementFils(fils, eGenreParent);
    }

    void GenereInitialisationObjet(const stChampGen& champ) override { m_Champs.GenereCorpsInitialiserObjet(champ); }

    void GenereEcouteurs(EGenreChamp eGenre, std::span<const TypeTraitement> tabEvenements) override {
        // A new object for each control, so that the events of one never activate listeners in the
        // next. An empty list of events still produces the method, with an empty body, except for
        // the two kinds that GenereActivation refuses.
        CEcouteursJava ecouteurs(eGenre, m_Gen.nCibles());
        for (const TypeTraitement nType : tabEvenements) ecouteurs.NoteEvenement(nType);
        ecouteurs.GenereActivation(m_Gen.Texte(), m_Gen.bCommentaires());
    }

    void GenereComplementsClasseChamp(const stChampGen& champ) override {
        m_Champs.GenereComplementsClasseChamp(champ);
    }

    void GenereMenu(TIdChamp nMenu, EGenreMenu eGenre) override { CMenuJava(m_Contexte, eGenre).GenereMenu(nMenu); }
    // The window is handled as a control here: Racine() describes it under kIdFenetre, so the same
    // property writer serves both.
    bool bGenereProprietesFenetre() override { return GenereProprietesChamp(m_Contexte.Racine(), m_Gen.Texte()); }
    void GenereInitGroupes() override { m_Champs.GenereInitGroupes(); }
    void GenereCorpsFenetre() override { CFenetreAndroidJava(m_Contexte).GenereCorpsFenetre(); }
    void GenereFenetreAnnexe() override { CClassesRequetes(m_Gen).GenereRequetesFenetre(m_Contexte.Etat().hote); }

    void GenereEnteteClasseUtilisateur() override { m_Utilisateur.GenereEnteteClasseFenetreUtilisateur(); }
    void GenereMembreUtilisateur(const stChampGen& champ) override {
        m_Utilisateur.GenereDeclarationMembreUtilisateur(champ);
    }
    void GenereConstructeurUtilisateur() override { m_Utilisateur.GenereConstructeurFenetreUtilisateur(); }
    bool bGenereFichiersUtilisateur() override { return m_Utilisateur.bGenereFichierFenetreUtilisateur(); }

private:
    CGenereCodeSourceJava& m_Gen;
    CContexteFenetre m_Contexte;
    // Members are built in the order of their declaration, so the two writers must stay below
    // m_Contexte, from which they are initialised.
    CClasseChampJava m_Champs{m_Contexte};
    CClassesUtilisateurJava m_Utilisateur{m_Contexte};
};

}  // namespace

std::unique_ptr<CCibleFenetre> CGenereCodeSourceJava::pDebuteFenetreCible(stEtatFenetre& fenetre) {
    // First, so that the variants of the window's images find their files.
    ExportJava().AjouteFichiersElement(fenetre.hote.tabFichiers());
    // The context is built inside this call, so the targets are narrowed from here until the
    // caller drops the result. The object keeps references to the generator and to the window's
    // state, and both must outlive it.
    return std::make_unique<CFenetreJava>(*this, fenetre);
}

}  // namespace vxjava
