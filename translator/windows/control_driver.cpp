#include "translator/windows/control_driver.h"

#include <algorithm>
#include <utility>

#include "hostapi/application.h"
#include "platform/code_pages.h"
#include "support/errors/error.h"
#include "support/files/path.h"
#include "support/text/cut_value.h"
#include "support/text/format.h"
#include "translator/declarations/declarations.h"
#include "translator/generator.h"
#include "translator/messages.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"
#include "translator/windows/control_names.h"

namespace vxjava {
namespace {

using enum EGenreChamp;

// These are parts of their parent: code cannot name them, and they have none of their own.
bool bEstPartieDuParent(EGenreChamp eGenre) {
    return bEstOption(eGenre) || bEstParmi(eGenre, VoletOnglet, VoletActionBar, LigneZoneMultiligne);
}

CTString sNomObjet(const stChampGen& champ) {
    if (champ.eGenre() == LigneZoneMultiligne) return Formate(u"{0}_Ligne{1}", champ.sNom, champ.nRang + 1);
    return champ.eGenre() == VoletOnglet ? Formate(u"{0}_Volet{1}", champ.sNom, champ.nRang + 1) : champ.sNom;
}

}  // namespace

void CGenereChamps::GenereChampsFils(const stChampGen& parent) {
    if (m_Fenetre.bClasseUtilisateur) {
        m_Gen.Element().TexteEntete.Ligne(u"// Déclaration des champs de la fenetre ");
        m_Fenetre.ReferencesChamps.Ligne(u"// Récupère une référence sur les champs créés par Ostrane ");
    }
    m_Gen.Texte().Ligne();
    GenereBandeau(m_Gen,
                  bFilsHorsClasse(parent) ? Formate(u"Déclaration des champs du fils n°{0} de", parent.nRang + 1)
                                          : u"Déclaration des champs de",
                  parent.sNomQualifie);
    int nRang = 0;
    for (const TIdChamp nFils : m_Fenetre.hote.tabFils(parent.nId)) GenereChamp(nFils, parent, nRang++);
}

void CGenereChamps::GenereChamp(TIdChamp nChamp, const stChampGen& parent, int nRang) {
    const auto sNom = sNomElementOuOption(m_Fenetre.hote, nChamp, parent.nId, nRang);
    if (!sNom) {
        return m_Gen.Commentaire(
            u"// Erreur lors de l'exportation du champ : échec de la récupération de la propriété NOM");
    }
    stChampGen champ{nChamp, m_Fenetre.hote.GetGenre(nChamp), parent.nId, nRang, *sNom, parent.sNomQualifie};
    if (!bEstPartieDuParent(champ.eGenre()) && champ.eGenre() != FenetreInterne) champ.sNomQualifie += u'.' + *sNom;
    const CTStringView sClasseBase = sClasseGenerable(champ);
    if (sClasseBase.empty() || !bEmpile(champ)) return;

    const EGenreElement eGenrePrecedent = std::exchange(m_Gen.Element().eGenre, champ.pObjet->Type().eGenre());
    if (m_Fenetre.bClasseUtilisateur) m_Cible.GenereMembreUtilisateur(champ);
    if (champ.eGenre() == FenetreInterne) {
        // It stands for the internal window itself, whose class is the one being written.
        GenereChampsFils(champ);
        m_Traitements.GenereEvenements(champ);
    } else {
        if (bFilsHorsClasse(champ)) GenereChampsFils(champ);
        GenereClasse(champ, sClasseBase);
        GenereMembre(champ, parent.eGenre());
    }
    m_Gen.Element().eGenre = eGenrePrecedent;
    m_Gen.Objets().Depile();
    m_Generes.emplace(nChamp, std::move(champ));
}

CTStringView CGenereChamps::sClasseGenerable(const stChampGen& champ) {
    const CTStringView sClasse = m_Cible.pszClasseBaseChamp(champ);
    if (!sClasse.empty() && m_Fenetre.hote.nLitEntier(champ.nId, EPropChamp::NombreIndices).value_or(1) <= 1) {
        return sClasse;
    }
    CTString sRaison = u"Les champs indicés ne sont pas gérés dans cette version";
    if (sClasse.empty()) {
        const CTString sGenre = pGetApplicationHote()->pGetServiceElements()->sGetNomGenre(champ.eGenre());
        sRaison = Formate(u"Type de champ non géré ({0})", sGenre.empty() ? Concatene(champ.eGenre()) : sGenre);
    }
    m_Gen.Commentaire(u"// {0} : Champ <{1}> ignoré ! Message d'erreur inséré dans le code d'init.", sRaison,
                      champ.sNom);
    return {};
}

bool CGenereChamps::bEmpile(stChampGen& champ) {
    const CTString sNom = sNomObjet(champ);
    m_Gen.Texte().Ligne();
    m_Gen.Commentaire(u"/**");
    m_Gen.Commentaire(u" * {0}", sNom);
    m_Gen.Commentaire(u" */");
    champ.pObjet = m_Gen.Objets().pEmpileObjetGen(nGenreDepuisTypeHote(static_cast<int>(champ.eGenre())), sNom);
    return champ.pObjet != nullptr;
}

// Code reaches the controls of a tab pane or of a fixed line as members of the tab control or of the zone.
bool CGenereChamps::bFilsHorsClasse(const stChampGen& champ) const {
    return champ.eGenre() == VoletOnglet ||
           (champ.eGenre() == LigneZoneMultiligne && bVoletNonActif(m_Fenetre.hote, champ.nId, champ.nRang));
}

void CGenereChamps::GenereClasse(const stChampGen& champ, CTStringView sClasseBase) {
    CTexteCode& java = m_Gen.Texte();
    const CTString& sClasse = champ.pObjet->Type().sNomClasse();
    // Each name fits in a file's on its own; nested, two long ones may not.
    const CTString sEnglobante = m_sNomBinaire.empty() ? m_Fenetre.objet.Type().sNomClasse() : m_sNomBinaire;
    const CTString sNomBinaire = Concatene(sEnglobante, u'$', sClasse);
    if (const std::size_t nOctets = nOctetsUtf8(sNomBinaire) + kOctetsExtensionClasse; nOctets > kOctetsMaxNomFichier) {
        m_Gen.Projet().bClasseRefusee = true;
        CXError erreur;
        erreur.FixeErreur(msg::kClasseImbriqueeTropLongue, CValeurAffichee::Texte(champ.pObjet->sNomQualifie()),
                          CValeurAffichee::Texte(sNomBinaire), static_cast<int>(nOctets),
                          static_cast<int>(kOctetsMaxNomFichier));
        m_Gen.Export().AjouteErreur(erreur);
    }
    const CTString sEnglobanteAvant = std::exchange(m_sNomBinaire, sNomBinaire);
    java.Ligne(u"class {0} extends {1}", sClasse, sClasseBase);
    java.OuvreBloc();
    const CNiveauNoms niveau(m_Gen.NiveauxNoms());
    const bool bAvecCode = !bEstPartieDuParent(champ.eGenre());

    if (!bFilsHorsClasse(champ)) GenereChampsFils(champ);
    if (bAvecCode) m_Traitements.GenereProcedures(champ);
    GenereInitialisations(champ);
    if (bAvecCode) m_Traitements.GenereEvenements(champ);
    m_Cible.GenereComplementsClasseChamp(champ);
    m_Gen.Declarations().GenereVariablesGlobales();
    java.FermeBloc();
    m_sNomBinaire = sEnglobanteAvant;
}

void CGenereChamps::GenereInitialisations(const stChampGen& champ) {
    const std::vector<TIdChamp> tabIdsFils = m_Fenetre.hote.tabFils(champ.nId);
    std::vector<stChampGen> tabFils;
    for (const TIdChamp nFils : tabIdsFils) {
        if (const auto it = m_Generes.find(nFils); it != m_Generes.end()) tabFils.push_back(it->second);
    }
    m_Cible.GenereInitSousObjets(
        champ, [&] { GenereInitSousChamps(champ.nId, champ.eGenre()); }, tabFils);

    CTexteCode& java = m_Gen.Texte();
    java.Ligne(u"public  void initialiserObjet()");
    java.OuvreBloc();
    m_Cible.GenereInitialisationObjet(champ);
    if (!tabIdsFils.empty()) java.Appel(u"initialiserSousObjets");
    java.Appel(u"terminerInitialisation");
    java.FermeBloc();
}

// The window's own controls are created when it opens; the others, with their parent.
void CGenereChamps::GenereMembre(const stChampGen& champ, EGenreChamp eGenreParent) {
    const CTString& sClasse = champ.pObjet->Type().sNomClasse();
    const CTString& sMembre = champ.pObjet->sNomMembre();
    if (bEstParmi(eGenreParent, Fenetre, FenetreInterne)) {
        m_Gen.Texte().Ligne(u"public {0} {1};", sClasse, sMembre);
        m_Fenetre.CreationChamps.Ligne(u"{1} = new {0}();", sClasse, sMembre);
    } else {
        m_Gen.Texte().Ligne(u"public {0} {1} = new {0}();", sClasse, sMembre);
    }
}

void CGenereChamps::GenereInitSousChamps(TIdChamp nParent, EGenreChamp eGenreParent) {
    std::vector<TIdChamp> tabFils = m_Fenetre.hote.tabFils(nParent);
    if (m_Cible.bTriParPlan(eGenreParent)) {
        // Those without an altitude come last.
        std::ranges::stable_sort(tabFils, {}, [&](TIdChamp nFils) {
            const auto nAltitude = m_Fenetre.hote.nLitEntier(nFils, EPropChamp::Altitude);
            return std::pair(!nAltitude, nAltitude.value_or(0));
        });
    }
    for (const TIdChamp nFils : tabFils) InitialiseChamp(nFils, eGenreParent);
}

void CGenereChamps::InitialiseChamp(TIdChamp nChamp, EGenreChamp eGenreParent) {
    const auto it = m_Generes.find(nChamp);
    if (it == m_Generes.end()) return m_Gen.Commentaire(u"// Erreur d'initialisation du champ");
    m_Cible.GenereAjoutChamp(it->second, eGenreParent);
}

}  // namespace vxjava
