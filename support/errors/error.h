// The error descriptor. An operation that fails answers false and fills the CXError that its caller passed:
//
//     erreur.FixeErreur(EErreur::FichierInexistant, CValeurAffichee::Texte(sChemin));
//     return false;
//
// It is a plain value: a message of one or more lines, a level, what the system said, and any sub-errors.
#pragma once

#include "support/errors/error_table.h"

namespace vxjava {

// The kinds of extra information. The module adds the first two; the others come with errors of the host.
enum class ETypeInfoErreur : uint32_t {
    EIT_SRCFILE = 1,
    EIT_DSTFILE = 2,
    EIT_USERNAME = 3,
    EIT_HELPFILE = 4,
    EIT_PATHVXD = 5,
    EIT_LOGICALTABLENAME = 6,
    EIT_ITEMNAME = 7,
    EIT_PATHFIC = 8,
    EIT_PATHNDX = 9,
    EIT_PATHMMO = 10,
    EIT_LINKNAME = 11,
    EIT_RECNUM = 12,
    EIT_ODBCCODE = 13,
    EIT_ODBCDESCRIPTION = 14,
    EIT_BASECODE = 15,
    EIT_NATIVECODE = 16,
    EIT_ADOCODE = 17,
    EIT_BASEMESSAGE = 18,
    EIT_NATIVEMESSAGE = 19,
    EIT_ADOMESSAGE = 20,
    EIT_DATAACCESS = 21,
    EIT_INFOCLIENT = 22,
    EIT_INFOSERVEUR = 23,
    EIT_PILEZK = 24,
    EIT_DATEHEURE = 25,
    EIT_LOCKINFO = 26,
    EIT_CORRIGE_ETAT = 27,
    EIT_INFOCS = 28,
    EIT_XINFO = 30,
    EIT_COMPOSANT = 31,
    EIT_SERVEURCS = 32,
    EIT_PILEC = 33,
    EIT_HLOCKTIME = 36,
    EIT_HCNXID = 37,
    EIT_EXCEPTIONDOTNET = 38,
};

// The sections of a rendering, in the order in which they are written, and two switches.
enum ESectionErreur : uint32_t {
    kSectionAppel = 0x2,
    kSectionMessage = 0x80,
    kSectionCode = 0x8,
    kSectionNiveau = 0x4,
    kSectionAncienCode = 0x10,
    kSectionCodeSysteme = 0x20,
    kSectionTexteSysteme = 0x40,
    kSectionModule = 0x1,
    kSectionDetail = 0x400,
    kSectionDebug = 0x100,
    kSectionInfos = 0x200,
    kSectionSousErreurs = 0x800,
    kSansTitre = 0x40000000,
    kSansSectionsVides = 0x80000000,

    kRenduUtilisateur = kSectionMessage | kSectionTexteSysteme | kSectionSousErreurs | kSansTitre | kSansSectionsVides,
    kRenduComplet = 0xFFFFFFFF,
};

class CXError {
public:
    struct stInfo {
        ETypeInfoErreur eType;
        CTString sValeur;
    };

    // Where in a running Zelkan program the error arose; only errors of the host have this.
    struct stAppel {
        CTString sFonction;
        int nSyntaxe = 0;
        CTString sTraitement;
        CTString sSuffixe;
        std::optional<int> nLigne;
        int nThread = 0;
    };

    // Starts afresh with an error of the module's table.
    template <class... Arguments>
    void FixeErreur(EErreur eErreur, const Arguments&... arguments) {
        FixeErreurV(eErreur, InsertionsMessage(arguments...));
    }

    // Starts afresh with a fatal error that has no row in the table.
    template <class... Arguments>
    void FixeErreur(const CMessage& message, const Arguments&... arguments) {
        const CTString sLigne = message(arguments...);
        Reinitialise();
        AjouteLigne(message.nId(), sLigne);
        FixeNiveau(ENiveauErreur::EL_FATAL);
    }

    void FixeErreurMemoire();

    // A line after, or before, those of the message.
    template <class... Arguments>
    void AjouteMessage(const CMessage& message, const Arguments&... arguments) {
        AjouteLigne(message.nId(), message(arguments...));
    }
    template <class... Arguments>
    void InsereMessage(const CMessage& message, const Arguments&... arguments) {
        InsereLigne(message.nId(), message(arguments...));
    }
    void AjouteTexte(CTStringView sTexte);
    void AjouteDebug(CTStringView sLigne);

    // Replaces any entry of the same type.
    void AjouteInfo(ETypeInfoErreur eType, const CInsertion& valeur);

    void FixeErreurSysteme(int nCode);
    void FixeMessageSysteme(CTStringView sTexte);
    void FixeAppel(stAppel appel) { m_appel = std::move(appel); }
    void FixeAncienCode(uint32_t nCode) { m_nAncienCode = nCode; }

    // EL_NONE empties the descriptor.
    void FixeNiveau(ENiveauErreur eNiveau);
    void Reinitialise() { *this = {}; }

    void AjouteSousErreur(CXError autre);
    // The first sub-error also lends its message to this one.
    void AjouteSousErreurFusion(CXError autre);
    // Becomes the other when empty, else takes it as a sub-error.
    void Cumule(CXError autre);
    void VideSousErreurs() { m_tabSousErreurs.clear(); }
    // In every text, sub-errors included: for a path that has changed its name since.
    void RemplaceDansTextes(CTStringView sAncien, CTStringView sNouveau);

    bool bEstVide() const { return m_eNiveau == ENiveauErreur::EL_NONE; }
    bool bEst(EErreur eErreur) const { return m_eErreur == eErreur; }
    uint32_t nGetCode() const { return m_eErreur ? static_cast<uint32_t>(*m_eErreur) : 0; }
    ENiveauErreur eGetNiveau() const { return m_eNiveau; }
    const CTString& sGetMessage() const { return m_sMessage; }
    int nGetCodeSysteme() const { return m_nCodeSysteme; }
    const CTString& sGetMessageSysteme() const { return m_sTexteSysteme; }
    const std::vector<uint32_t>& IdentifiantsMessages() const { return m_tabIdMessages; }
    const std::vector<stInfo>& Infos() const { return m_tabInfos; }
    const std::vector<CXError>& SousErreurs() const { return m_tabSousErreurs; }

    // Lines end with CR LF, and an empty line separates two sections.
    CTString sFormate(uint32_t nSections = kRenduUtilisateur) const;

private:
    friend class CRenduErreur;

    void FixeErreurV(EErreur eErreur, CInsertionsMessage insertions);
    void AjouteLigne(uint32_t nIdMessage, CTStringView sLigne);
    void InsereLigne(uint32_t nIdMessage, CTStringView sLigne);

    ENiveauErreur m_eNiveau = ENiveauErreur::EL_NONE;
    std::optional<EErreur> m_eErreur;
    CTString m_sMessage;
    std::vector<uint32_t> m_tabIdMessages;
    uint32_t m_nIdDetail = 0;
    CTString m_sDebug;
    bool m_bDuModule = false;
    std::vector<stInfo> m_tabInfos;
    int m_nCodeSysteme = 0;
    CTString m_sTexteSysteme;
    stAppel m_appel;
    uint32_t m_nAncienCode = 0;
    std::vector<CXError> m_tabSousErreurs;
};

}  // namespace vxjava
