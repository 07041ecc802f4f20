// Which JDK tools an export runs, and with which options. The installed JDKs are looked for once a run,
// on first need. A setter that refuses a value adds the reason to the run's errors.
#pragma once

#include <optional>
#include <vector>

#include "export/jdk/discovery.h"
#include "export/jdk/java_settings.h"
#include "support/process/command.h"

namespace vxjava {

class CErreursExport;
class COutilsJdk;
struct stReglagesIDE;
struct stRoleOutil;

// The choice of one tool. A short-lived view of its setting: do not keep it.
class CChoixOutil {
public:
    CChoixOutil(COutilsJdk& jdk, const stRoleOutil& role, CTString& sChoix)
        : m_Jdk(jdk), m_Role(role), m_sChoix(sChoix) {}

    const std::vector<CTString>& Trouves() const;
    CTString sListe() const;          // those found, separated by CR LF
    CTString sParDefaut() const;      // empty when none was found
    CTString sChemin() const;         // the choice, else the default
    CTString sProgramme() const;      // sChemin(), else the tool's bare name
    bool bSet(CTStringView sChemin);  // an empty path goes back to the default, which must exist
    bool bVerifie() const;            // there is a tool, and it exists

    // Empty, the tool's bare name, or a tool of a JDK installed on this machine: a received record may name it.
    bool bParDefaut() const;

private:
    COutilsJdk& m_Jdk;
    const stRoleOutil& m_Role;
    CTString& m_sChoix;
};

class COutilsJdk {
public:
    static constexpr CTStringView kNiveauJavaParDefaut = u"1.5";
    // Those that the compile-options window offers, the default first.
    static constexpr CTStringView kNiveauxJava[] = {kNiveauJavaParDefaut, u"1.6", u"1.7"};
    static constexpr CTStringView kOptionsExtractionParDefaut = u" xf ";

    COutilsJdk(stParametresJava& parametres, const stReglagesIDE& reglages, CErreursExport& erreurs,
               CTStringView sPlateforme)
        : m_Parametres(parametres), m_Reglages(reglages), m_Erreurs(erreurs), m_sPlateforme(sPlateforme) {}

    CChoixOutil Compilateur();
    CChoixOutil OutilExtraction();
    CChoixOutil OutilCle();
    CChoixOutil OutilSignature();
    CChoixOutil OutilArchive(CTString& sChoix);  // its setting belongs to the desktop exporter
    CTString pszGetCheminJava();

    bool bVerifieCompilateur() { return Compilateur().bVerifie(); }
    bool bOutilsNonRenseignes() const;

    // The level that the compile-options window shows: the stored one, or the default. It never reaches the
    // compiler by itself: the window builds the options of another level, which the user may store as their own.
    CTString pszGetNiveauJava() const;
    void SetNiveauJava(CTStringView sNiveau);  // a change drops the chosen compiler options

    CTStringView sEncodageSources() const;
    // The default options for a level, as they are shown and stored.
    CTString ConstruitOptionsCompilation(CTStringView sNiveau) const;
    // Those of the default level, whatever level is stored.
    CTString pszGetOptionsCompilationParDefaut() const;
    // Those that the window builds, one for each of its levels: a user who chooses one of them names no program.
    std::vector<CTString> OptionsDesNiveaux() const;
    CTString pszGetOptionsCompilation() const;
    void SetOptionsCompilation(CTStringView sOptions);
    // The options of a compilation: the user's own line, split, or the default ones, each value an argument of its
    // own, so that no value from the settings is ever split.
    CCommande& AjouteOptionsCompilation(CCommande& commande) const;

    CTString pszGetOptionsExtraction() const;
    void SetOptionsExtraction(CTStringView sOptions);

    void OublieJdkTrouves() { m_Trouves.reset(); }

private:
    friend class CChoixOutil;
    stJdkTrouves& Trouves();

    stParametresJava& m_Parametres;
    const stReglagesIDE& m_Reglages;
    CErreursExport& m_Erreurs;
    CTString m_sPlateforme;
    std::optional<stJdkTrouves> m_Trouves;
};

}  // namespace vxjava
