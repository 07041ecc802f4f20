/*
 * Checks how CXError takes its text and level from a table, puts context in front, gathers other
 * errors and renders itself. The sections passed to sFormate choose what is shown, and its exact
 * line breaks are part of what is compared.
 */
#include "support/errors/error.h"

#include "tests/harness/printers.h"

namespace vxjava {
namespace {

const CMessage kContext{CMessage::kSansNumero, u"While %1:"};

TEST(Error, TakesMessageAndLevelFromTheTable) {
    CXError error;
    error.FixeErreur(EErreur::ArchiveEnDouble, u"a.jar");
    EXPECT_EQ(error.sGetMessage(),
              u"Vous ne pouvez référencer l'archive <a.jar> qu'une seule fois dans l'archive finale.");
    EXPECT_EQ(error.eGetNiveau(), ENiveauErreur::EL_FATAL);

    error.FixeErreur(EErreur::WarningsGeneration);
    // An inserted message goes before the one already there and leaves the level as it was;
    // without a number of its own, it is listed as 0.
    error.InsereMessage(kContext, u"testing");
    EXPECT_EQ(error.sGetMessage(), u"While testing:\r\nWarnings de génération :");
    EXPECT_THAT(error.IdentifiantsMessages(), testing::ElementsAre(0, 14605));
    EXPECT_EQ(error.eGetNiveau(), ENiveauErreur::EL_ONRETURN);

    // An identifier missing from the table leaves the code at 0 and is named in the debug section.
    error.FixeErreur(EErreur{99});
    EXPECT_EQ(error.nGetCode(), 0u);
    EXPECT_THAT(error.sFormate(kSectionDebug), HasText(u"pour l'identifiant <99>##"));

    error.FixeErreurMemoire();
    EXPECT_EQ(error.eGetNiveau(), ENiveauErreur::EL_FATAL);
}

TEST(Error, GathersAndRendersSubErrors) {
    CXError all, one;
    EXPECT_EQ(all.sFormate(), u"");
    EXPECT_EQ(all.sFormate(kSectionCode | kSectionNiveau),
              u"Code erreur : 0\r\n\r\nNiveau : pas d'erreur (EL_NONE)\r\n");

    one.FixeErreur(EErreur::FichierInexistant, u"a");
    // The first error gathered becomes the main one, the next is numbered from 1.
    all.Cumule(one);
    one.FixeErreur(EErreur::FichierInexistant, u"b");
    one.FixeMessageSysteme(u"gone");
    all.Cumule(one);
    EXPECT_EQ(all.sFormate(),
              u"Le fichier <a> n'existe pas.\r\n\r\n\r\n----- Sous-erreur n°1 -----\r\n\r\n"
              u"Le fichier <b> n'existe pas.\r\n\r\nMessage d'erreur système :\r\ngone\r\n");
}

TEST(Error, KeepsOneEntryOfEachInformationType) {
    CXError error;
    error.AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, u"first");
    error.AjouteInfo(ETypeInfoErreur::EIT_RECNUM, 5);
    // The second value replaces the first in its place, still ahead of EIT_RECNUM.
    error.AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, u"second");
    EXPECT_EQ(error.sFormate(kSectionInfos),
              u"Informations supplémentaires :\r\nEIT_SRCFILE : <second>\r\nEIT_RECNUM : <5>");
}

}  // namespace
}  // namespace vxjava
