// How an error reads in a log or a dialog.
#include <algorithm>

#include "support/errors/error.h"
#include "support/identity.h"

namespace vxjava {
namespace {

// A CMessage is called like a function, and %1, %2 and so on take its arguments in that order. A
// change to a text must therefore keep its numbers in step with the calls below.
const CMessage kAppel{28842, u"Appel ZK :"};
// No space separates the closing quote from %2: the suffix brings its own, as " (X)" built in
// sAppel, and an empty one leaves no gap before the comma.
const CMessage kTraitementEtLigne{28843, u"Traitement de '%1'%2, ligne %3!d!, thread %4!d!"};
const CMessage kTraitement{28844, u"Traitement de '%1'%2, thread %3!d!"};
const CMessage kFonction{28845, u"Fonction '%1', syntaxe %2!d!"};
const CMessage kTitre{28846, u"Que s'est-il passé ?"};
const CMessage kPasDeMessage{28847, u"Pas de message d'erreur"};
const CMessage kCode{28848, u"Code erreur : %1!d!"};
const CMessage kNiveauAucun{28849, u"Niveau : pas d'erreur (EL_NONE)"};
const CMessage kNiveauNonFatal{28850, u"Niveau : erreur non fatale (EL_ONRETURN)"};
const CMessage kNiveauFatal{28851, u"Niveau : erreur fatale (EL_FATAL)"};
const CMessage kNiveauWarning{25770, u"Niveau : warning (EL_WARNING_EXECUTION)"};
const CMessage kNiveauIndetermine{28852, u"Niveau : indéterminé (%1!d!)"};
const CMessage kAncienCode{28853, u"Code erreur DO55 : %1!d!"};
const CMessage kCodeSysteme{28854, u"Code d'erreur système : %1!d!"};
const CMessage kPasDeCodeSysteme{28855, u"Pas de code d'erreur système"};
const CMessage kTexteSysteme{28856, u"Message d'erreur système :"};
const CMessage kPasDeTexteSysteme{28857, u"Pas de message d'erreur système"};
const CMessage kModule{28858, u"Dump de l'erreur du module '%1' (%2)."};
const CMessage kModuleInconnu{28859, u"Dump de l'erreur de module inconnu."};
const CMessage kDetail{28860, u"Identifiant des informations détaillées (.err) : %1!d!"};
const CMessage kPasDeDetail{28861, u"Pas d'identifiant des informations détaillées (.err)"};
const CMessage kDebug{28862, u"Informations de débogage :"};
const CMessage kPasDeDebug{28863, u"Pas d'information de débogage"};
const CMessage kInfos{28864, u"Informations supplémentaires :"};
const CMessage kPasDInfo{28865, u"Pas d'information supplémentaire"};
const CMessage kSousErreur{25311, u"Sous-erreur n°%1!d!"};

using enum ETypeInfoErreur;

struct stRenduInfo {
    ETypeInfoErreur eType;
    CTStringView sModele;
};

// Only the types listed here are displayed, since sInfos passes over a type it does not find. The
// order of the rows does not matter: the output follows the order of the infos in the error.
// Values that may span lines start on a line of their own, after \r\n, and EIT_EXCEPTIONDOTNET has
// no {0}, so only its label appears.
constexpr stRenduInfo kRendusInfos[] = {
    {EIT_SRCFILE, u"EIT_SRCFILE : <{0}>"},
    {EIT_DSTFILE, u"EIT_DSTFILE : <{0}>"},
    {EIT_USERNAME, u"EIT_USERNAME : <{0}>"},
    {EIT_HELPFILE, u"EIT_HELPFILE : <{0}>"},
    {EIT_PATHVXD, u"EIT_PATHVXD : <{0}>"},
    {EIT_LOGICALTABLENAME, u"EIT_LOGICALTABLENAME : <{0}>"},
    {EIT_ITEMNAME, u"EIT_ITEMNAME : <{0}>"},
    {EIT_PATHFIC, u"EIT_PATHFIC : <{0}>"},
    {EIT_PATHNDX, u"EIT_PATHNDX : <{0}>"},
    {EIT_PATHMMO, u"EIT_PATHMMO : <{0}>"},
    {EIT_LINKNAME, u"EIT_LINKNAME : <{0}>"},
    {EIT_RECNUM, u"EIT_RECNUM : <{0}>"},
    {EIT_ODBCCODE, u"EIT_ODBCCODE : <{0}>"},
    {EIT_ODBCDESCRIPTION, u"EIT_ODBCDESCRIPTION : <{0}>"},
    {EIT_BASECODE, u"EIT_BASECODE : <{0}>"},
    {EIT_NATIVECODE, u"EIT_NATIVECODE : <{0}>"},
    {EIT_ADOCODE, u"EIT_ADOCODE : <{0}>"},
    {EIT_BASEMESSAGE, u"EIT_BASEMESSAGE : <{0}>"},
    {EIT_NATIVEMESSAGE, u"EIT_NATIVEMESSAGE : <{0}>"},
    {EIT_ADOMESSAGE, u"EIT_ADOMESSAGE : <{0}>"},
    {EIT_DATAACCESS, u"EIT_DATAACCESS : <{0}>"},
    {EIT_INFOCLIENT, u"EIT_INFOCLIENT : <{0}>"},
    {EIT_INFOSERVEUR, u"EIT_INFOSERVEUR : <{0}>"},
    {EIT_PILEZK, u"EIT_PILEZK :\r\n{0}"},
    {EIT_DATEHEURE, u"EIT_DATEHEURE : {0}"},
    {EIT_LOCKINFO, u"EIT_LOCKINFO : {0}"},
    {EIT_CORRIGE_ETAT, u"EIT_CORRIGE_ETAT : {0}"},
    {EIT_INFOCS, u"EIT_INFOCS : <{0}>"},
    {EIT_XINFO, u"EIT_XINFO : <{0}>"},
    {EIT_COMPOSANT, u"EIT_COMPOSANT :\r\n{0}"},
    {EIT_SERVEURCS, u"EIT_SERVEURCS : <{0}>"},
    {EIT_PILEC, u"EIT_PILEC :\r\n{0}"},
    {EIT_HLOCKTIME, u"EIT_HLOCKTIME : <{0}>"},
    {EIT_HCNXID, u"EIT_HCNXID : <{0}>"},
    {EIT_EXCEPTIONDOTNET, u"EIT_EXCEPTIONDOTNET"},
};

CTString sLigne(CTStringView sTexte) {
    return Concatene(sTexte, kFinLigne);
}

// The level is compared as a number because it may hold values that ENiveauErreur does not name.
// So 0x40000004 reads as fatal, 0x10003 as a warning, and 7, found in neither list, as
// "indéterminé (7)".
CTString sNiveau(ENiveauErreur eNiveau) {
    // The host's virtual machine has several levels of each severity.
    constexpr uint32_t kWarnings[] = {0x10001, 0x10002, 0x10003, 0x10004, 0x20001};
    // EL_FATAL has no test of its own below: its value, 3, is in this list.
    constexpr uint32_t kFatals[] = {3, 0x40000004, 0x40000008};
    const auto nNiveau = static_cast<uint32_t>(eNiveau);
    if (eNiveau == ENiveauErreur::EL_NONE) return kNiveauAucun();
    if (eNiveau == ENiveauErreur::EL_ONRETURN) return kNiveauNonFatal();
    if (std::ranges::count(kFatals, nNiveau)) return kNiveauFatal();
    if (std::ranges::count(kWarnings, nNiveau)) return kNiveauWarning();
    return kNiveauIndetermine(nNiveau);
}

// Returns an empty text when there is neither a treatment nor a function, which makes Section
// leave the whole part out. A suffix, line or thread is shown only along with a treatment.
CTString sAppel(const CXError::stAppel& appel) {
    if (appel.sTraitement.empty() && appel.sFonction.empty()) return {};
    CTString sTexte = sLigne(kAppel());
    if (!appel.sTraitement.empty()) {
        const CValeurAffichee traitement = CValeurAffichee::Texte(appel.sTraitement);
        // The suffix value goes through CValeurAffichee here, before the space and parentheses are
        // put around it. The result is then passed as CTexteDuModule, not as a value to be
        // displayed a second time.
        const CTString sSuffixe =
            appel.sSuffixe.empty() ? u"" : Formate(u" ({0})", CValeurAffichee::Texte(appel.sSuffixe).sTexte());
        const CTexteDuModule suffixe(sSuffixe);
        sTexte += sLigne(appel.nLigne ? kTraitementEtLigne(traitement, suffixe, *appel.nLigne, appel.nThread)
                                      : kTraitement(traitement, suffixe, appel.nThread));
    }
    if (!appel.sFonction.empty()) {
        sTexte += sLigne(kFonction(CValeurAffichee::Texte(appel.sFonction), appel.nSyntaxe));
    }
    return sTexte;
}

// The heading is written even for an empty list, so sRend calls this only when there are infos.
// Each line break comes before an entry rather than after it, so the text ends without one.
CTString sInfos(const std::vector<CXError::stInfo>& tabInfos) {
    CTString sTexte = kInfos();
    for (const auto& [eType, sValeur] : tabInfos) {
        const auto* pRendu = std::ranges::find(kRendusInfos, eType, &stRenduInfo::eType);
        if (pRendu != std::end(kRendusInfos)) {
            sTexte += Concatene(kFinLigne, Formate(pRendu->sModele, CValeurAffichee::Texte(sValeur).sTexte()));
        }
    }
    return sTexte;
}

}  // namespace

// Builds the text of one error by adding sections to m_sTexte. An object serves for a single
// rendering, since sRend moves the text out of it.
class CRenduErreur {
public:
    explicit CRenduErreur(uint32_t nSections) : m_nSections(nSections) {}

    // The order of these calls is the order of the sections in the output, whatever the bits of
    // the mask. The && lets it be called only on an object that is about to go, as its text is
    // moved out at the end.
    CTString sRend(const CXError& e) && {
        // The title belongs to the message: it is placed before it in the same section, and an
        // error without a message gets no title.
        const CTString sTitre = m_nSections & kSansTitre ? u"" : sLigne(kTitre());
        // The content is built before Section looks at the mask, here and in the calls below. The
        // mask thus decides what is kept, not what is computed.
        Section(kSectionAppel, sAppel(e.m_appel));
        Section(kSectionMessage, e.m_sMessage.empty() ? sRien(kPasDeMessage()) : sTitre + sLigne(e.m_sMessage));
        Section(kSectionCode, sLigne(kCode(e.nGetCode())));
        Section(kSectionNiveau, sLigne(sNiveau(e.m_eNiveau)));
        // Zero stands for no former code. This section has no sentence of its own for that case
        // and shows the code as 0, unless kSansSectionsVides removes it.
        Section(kSectionAncienCode, e.m_nAncienCode ? sLigne(kAncienCode(e.m_nAncienCode)) : sRien(kAncienCode(0)));
        Section(kSectionCodeSysteme,
                e.m_nCodeSysteme ? sLigne(kCodeSysteme(e.m_nCodeSysteme)) : sRien(kPasDeCodeSysteme()));
        Section(kSectionTexteSysteme,
                e.m_sTexteSysteme.empty() ? sRien(kPasDeTexteSysteme()) : sLigne(kTexteSysteme()) + e.m_sTexteSysteme);
        // The name and version are constants of this module, not fields of the error, so they may
        // be shown only for an error marked as its own.
        Section(kSectionModule, e.m_bDuModule
                                    ? sLigne(kModule(CTexteDuModule(kFichierModule), CTexteDuModule(kVersionModule)))
                                    : sRien(kModuleInconnu()));
        Section(kSectionDetail, e.m_nIdDetail ? sLigne(kDetail(e.m_nIdDetail)) : sRien(kPasDeDetail()));
        Section(kSectionDebug, e.m_sDebug.empty() ? sRien(kPasDeDebug()) : sLigne(kDebug()) + sLigne(e.m_sDebug));
        Section(kSectionInfos, e.m_tabInfos.empty() ? sRien(kPasDInfo()) : sInfos(e.m_tabInfos));
        // Without sub-errors the content is empty and the section disappears, with or without
        // kSansSectionsVides.
        Section(kSectionSousErreurs, sSousErreurs(e.m_tabSousErreurs));
        return std::move(m_sTexte);
    }

private:
    // The separator is written only between two sections that are really present, so a skipped one
    // leaves no blank line. As a content made by sLigne already ends its line, the extra kFinLigne
    // gives an empty line before the next section.
    void Section(ESectionErreur eSection, CTStringView sContenu) {
        if (!(m_nSections & eSection) || sContenu.empty()) return;
        if (!m_sTexte.empty()) m_sTexte += kFinLigne;
        m_sTexte += sContenu;
    }

    // The line by which a section says that it has nothing to show.
    CTString sRien(CTStringView sTexte) const { return m_nSections & kSansSectionsVides ? u"" : sLigne(sTexte); }

    // Each sub-error is rendered in full through sFormate with the same mask, its own sub-errors
    // included, so the recursion goes as deep as they are nested. Numbers start again from 1 in
    // each list: index 1 is headed "Sous-erreur n°2".
    CTString sSousErreurs(const std::vector<CXError>& tabErreurs) const {
        CTString sTexte;
        for (size_t i = 0; i < tabErreurs.size(); ++i) {
            AjouteFormate(sTexte, u"\r\n----- {0} -----\r\n\r\n{1}\r\n", kSousErreur(i + 1),
                          tabErreurs[i].sFormate(m_nSections));
        }
        return sTexte;
    }

    // Holds the bits of the sections wanted, and in the same mask the options kSansTitre and
    // kSansSectionsVides.
    uint32_t m_nSections;
    CTString m_sTexte;
};

// Each call has a renderer of its own, so a sub-error rendered from within its parent's rendering
// does not mix its text with the parent's.
CTString CXError::sFormate(uint32_t nSections) const {
    return CRenduErreur(nSections).sRend(*this);
}

}  // namespace vxjava
