/*
 * Frames a generated Java source: empties the shared text, writes the header, then resolves the
 * imports and saves the text under a class name that no other element of the run holds. The
 * current text lives in the generator, so one file has to be finished before the next is begun.
 * Failures go to the export's error list as well as into the return value.
 */
#include "translator/drivers/source_file.h"

#include "support/errors/error.h"
#include "support/identity.h"
#include "support/locale/date.h"
#include "translator/expressions/literals.h"
#include "translator/generator.h"
#include "translator/hooks.h"
#include "translator/messages.h"

namespace vxjava {
namespace {

void SignaleNonEnregistre(IExportGenerateur& exporteur, CTStringView sNomElement) {
    CXError erreur;
    erreur.FixeErreur(msg::kElementNonEnregistre, CValeurAffichee::Texte(sNomElement));
    exporteur.AjouteErreur(erreur);
}

}  // namespace

void CFichierSource::Debute(CTStringView sLibelle, CTStringView sNomElement, EGenreElement eGenre) {
    // The header goes in before DebuteFichier, so that it stays above what precedes the class.
    DebuteSansImports(sLibelle, sNomElement);
    m_Gen.CibleFichiers().DebuteFichier(eGenre);
}

void CFichierSource::DebuteSansImports(CTStringView sLibelle, CTStringView sNomElement) {
    m_Gen.Texte().Vide();
    GenereEnteteFichier(sLibelle, sNomElement);
}

bool CFichierSource::bTermine(CTStringView sNomClasse, CTStringView sNomElement) {
    m_Gen.CibleFichiers().ResoutImports();
    // The name is taken before saving, so a second element cannot overwrite the file of the first.
    if (!bReserveClasse(sNomClasse, sNomElement)) return false;
    if (m_Gen.CibleFichiers().bSauveFichier(sNomClasse)) return true;
    SignaleNonEnregistre(m_Gen.Export(), sNomElement);
    return false;
}

bool CFichierSource::bTermineSansAttendre(CTStringView sNomClasse, CTStringView sNomElement) {
    m_Gen.CibleFichiers().ResoutImports();
    if (!bReserveClasse(sNomClasse, sNomElement)) return false;
    // The callback may run after this call has returned, so it owns a copy of the element's name;
    // the exporter is held by reference and has to outlive the pending save.
    m_Gen.CibleFichiers().SauveFichierSansAttendre(
        sNomClasse,
        [&exporteur = m_Gen.Export(), sElement = CTString(sNomElement)] { SignaleNonEnregistre(exporteur, sElement); });
    return true;
}

bool CFichierSource::bReserveClasse(CTStringView sNomClasse, CTStringView sNomElement) {
    // Case is ignored: Client and CLIENT count as one class. try_emplace keeps the first element,
    // which the message then names; a second request by the same element is refused too.
    const auto [it, bNouvelle] = m_Gen.Projet().ElementsParClasse.try_emplace(sCleSansCasse(sNomClasse), sNomElement);
    if (bNouvelle) return true;

    m_Gen.Projet().bClasseRefusee = true;
    CXError erreur;
    erreur.FixeErreur(msg::kElementsDeMemeClasse, CValeurAffichee::Texte(it->second),
                      CValeurAffichee::Texte(sNomElement), CValeurAffichee::Texte(sNomClasse));
    m_Gen.Export().AjouteErreur(erreur);
    return false;
}

void CFichierSource::GenereEnteteFichier(CTStringView sLibelle, CTStringView sNomElement) {
    CTexteCode& java = m_Gen.Texte();
    if (m_Gen.bCommentaires()) {
        java.Ligne(u"/**");
        java.Ligne(msg::kEnteteFichier(CTexteDuModule(sLibelle), CValeurPourLeCode(sTexteCommentaire(sNomElement)),
                                       CTexteDuModule(m_Gen.pszNomCible()),
                                       CValeurPourLeCode(sTexteCommentaire(m_Gen.Export().sNomProduit()))));
        if (m_Gen.Options().bEnteteDate) GenereEnteteDateVersion(false);
        java.Ligne(u" */");
        java.Ligne();
        java.Ligne();
    }
    // Coming from DebuteSansImports, the text holds just the header here, so this copy has to be
    // taken before anything else is written.
    if (m_Gen.Export().bEstExportSources()) m_Gen.Element().TexteEntete = java;
}

void CFichierSource::GenereEnteteDateVersion(bool bForce) {
    if (!bForce && !m_Gen.bCommentaires()) return;
    CXTime maintenant;
    maintenant.InitialiseMaintenant();
    m_Gen.Texte().Ligne(u"{0} {1}", msg::kEnteteDate(), maintenant.FormateDateHeure());
    m_Gen.Texte().Ligne(msg::kEnteteVersion(CTexteDuModule(kFichierModule), CTexteDuModule(kVersionModule)));
}

}  // namespace vxjava
