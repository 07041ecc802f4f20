#include "javagen/menus/menu_writer.h"

#include <algorithm>

#include "javagen/controls/event_table.h"
#include "javagen/windows/control_classes.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_writer.h"

namespace vxjava {

void CMenuJava::GenereMenu(TIdChamp nMenu) {
    const auto menu = CreeObjetMenu(nMenu, m_Fenetre.objet, m_Fenetre.objet.sNom(), 0);
    if (!menu) return;
    m_sClasseRacine = menu->pObjet->Type().sNomClasse();
    bGenereClasse(*menu, 0);
}

std::optional<stChampGen> CMenuJava::CreeObjetMenu(TIdChamp nId, const CObjectGen& parent, CTStringView sNomParent,
                                                   int nNiveau) {
    const auto sNom = m_Fenetre.hote.sGetNom(nId);
    if (!sNom) {
        m_Gen.Commentaire(u"// Erreur lors de l'exportation du menu : echec de la récupération de la propriété NOM");
        return std::nullopt;
    }
    // The level is part of the name, because an option may be called like the one that holds it and a class may not.
    const CTString sNomJava = CFormatNameGen::FormateNomSousMenu(*sNom, nNiveau);
    auto pType = m_Gen.Noms().pTypeDepuisGenre(EGenreElement::Menu, sNomJava);
    return stChampGen{.nId = nId,
                      .genre = {EGenreChamp::Menu, static_cast<int>(nNiveau == 0 ? m_eGenre : EGenreMenu::Option)},
                      .sNom = *sNom,
                      .sNomQualifie = Concatene(sNomParent, u'.', *sNom),
                      .pObjet = &m_Gen.Objets().ObjetGenParNom(&parent, std::move(pType), sNomJava)};
}

bool CMenuJava::bGenereClasse(const stChampGen& menu, int nNiveau) {
    if (!m_Fenetre.hote.nLitEntier(menu.nId, EPropChamp::Type)) {
        m_Gen.Commentaire(u"// Erreur lors de l'exportation du menu : echec de la récupération de la propriété TYPE");
        return false;
    }
    m_Gen.Objets().Empile(*menu.pObjet);
    Java().Ligne();
    const CTStringView sBase = sClasseBase(menu, nNiveau);
    Utilise({sBase});
    Java().Ligne(u"class {0} extends {1}", menu.pObjet->Type().sNomClasse(), sBase);
    Java().OuvreBloc();

    const stOptions options = GenereOptions(menu, nNiveau);
    const bool bAvecOptions = !options.tabMembres.empty();
    if (bAvecOptions) GenereInitialiserSousObjets(options, nNiveau);
    if (nNiveau > 0) GenereConstructeur(menu, nNiveau);
    GenereInitialiserObjet(menu, nNiveau, bAvecOptions);
    CClasseChampJava(m_Contexte).GenereComplementsClasseChamp(menu);
    GenereSelection(menu);

    Java().FermeBloc();
    GenereMembre(*menu.pObjet, nNiveau, bAvecOptions);
    m_Gen.Objets().Depile();
    return true;
}

CTStringView CMenuJava::sClasseBase(const stChampGen& menu, int nNiveau) {
    if (nNiveau == 0) return m_eGenre == EGenreMenu::Barre ? u"VXMenuPrincipal" : u"VXMenuContextuel";
    const auto bSeparateur = m_Fenetre.hote.nLitEntier(menu.nId, EPropChamp::Separateur);
    if (!bSeparateur) {
        m_Gen.Commentaire(
            u"// Erreur lors de l'exportation du sous-menu : echec de la récupération de la propriété "
            u"ATTMENUSEPARATEUR");
    }
    return bSeparateur.value_or(0) ? u"VXOptionMenuSeparateur" : u"VXOptionMenu";
}

CMenuJava::stOptions CMenuJava::GenereOptions(const stChampGen& menu, int nNiveau) {
    stOptions options;
    for (const TIdChamp nOption : m_Fenetre.hote.tabOptionsMenu(menu.nId)) {
        if (bCible(kCiblesAndroid) && m_Fenetre.hote.bEstVrai(nOption, EPropChamp::Separateur)) continue;
        const auto option = CreeObjetMenu(nOption, *menu.pObjet, menu.sNomQualifie, nNiveau + 1);
        if (!option) continue;
        // javac names the file of an inner class after every class around it.
        if (std::ssize(option->pObjet->sAcces()) > m_Gen.Projet().nLongueurMaxNom) {
            m_Gen.Commentaire(
                u"// Erreur lors de l'exportation du sous-menu : {0}, Le nom du .class généré sera trop long !",
                option->sNom);
            m_Gen.Erreurs().AjouteErreurSansTraitement(EErreurGeneration::NomDeMenuTropLong,
                                                       {CValeurAffichee::Texte(option->sNom)});
            options.bInterrompues = true;
            break;
        }
        if (bGenereClasse(*option, nNiveau + 1)) options.tabMembres.push_back(option->pObjet->sNomMembre());
    }
    return options;
}

void CMenuJava::GenereInitialiserSousObjets(const stOptions& options, int nNiveau) {
    Java().Ligne(u"public void initialiserSousObjets()");
    Java().OuvreBloc();
    if (!options.bInterrompues) {
        for (const CTString& sMembre : options.tabMembres) {
            Java().Ligne(u"{0}.initialiserObjet();", sMembre);
            Java().Appel(CTStringView(nNiveau == 0 ? u"ajouterMenu" : u"ajouterOptionMenu"), sMembre);
        }
    }
    Java().FermeBloc();
}

void CMenuJava::GenereConstructeur(const stChampGen& option, int nNiveau) {
    const bool bDansLaBarre =
        nNiveau == 1 && m_eGenre == EGenreMenu::Barre && !m_Fenetre.hote.bEstVrai(option.nId, EPropChamp::Separateur);
    Java().Bloc(Formate(u"public {0}(boolean b)", option.pObjet->Type().sNomClasse()),
                {bDansLaBarre ? u"super(b, true);" : u"super(b);"});
}

void CMenuJava::GenereInitialiserObjet(const stChampGen& menu, int nNiveau, bool bAvecOptions) {
    Java().Ligne(u"public void initialiserObjet()");
    Java().OuvreBloc();
    CClasseChampJava(m_Contexte).GenereCorpsInitialiserObjet(menu, nNiveau == 0 ? u"" : m_sClasseRacine);
    if (nNiveau == 0 && m_eGenre == EGenreMenu::Barre && bCible(kCibleBureau)) {
        const CGenereChampJava fenetre = m_Contexte.Racine();
        Java().Appel(u"setPositionMenu", fenetre.nEntier(EPropChamp::XMenu), fenetre.nEntier(EPropChamp::YMenu));
    }
    if (bAvecOptions) Java().Appel(u"initialiserSousObjets");
    Java().FermeBloc();
}

void CMenuJava::GenereSelection(const stChampGen& menu) {
    const UstEvenementJava& selection = evenements::kSelectionOptionMenu;
    const auto tabTraitements = m_Fenetre.code.tabTraitements(menu.sNomQualifie);
    const auto it = std::ranges::find(tabTraitements, selection.nCode, &ITraitementHote::nType);
    if (it == tabTraitements.end()) return;

    m_Fenetre.sProprietaire = menu.sNomQualifie;
    if (CGenereTraitements(m_Gen).bGenereEvenement(**it, EProprietaire::Fenetre,
                                                   {.sMethodeEvenement = CTString(selection.sMethode),
                                                    .sDescription = u"Sélection de menu de " + menu.sNomQualifie})) {
        Java().Ligne();
        Java().Bloc(u"public void activerEcoute()", {u"activerEcouteurSelectionMenu();"});
    }
}

void CMenuJava::GenereMembre(const CObjectGen& objet, int nNiveau, bool bAvecOptions) {
    const CTString& sClasse = objet.Type().sNomClasse();
    const CTString& sMembre = objet.sNomMembre();
    if (nNiveau > 0) {
        Java().Ligne(u"public {0} {1} = new {0}({2});", sClasse, sMembre, bAvecOptions ? u"false" : u"true");
    } else {
        Java().Ligne(u"public {0} {1};", sClasse, sMembre);
        Java().Ligne();
        m_Fenetre.CreationChamps.Ligne(u"{1} = new {0}();", sClasse, sMembre);
        m_Fenetre.InitSousChamps.Ligne(u"{0}.initialiserObjet();", sMembre);
        m_Fenetre.InitSousChamps.Appel(
            CTStringView(m_eGenre == EGenreMenu::Barre ? u"ajouterMenuPrincipal" : u"ajouterMenuContextuel"), sMembre);
    }
    Java().Ligne();
}

}  // namespace vxjava
