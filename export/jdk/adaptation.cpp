/*
 * Rewrites the command lines of the JDK's tools so that they run on this system and with the JDK
 * that is installed. nVersionJdk finds the release, and AdapteAuJdk uses it to convert paths,
 * raise language levels that are too old and add options. DeveloppeJokers and
 * AvecDossierTemporaire work on a whole command in the same way and return a changed one.
 * bEstOptionMotDePasse is shared by the adaptation and by the masked text of the options, so both
 * agree on what a secret is.
 */
#include "export/jdk/adaptation.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

bool bParmi(CTStringView sArgument, std::initializer_list<CTStringView> tabChoix) {
    return std::ranges::any_of(tabChoix, [&](CTStringView sChoix) { return bEgalSansCasse(sArgument, sChoix); });
}

// "1.6" and "6" are one level; "1.8.0_392" and "17.0.15" are releases 8 and 17.
int nNiveau(CTStringView sVersion) {
    return nEntierEnTete(sVersion.starts_with(u"1.") ? sVersion.substr(2) : sVersion);
}

int nNiveauMinimal(std::optional<int> nVersion) {
    struct stAbandon {
        int nDepuisVersion;
        int nNiveauMinimal;
    };
    // The first row that fits wins, so the releases must go down: release 21 gives 8, 17 gives 7,
    // 11 gives 6, and 8 reaches the final 0, which means no minimum. In rising order, 21 would
    // stop at 6. An unknown release takes the first row, the strictest.
    constexpr stAbandon kAbandons[] = {{20, 8}, {12, 7}, {9, 6}};
    for (const stAbandon& abandon : kAbandons) {
        if (!nVersion || *nVersion >= abandon.nDepuisVersion) return abandon.nNiveauMinimal;
    }
    return 0;
}

CTString sNiveauAccepte(CTStringView sNiveau, std::optional<int> nVersion) {
    const int nMinimal = nNiveauMinimal(nVersion);
    const int nDemande = nNiveau(sNiveau);
    // With release 17, "1.5" is raised to "1.7" while "11" is kept. A level that reads as 0 is
    // passed on unchanged, for the compiler to judge.
    return nDemande > 0 && nDemande < nMinimal ? Concatene(u"1.", nMinimal) : CTString(sNiveau);
}

// Adds an option with its value, or with what stands for it today. False for any other argument.
bool bAdapteOption(CTStringView sOption, CTStringView sValeur, std::optional<int> nVersion, CCommande& commande) {
    // Tested before the path options, and added without any conversion: a backslash in a password
    // must stay a backslash.
    if (bEstOptionMotDePasse(sOption)) {
        commande.AjouteSecret(sOption, sValeur);
    } else if (bParmi(sOption, {u"-source", u"-target"})) {
        commande.Ajoute({sOption, sNiveauAccepte(sValeur, nVersion)});
    } else if (bParmi(sOption, {u"-classpath", u"-cp", u"-bootclasspath", u"-sourcepath", u"-extdirs"})) {
        commande.Ajoute({sOption, sClassPathSysteme(sValeur)});
    } else if (bParmi(sOption, {u"-dname", u"-alias"})) {
        commande.Ajoute({sOption, sValeur});  // not paths, whatever they hold
    } else {
        return false;
    }
    return true;
}

void CompleteGenerationCle(CCommande& commande) {
    const auto bPresente = [&](CTStringView sOption) {
        return std::ranges::any_of(commande.tabArguments, [&](CTStringView s) { return bEgalSansCasse(s, sOption); });
    };
    // Any other use of the key tool keeps its arguments as they are. Below, an option is added
    // only when the command lacks it, so a choice made in the settings wins.
    if (!bPresente(u"-genkey") && !bPresente(u"-genkeypair")) return;
    if (!bPresente(u"-keyalg")) commande.Ajoute({u"-keyalg", u"RSA"});
    // The default type of store cannot give a key a password of its own.
    if (!bPresente(u"-storetype")) commande.Ajoute({u"-storetype", u"JKS"});
}

}  // namespace

CTString sProgrammeInstalle(CTStringView sProgramme) {
    constexpr CTStringView kExtension = u".exe";
    // A file that really bears the name with ".exe" is used as written. Otherwise the ending is
    // cut, whatever its case, and nothing checks that the shorter name exists.
    if (!bFinitParSansCasse(sProgramme, kExtension) || bFichierExiste(stLieu::HorsProjet(sProgramme)))
        return CTString(sProgramme);
    return CTString(sProgramme.substr(0, sProgramme.size() - kExtension.size()));
}

std::optional<int> nVersionJdk(CTStringView sProgramme) {
    constexpr CTStringView kCle = u"JAVA_VERSION=\"";
    CDiskFile outil;
    // The tool is opened for its real path, not run: "/usr/bin/javac" is often a link, and the
    // "release" file lies beside the "bin" folder of the JDK it leads to.
    if (!outil.bOuvre(stLieu::HorsProjet(sProgrammeInstalle(sProgramme)))) return std::nullopt;

    CTString sDescription;
    bChargeFichierTexte(stLieu::HorsProjet(sDossierDe(outil.CheminReel().value_or(u"")) + u"../release"), sDescription,
                        EGenreFichier::Ordinaire);
    for (CTStringView sLigne : DecoupeLignes(sDescription)) {
        // The rest of the line still holds the closing quote, as in 17.0.15", which does no harm
        // because only the leading number is read.
        if (sLigne.starts_with(kCle)) return nNiveau(sLigne.substr(kCle.size()));
    }
    return std::nullopt;
}

CCommande AdapteAuJdk(EOutilJdk eOutil, const CCommande& commande, std::optional<int> nVersion) {
    CCommande adaptee = commande;
    adaptee.sProgramme = sCheminSysteme(sProgrammeInstalle(commande.sProgramme));
    adaptee.tabArguments.clear();

    const CTStringArray& tabArguments = commande.tabArguments;
    for (size_t n = 0; n < tabArguments.size(); ++n) {
        const bool bDernier = n + 1 == tabArguments.size();
        // An option that needs a value cannot be the last argument; there it is handled below like
        // any other.
        if (!bDernier && bAdapteOption(tabArguments[n], tabArguments[n + 1], nVersion, adaptee)) {
            // Steps over the value, which has just been added with its option and must not be
            // converted a second time as a path.
            ++n;
        } else {
            // The signing tool ends with the alias of the key, which is a name and not a path, so
            // it is kept to the letter.
            const bool bAlias = bDernier && eOutil == EOutilJdk::Signature;
            adaptee.Ajoute(bAlias ? tabArguments[n] : sCheminSysteme(tabArguments[n]));
        }
    }
    if (eOutil == EOutilJdk::Cle) CompleteGenerationCle(adaptee);
    // The generated code needs no annotation processing, and a processor found in a project's archives would run its
    // code during the build. Last, so that no option before it, nor one of a file of arguments, turns it back on.
    constexpr int kVersionAvecProcesseurs = 6;
    // An unknown release counts as 6 and gets the option; 5 does not.
    if (eOutil == EOutilJdk::Compilateur && nVersion.value_or(kVersionAvecProcesseurs) >= kVersionAvecProcesseurs) {
        adaptee.Ajoute(u"-proc:none");
    }
    // In any other locale a JDK may not find an accented path, and the key tool's markers are translated.
    adaptee.tabEnvironnement.push_back({u"LC_ALL", u"C.UTF-8"});
    return adaptee;
}

CCommande DeveloppeJokers(const CCommande& commande) {
    CCommande developpee = commande;
    developpee.tabArguments.clear();
    // A view on the argument before this one. It stays valid because the list of the received
    // command is not changed during the loop.
    CTStringView sPrecedent;
    for (const CTString& sArgument : commande.tabArguments) {
        const CTString sDossier = sDossierDe(sArgument);
        const CTString sMasque = sFichierDe(sArgument);
        std::vector<stEntreeDossier> tabTrouves;
        // In a class path, "*" is the JDK's own.
        if (sMasque.find_first_of(u"*?") != kIntrouvable && !bParmi(sPrecedent, {u"-classpath", u"-cp"})) {
            const bool bAbsolu = !sDossier.empty() && !bEstCheminRelatif(sDossier);
            tabTrouves = ListeDossier(
                stLieu::HorsProjet(bAbsolu ? sDossier : sJointChemin(commande.sDossier, sDossier)), sMasque);
        }
        // A pattern that matches nothing is passed on as written, so the argument does not vanish
        // from the command.
        if (tabTrouves.empty()) developpee.Ajoute(sArgument);
        for (const stEntreeDossier& trouve : tabTrouves) developpee.Ajoute(sArgumentFichier(sDossier + trouve.sNom));
        sPrecedent = sArgument;
    }
    return developpee;
}

CCommande AvecDossierTemporaire(CCommande commande, CTStringView sDossier) {
    if (sDossier.empty()) return commande;
    const CTString sNatif = sCheminSysteme(sDossier);
    // Removes the value already there, so that the variable appears only once.
    std::erase_if(commande.tabEnvironnement,
                  [](const stVariableEnvironnement& variable) { return variable.sNom == u"TMPDIR"; });
    commande.tabEnvironnement.push_back({u"TMPDIR", sNatif});
    CTString sNom = sFichierDe(commande.sProgramme);
    if (bEgalSansCasse(sExtensionDe(sNom), u".exe")) sNom.resize(sNom.size() - sExtensionDe(sNom).size());
    // The virtual machine would also keep its counters in a file of the system's folder, whatever the property says.
    const std::array<CTString, 2> tabOptions{Concatene(u"-Djava.io.tmpdir=", sNatif), CTString(u"-XX:-UsePerfData")};
    const bool bLanceurJdk = bParmi(sNom, {u"javac", u"jar", u"jarsigner", u"keytool"});
    if (bLanceurJdk || bParmi(sNom, {u"java", u"javaw"})) {
        // Each option goes to the very front, so the reversed walk leaves them in the order of the
        // array. They must come first for "java", where what follows the class or the archive
        // belongs to the program. The JDK's other tools pass an option to their virtual machine
        // only behind "-J".
        for (const CTString& sOption : tabOptions | std::views::reverse) {
            commande.tabArguments.insert(commande.tabArguments.begin(), bLanceurJdk ? u"-J" + sOption : sOption);
        }
    }
    return commande;
}

CTString sClassPathSysteme(CTStringView sClassPath) {
    // "lib\a.jar;lib\b.jar" becomes "lib/a.jar:lib/b.jar".
    return sRemplace(sCheminSysteme(sClassPath), u";", u":");
}

// The JDK's tools would take a file named "-x.java" for an option, and "@list" for a file of
// arguments; "./" in front makes each a plain path again.
CTString sArgumentFichier(CTStringView sNom) {
    return sNom.starts_with(u'-') || sNom.starts_with(u'@') ? Concatene(u"./", sNom) : CTString(sNom);
}

// A password option missing from this list would have its value converted like a path by
// AdapteAuJdk and shown in clear by sOptionsSansSecrets.
bool bEstOptionMotDePasse(CTStringView sOption) {
    return bParmi(sOption, {u"-storepass", u"-keypass", u"-new"});
}

CTString sOptionsSansSecrets(CTStringView sOptions) {
    constexpr CTStringView kMotDePasseMasque = u"********";
    CTString sLigne;
    bool bSecret = false;
    for (const CTString& sArgument : DecoupeLigneCommande(sOptions)) {
        if (!sLigne.empty()) sLigne += u' ';
        // The mask has eight stars whatever the length of the password: "-storepass abc -alias k"
        // gives "-storepass ******** -alias k".
        sLigne += bSecret ? CTString(kMotDePasseMasque) : sCiteArgument(sArgument);
        bSecret = bEstOptionMotDePasse(sArgument);
    }
    return sLigne;
}

}  // namespace vxjava
