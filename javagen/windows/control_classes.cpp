#include "javagen/windows/control_classes.h"

#include <algorithm>

#include "javagen/styles/control_styles.h"
#include "javagen/styles/java_arguments.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"
#include "translator/windows/control_names.h"

namespace vxjava {
namespace {

using enum EGenreChamp;
using Prop = EPropChamp;

bool bAvecRectangles(EGenreChamp eGenre) {
    return bEstParmi(eGenre, Saisie, Interrupteur, Selecteur, Liste, Image, Table, Jauge, Combo, Arbre, Html, Camera,
                     ListeImage, ZoneRepetee, TableHierarchique, Multimedia, Carte, ZoneMultiligne);
}

bool bAvecEcouteurs(EGenreChamp eGenre) {
    return !bEstOption(eGenre) && !bEstParmi(eGenre, VoletOnglet, Rupture, ActionBar, VoletActionBar);
}

int nHauteurEnTetes(const IFenetreHote& fenetre, TIdChamp nZone) {
    int nHauteur = 0;
    for (const TIdChamp nFils : fenetre.tabFils(nZone)) {
        if (fenetre.GetGenre(nFils).eGenre == Rupture && fenetre.bEstVrai(nFils, Prop::RuptureEnTete)) {
            nHauteur += std::max(fenetre.nLitEntier(nFils, Prop::HauteurRupture).value_or(0), 0);
        }
    }
    return nHauteur;
}

// A break follows a file item, or else one of its looper's attributes.
CTString sElementDeRupture(const IFenetreHote& fenetre, TIdChamp nZone, TIdChamp nRupture) {
    const CAny rubrique = fenetre.LitPropriete(nRupture, Prop::RubriqueRupture).value_or(CAny());
    const ECodeType eType = rubrique.eType();
    const bool bTexte = eType == ZKDSTRW || eType == ZKPSTRW || eType == ZKCARW || eType == ZKSOURCE_DONNEES;
    if (bTexte && !rubrique.sTexte().empty()) return rubrique.sTexte();

    const std::vector<TIdChamp> tabFils = fenetre.tabFils(nZone);
    const int nRang = fenetre.nLitEntier(nRupture, Prop::AttributRupture).value_or(-1);
    return nRang >= 0 && nRang < std::ssize(tabFils) ? fenetre.sGetNom(tabFils[nRang]).value_or(u"") : u"";
}

// The call that adds a child to its parent: {0} is the child's name, {1} its member.
CTStringView sModeleAjout(EGenreChamp eFils, EGenreChamp eParent) {
    if (eFils == Colonne) return u"ajouterColonne({0},{1});";
    if (bEstParmi(eFils, VoletOnglet, VoletActionBar)) return u"ajouterVolet({1});";
    if (eFils == ActionBar) return u"ajouterActionBar({1});";
    if (eParent == ZoneRepetee && eFils == AttributZoneRepetee) return u"ajouterAttributZR({1});";
    if (eParent == ZoneRepetee && eFils == Rupture) return {};
    switch (eParent) {
        case VoletOnglet: return u"ajouterFils({0}, {1});";
        case Interrupteur:
        case Selecteur: return u"ajouterOption({1});";
        case ZoneRepetee:
        case Colonne:
        case Rupture: return u"ajouterChamp({0},{1});";
        case ZoneMultiligne: return u"ajouterLigne({1});";
        case LigneZoneMultiligne: return u"ajouterChamp({1});";
        default: return u"ajouter({0}, {1});";
    }
}

}  // namespace

CTStringView CClasseChampJava::pszGetClasseChamp(const stChampGen& description) {
    const CGenereChampJava champ = m_Contexte.Champ(description);
    // An internal window that a project marks as a widget still needs a class to extend, or its file would not compile.
    if (!champ.bEstGere() && description.nId == kIdFenetre && champ.eGenre() == FenetreInterne) {
        return u"VXFenetreInterne";
    }
    if (!champ.bEstGere()) return {};
    const CTStringView sClasse = champ.pszClasseChamp();
    if (!sClasse.empty()) Utilise({sClasse});
    if (champ.eGenre() == Carte) m_Contexte.Info().bAvecCarte = true;
    return sClasse;
}

void CClasseChampJava::GenereCorpsInitialiserObjet(const stChampGen& description, CTStringView sClasseMenu) {
    const CGenereChampJava champ = m_Contexte.Champ(description);
    Java().Appel(u"super.initialiserObjet");
    GenereLienParent(champ.eGenre());
    if (!sClasseMenu.empty()) Java().Ligne(u"setConteneurMenu({0}.this);", sClasseMenu);
    GenereGroupes(champ);
    if (bAvecRectangles(champ.eGenre())) GenereRectangles(champ);
    GenereProprietesChamp(champ, Java());
    if (bAvecEcouteurs(champ.eGenre())) Java().Appel(u"activerEcoute");
}

void CClasseChampJava::GenereLienParent(EGenreChamp eGenre) {
    if (bEstOption(eGenre) || bEstParmi(eGenre, AttributZoneRepetee, LigneZoneMultiligne)) return;
    if (eGenre == VoletOnglet) return Java().Ligne(u"setOnglet(getVXOngletThis());");
    if (eGenre == Rupture) return Java().Ligne(u"setZoneRepetee(getVXZRThis());");
    Java().Ligne(CTStringView(m_Fenetre.eGenre == FenetreInterne ? u"setFenetreInterne( getVXFenetreInterneThis() );"
                                                                 : u"setFenetre( getVXFenetreThis() );"));
}

void CClasseChampJava::GenereGroupes(const CGenereChampJava& champ) {
    const CTString sGroupes = champ.sTexte(Prop::Groupe);
    for (const CTStringView sGroupe : Decoupe(sGroupes, u",")) {
        const CTString sMembre = CFormatNameGen::FormateNomMembre(sGroupe);
        if (std::ranges::count(m_Fenetre.tabMembresGroupes, sMembre)) Java().Appel(u"setGroupe", sMembre);
    }
}

void CClasseChampJava::GenereRectangles(const CGenereChampJava& champ) {
    const stGeometrieChamp geometrie = m_Fenetre.hote.GetGeometrie(champ.nId());
    const auto GenereRectangle = [&](CTStringView sMethode, const stRectangle& partie, int nDecalage) {
        if (partie.nLargeur() == 0 || partie.nHauteur() == 0) return;
        Java().Ligne(u"{0}({1},{2},{3},{4});", sMethode, partie.nGauche - geometrie.exterieur.nGauche,
                     partie.nHaut - geometrie.exterieur.nHaut - nDecalage, partie.nLargeur(), partie.nHauteur());
    };
    if (geometrie.libelle) GenereRectangle(u"setRectLibelle", *geometrie.libelle, 0);
    GenereRectangle(u"setRectCompPrincipal", geometrie.principal,
                    champ.eGenre() == ZoneRepetee ? nHauteurEnTetes(m_Fenetre.hote, champ.nId()) : 0);
}

void CClasseChampJava::GenereInitialiserSousObjets(const stChampGen& description,
                                                   const std::function<void()>& GenereFils,
                                                   std::span<const stChampGen> tabFils) {
    const CGenereChampJava champ = m_Contexte.Champ(description);
    Javadoc(u"Initialise tous les champs de " + description.sNomQualifie);
    Java().Ligne(u"public void initialiserSousObjets()");
    Java().OuvreBloc();
    GenereBandeau(m_Gen, u"Initialisation des champs de", description.sNomQualifie);
    Java().Appel(u"super.initialiserSousObjets");
    GenereFils();
    GenereFinSousObjets(champ, tabFils);
    Java().FermeBloc();

    if (champ.eGenre() == ZoneMultiligne) GenereLigneDynamique(champ, tabFils);
    if (bCible(kCibleWidget)) GenereAccesseur(u"public int getViewId()", sIdRessource(description.sNomQualifie));
}

void CClasseChampJava::GenereFinSousObjets(const CGenereChampJava& champ, std::span<const stChampGen> tabFils) {
    if (bEstParmi(champ.eGenre(), Rupture, ActionBar, LigneZoneMultiligne)) return;
    const auto eType = static_cast<EGenreChamp>(champ.nEntier(Prop::Type));
    if (bEstGroupeOptions(eType) && champ.eGenre() != Colonne) {
        Java().Appel(u"positionnerOptions");
    } else if (bEstTable(eType)) {
        // Columns are initialised once they all belong to the table.
        for (const stChampGen& colonne : tabFils) {
            Java().Ligne(u"{0}.initialiserObjet();", colonne.pObjet->sNomMembre());
        }
        if (!std::ranges::all_of(m_Fenetre.hote.tabFils(champ.nId()),
                                 [&](TIdChamp nFils) { return m_Fenetre.hote.sGetNom(nFils).has_value(); })) {
            m_Gen.Commentaire(
                u"// Erreur lors de l'exportation du champ de la table : echec de la récupération de la propriété NOM");
        }
    } else if (eType == ZoneRepetee) {
        Java().Appel(u"creerAttributAuto");
        if (bCible(kCiblesAndroid)) GenereLiaisonsRuptures(champ.nId(), tabFils);
    }
}

// After its attributes, a looper's children begin with its breaks, in pairs: the header, then the footer.
void CClasseChampJava::GenereLiaisonsRuptures(TIdChamp nZone, std::span<const stChampGen> tabFils) {
    for (size_t i = 0; i + 1 < tabFils.size(); ++i) {
        const stChampGen& rupture = tabFils[i];
        if (rupture.eGenre() == AttributZoneRepetee) continue;
        if (rupture.eGenre() != Rupture) return;
        const stChampGen& suivant = tabFils[++i];
        Java().Appel(u"declarerLiaisonRupture", rupture.pObjet->sNomMembre(), suivant.pObjet->sNomMembre(),
                     ChaineLitteraleJava(sElementDeRupture(m_Fenetre.hote, nZone, rupture.nId)));
    }
}

void CClasseChampJava::GenereLigneDynamique(const CGenereChampJava& zone, std::span<const stChampGen> tabLignes) {
    const auto modele = std::ranges::find(tabLignes, zone.nEntier(Prop::LigneDynamique) - 1, &stChampGen::nRang);
    if (modele == tabLignes.end()) return;
    Java().Ligne();
    GenereAccesseur(u"protected LigneZMLDynamique creerLigneDynamique()",
                    Formate(u"new {0}()", modele->pObjet->Type().sNomClasse()));
}

void CClasseChampJava::GenereEnregistrementFils(const stChampGen& fils, EGenreChamp eGenreParent) {
    const EGenreChamp eGenre = fils.eGenre();
    if (eGenre == LigneZoneMultiligne && !bVoletNonActif(m_Fenetre.hote, fils.nId, fils.nRang)) return;
    const CTString& sMembre = fils.pObjet->sNomMembre();
    if (eGenre != Colonne && !bEstOption(eGenre)) Java().Ligne(u"{0}.initialiserObjet();", sMembre);
    if (const CTStringView sModele = sModeleAjout(eGenre, eGenreParent); !sModele.empty()) {
        Java().Ligne(sModele, ChaineLitteraleJava(fils.sNom), sMembre);
    }
}

void CClasseChampJava::GenereInitGroupes() {
    const CTStringArray tabGroupes = m_Fenetre.hote.tabNomsGroupes();
    if (tabGroupes.empty()) return;
    Utilise({u"VXGroupe"});
    Java().Ligne();
    GenereBandeau(m_Gen, u"Initialisation des groupes de champs de", m_Fenetre.objet.sNom());
    for (const CTString& sGroupe : tabGroupes) {
        const CTString sMembre = CFormatNameGen::FormateNomMembre(sGroupe);
        Java().Ligne(u"{0}.init({1});", sMembre, ChaineLitteraleJava(sGroupe));
        Java().Appel(u"ajouter", ChaineLitteraleJava(sGroupe), sMembre);
    }
    Java().LignesVides(2);
}

void CClasseChampJava::GenereComplementsClasseChamp(const stChampGen& description) {
    const CGenereChampJava champ = m_Contexte.Champ(description);
    const EGenreChamp eGenre = champ.eGenre();
    const bool bAndroid = bCible(kCiblesAndroid);

    if (eGenre == Saisie && !bAndroid) GenereCalendrier(description);
    if (eGenre == ZoneRepetee && bAndroid) GenereDispositionZoneRepetee(champ);
    if (bEstParmi(eGenre, ChampFenetreInterne, ZoneActionBar) && champ.nLit(Prop::AscenseurAuto)) {
        GenereComplement(u"protected boolean isAvecAscenseurAuto()",
                         sFormateBooleen(champ.bEstVrai(Prop::AscenseurAuto)));
    }
    if (eGenre == ChampFenetreInterne && bAndroid && champ.bEstVrai(Prop::ScrollAuDoigt) &&
        champ.eSource() == ESourceDonnees::AccesDirect) {
        Java().Ligne();
        GenereAccesseur(u"protected boolean isAccesDirect()", u"true");
    }
    if (eGenre == Publicite) {
        GenereComplement(u"public int getTailleBanniere()",
                         Formate(u"calculerTailleBanniere({0}, {1})", champ.nEntier(Prop::LargeurInitiale),
                                 champ.nEntier(Prop::HauteurInitiale)));
    }
    if (champ.bEstMenu(EGenreMenu::Contextuel) && bAndroid) {
        GenereAccesseur(u"public boolean isModeActionBar()",
                        sFormateBooleen(champ.bEstVrai(Prop::AffichageDansActionBar)));
    }
}

void CClasseChampJava::GenereCalendrier(const stChampGen& saisie) {
    const auto nCalendrier = m_Fenetre.hote.nGetChampCalendrier(saisie.nId);
    if (!nCalendrier || !m_Contexte.Champ(saisie).bSaisit(ETypeSaisie::Date)) return;
    const stChampGen calendrier{*nCalendrier, {Calendrier}, saisie.nId};
    const CTStringView sClasse = pszGetClasseChamp(calendrier);

    Java().Ligne();
    GenereBandeau(m_Gen, u"Initialisation du bouton calendrier de", saisie.sNom);
    Java().Ligne(u"public {0} creerChampCalendrierPopup()", sClasse);
    Java().OuvreBloc();
    Java().Ligne(u"return new {0}()", sClasse);
    Java().OuvreBloc();
    Java().Ligne(u"public void initialiserObjet()");
    Java().OuvreBloc();
    GenereCorpsInitialiserObjet(calendrier);
    Java().Appel(u"terminerInitialisation");
    Java().FermeBloc();
    Java().FermeBloc(u"};");
    Java().FermeBloc();
}

void CClasseChampJava::GenereDispositionZoneRepetee(const CGenereChampJava& zone) {
    enum { kNombreFixe, kLargeurFixe, kLargeurMinimale };
    if (zone.nLit(Prop::Vertical) == 0) return GenereComplement(u"protected boolean isHorizontale()", u"true");
    const auto nColonnes = zone.nLit(Prop::NombreColonnesOptions);
    const auto nMode = zone.nLit(Prop::ModeColonnes);
    if (nColonnes && ((nMode == kNombreFixe && *nColonnes > 1) || nMode == kLargeurFixe || nMode == kLargeurMinimale)) {
        GenereComplement(u"protected boolean isModeMultiColonne()", u"true");
    }
}

void CClasseChampJava::GenereComplement(CTStringView sSignature, CTStringView sValeur) {
    Java().Ligne();
    GenereSeparateur(m_Gen);
    GenereAccesseur(sSignature, sValeur);
}

}  // namespace vxjava
