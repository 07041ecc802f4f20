/*
 * Reads the registry for installed JDKs and lists those of their compilers, archivers, key tools
 * and signers that exist on disk. Both registry roots feed one result, and a new tool goes in at
 * the front, so the last one met becomes the default. The compiler of the version called current
 * is recorded apart, and need not be that default.
 */
#include "export/jdk/discovery.h"

#include <algorithm>

#include "export/jdk/adaptation.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kCleJdk = u"SOFTWARE\\JavaSoft\\Java Development Kit";
constexpr double kVersionMinimale = 1.5;

// What follows the second dot cannot bring a version up to the minimum, so the leading number decides.
bool bAssezRecent(CTStringView sVersion) {
    return dTexteEnReel(sVersion) >= kVersionMinimale;
}

void AjouteOutilsJDK(CTStringView sRepertoire, CTStringView sVersion, bool bCourant, stJdkTrouves& trouves) {
    using enum EOutilJdk;
    for (const EOutilJdk eOutil : {Compilateur, Archive, Cle, Signature}) {
        // The archiver is taken from a JDK of any version; the other tools need 1.5, so 1.4.2
        // yields jar alone.
        if (eOutil != Archive && !bAssezRecent(sVersion)) continue;
        const CTString sOutil = sProgrammeInstalle(sJointChemin(sJointChemin(sRepertoire, u"bin"), sNomOutil(eOutil)));
        if (!bFichierExiste(stLieu::HorsProjet(sOutil))) continue;

        CTStringArray& tabOutils = trouves.Outils[eOutil];
        // A tool already listed keeps its place, and a new one goes first: A, then B, gives B, A.
        if (std::ranges::find(tabOutils, sOutil) == tabOutils.end()) tabOutils.insert(tabOutils.begin(), sOutil);
        if (eOutil == Compilateur && bCourant) trouves.sCompilateurCourant = sOutil;
    }
}

void ParcourtRegistreJDK(const ISystemeHote& systeme, ERacineRegistre eRacine, stJdkTrouves& trouves) {
    std::optional<CTString> sCourante;
    // Once the first root has given a current compiler, the second cannot replace it: no version
    // is then treated as current.
    if (trouves.sCompilateurCourant.empty()) sCourante = systeme.LitRegistre(eRacine, kCleJdk, u"CurrentVersion");
    for (const CTString& sVersion : systeme.SousClesRegistre(eRacine, kCleJdk)) {
        if (const auto sRepertoire = systeme.LitRegistre(eRacine, Concatene(kCleJdk, u'\\', sVersion), u"JavaHome")) {
            AjouteOutilsJDK(*sRepertoire, sVersion, sCourante && bEgalSansCasse(*sCourante, sVersion), trouves);
        }
    }
}

}  // namespace

stJdkTrouves RechercheJDK(const ISystemeHote& systeme) {
    stJdkTrouves trouves;
    // The order decides the default: what the second root adds lands before what the first one
    // found.
    ParcourtRegistreJDK(systeme, ERacineRegistre::Machine64, trouves);
    ParcourtRegistreJDK(systeme, ERacineRegistre::Machine, trouves);
    return trouves;
}

CTStringView sNomOutil(EOutilJdk eOutil) {
    switch (eOutil) {
        case EOutilJdk::Compilateur: return u"javac.exe";
        case EOutilJdk::Archive: return u"jar.exe";
        case EOutilJdk::Cle: return u"keytool.exe";
        case EOutilJdk::Signature: return u"jarsigner.exe";
        case EOutilJdk::Java: return u"java.exe";
    }
    return {};
}

}  // namespace vxjava
