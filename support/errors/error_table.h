// The errors that the module can report, each with its message and level.
#pragma once

#include "support/messages/message.h"

namespace vxjava {

// The numbers do not grow with severity: the warning 0x10001 is greater than the fatal 3, so
// levels are to be compared for equality. With its fixed underlying type the enum can also carry
// any other 32-bit number, which sNiveau reports as undetermined if it does not know it.
enum class ENiveauErreur : uint32_t {
    EL_NONE = 1,
    EL_ONRETURN = 2,
    EL_FATAL = 3,
    EL_WARNING_EXECUTION = 0x10001,
};

// The numbers run from 0 to 62 without a gap. Zero is a real error, ArchiveNonIntegrable, and so
// cannot serve to say that there is none.
enum class EErreur : uint32_t {
    ArchiveNonIntegrable = 0,
    AucunExtracteur = 1,
    CompilateurIntrouvable = 2,
    ArchiveurIntrouvable = 3,
    ExtracteurIntrouvable = 4,
    CompilateurRequis = 5,
    ArchiveurRequis = 6,
    ExtracteurRequis = 7,
    ArchiveEnDouble = 8,
    FrameworkDejaReference = 9,
    OutilCleRequis = 10,
    OutilCleIntrouvable = 11,
    OutilSignatureRequis = 12,
    OutilSignatureIntrouvable = 13,
    FichierClesInvalide = 14,
    MotDePasseFichierInvalide = 15,
    NomCleRequis = 16,
    MotDePasseCleInvalide = 17,
    RepertoireInexistant = 18,
    EchecCreation = 19,
    ExecutionComposant = 20,
    ChargementComposant = 21,
    HeritageMultiple = 22,
    RepertoireDeploiementInexistant = 23,
    SocieteRequise = 24,
    FichierInexistant = 25,
    EchecMiseAJour = 26,
    EchecCreationArchive = 27,
    HeritageMultipleArchive = 28,
    AnalyseTropAncienne = 29,
    WarningsGeneration = 30,
    EspaceDansNomWebStart = 31,
    RepertoireSdkInexistant = 32,
    FichierSdkIntrouvable = 33,
    PackageInvalide = 34,
    PlateformeRequise = 35,
    NomEmulateurInvalide = 36,
    PlateformeIndetectable = 37,
    AucunAppareil = 38,
    EchecInfosPlateforme = 39,
    EchecCreationAndroid = 40,
    AucunePlateformeCible = 41,
    RepertoireSdkRequis = 42,
    EchecCreationEmulateur = 43,
    EchecSuppressionEmulateur = 44,
    ImageInexistante = 45,
    EmulateurNonDetecte = 46,
    DieseDansFichierCles = 47,
    MotDePasseFichierIncorrect = 48,
    MotDePasseCleIncorrect = 49,
    CleInexistante = 50,
    CaractereDansRepertoire = 51,
    AucunCompilateurJava = 52,
    JamaisGeneree = 53,
    ResolutionInconnue = 54,
    AddOnIntrouvable = 55,
    ExtraIntrouvable = 56,
    CleMapsRequise = 57,
    IdentifiantAdMobRequis = 58,
    CheminAdMobRequis = 59,
    FichierAdMobInexistant = 60,
    EchecExtractionFramework = 61,
    CaractereDansNomArchive = 62,
};

// One row of the table: the number of an error with the level and text that go with it. The row
// carries its number itself, so its meaning does not depend on its place.
struct stDefinitionErreur {
    EErreur eErreur;
    ENiveauErreur eNiveau;
    CMessage message;
};

// Null for a number that the table lacks.
const stDefinitionErreur* pDefinitionErreur(EErreur eErreur);

}  // namespace vxjava
