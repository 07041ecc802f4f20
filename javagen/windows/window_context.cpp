/*
 * Holds what the writers of one window share, and sets the generator up for that window. The
 * constructor makes the window current and may narrow the targets; the destructor undoes both. In
 * between, the other methods give access to the window's controls, its manifest facts and the
 * Android settings.
 */
#include "javagen/windows/window_context.h"

#include "hostapi/project.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

// The project's targets are saved in the initialiser list, before the body can change them.
CContexteFenetre::CContexteFenetre(CGenereCodeSourceJava& gen, stEtatFenetre& fenetre)
    : m_Gen(gen), m_Fenetre(fenetre), m_nCiblesProjet(gen.nCibles()), m_tabLangues(gen.Export().Projet().Langues()) {
    gen.Fenetres().m_pCourante = &fenetre;
    // Only a project for exactly the Android targets is narrowed, to the widget or the activity
    // one; others keep theirs.
    if (m_nCiblesProjet == kCiblesAndroid) {
        gen.FixeCiblesJava(fenetre.hote.bEstVrai(kIdFenetre, EPropChamp::Widget) ? kCibleWidget : kCibleActivite);
    }
}

CContexteFenetre::~CContexteFenetre() {
    m_Gen.FixeCiblesJava(m_nCiblesProjet);
    // Resets to null, not to an earlier window, so two contexts must not overlap.
    m_Gen.Fenetres().m_pCourante = nullptr;
}

CGenereChampJava CContexteFenetre::Champ(const stChampGen& champ) {
    return {*this, m_Fenetre.hote, champ.nId, champ.genre, champ.nParent, champ.nRang};
}

CGenereChampJava CContexteFenetre::Racine() {
    return {*this, m_Fenetre.hote, kIdFenetre, {m_Fenetre.eGenre}};
}

// Creates the window's entry if there is none yet, so even a read through it registers the window.
UstInfoFenetreCE& CContexteFenetre::Info() const {
    return m_Gen.Fenetres().InfoFenetre(m_Fenetre.objet.sNom(), m_Fenetre.objet.Type().eGenre());
}

int CContexteFenetre::nLanguePrincipale() const {
    return m_Gen.Export().Projet().nGetLanguePrincipale();
}

CTString CContexteFenetre::sNomMembre(CTStringView sNom) const {
    return CFormatNameGen::FormateNomMembre(sNom);
}

void CContexteFenetre::AjouteClasseFramework(CTStringView sClasse) {
    m_Gen.Dependances().AjouteClasseFramework(sClasse);
}

CDependanceBase* CContexteFenetre::pChercheFichierGenere(CTStringView sFichier) {
    return m_Gen.ExportJava().pChercheFichierGenere(sFichier);
}

// A project run generates the internal windows first, so theirs is known by now.
void CContexteFenetre::PropageCarteFenetreInterne(CTStringView sFenetreInterne) {
    // Searched with pCherche so that an unknown name adds no entry. The flag is only ever raised,
    // never cleared.
    const auto* pInterne = m_Gen.Fenetres().Infos().pCherche(sFenetreInterne);
    if (m_Fenetre.eGenre == EGenreChamp::Fenetre && pInterne && pInterne->bAvecCarte) Info().bAvecCarte = true;
}

int CContexteFenetre::nNiveauAPIPlateforme() const {
    IExportAndroid* pAndroid = m_Gen.pGetExportAndroid();
    // 0 means that there is no Android export.
    return pAndroid ? pAndroid->nGetNiveauAPIPlateforme() : 0;
}

bool CContexteFenetre::bCartesV1() const {
    IExportAndroid* pAndroid = m_Gen.pGetExportAndroid();
    return pAndroid && pAndroid->nGetVersionAPIMaps() == 1;
}

void CEcrivainFenetre::GenereAccesseur(CTStringView sSignature, CTStringView sValeur) const {
    Java().Bloc(sSignature, {Formate(u"return {0};", sValeur)});
}

CTString CEcrivainFenetre::sIdRessource(CTStringView sPrefixe, std::optional<CTStringView> sNom) const {
    // Needs an Android export. In package p, the first key requested gives p.R.id._id1.
    return Formate(u"{0}.R.id.{1}", m_Gen.pGetExportAndroid()->sGetNomPackage(),
                   m_Gen.Fenetres().Identifiants().sGetIDRessource(sPrefixe, sNom));
}

}  // namespace vxjava
