#include "export/generated/source_writer.h"

#include <bit>

#include "export/exporter.h"
#include "export/generated/background_writer.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/streams/bounded_reader.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// The bytes of a source are UTF-16LE, with this mark in front in the IDE's internal mode.
constexpr char16_t kMarqueOrdreOctets = u'\uFEFF';
constexpr std::string_view kOctetsMarqueOrdre = "\xFF\xFE";  // the same in UTF-16LE

// Without a byte-order mark, on a little-endian machine, the bytes of a source are the text's own memory, which spares
// a copy of every file. sCopie holds them otherwise.
std::string_view OctetsSource(const stReglagesIDE& reglages, CTStringView sTexte, std::string& sCopie) {
    if (!reglages.bSourcesAvecBom && std::endian::native == std::endian::little) return MemoireTexte(sTexte);
    sCopie = reglages.bSourcesAvecBom ? std::string(kOctetsMarqueOrdre) + sOctetsUtf16(sTexte) : sOctetsUtf16(sTexte);
    return sCopie;
}

CTString sNomSourceUtilisateur(CTStringView sNomClasse) {
    return Concatene(u"src\\", sNomClasse, u".java");
}

stCopiesSource CopiesSource(CExportGen& exporteur, CTStringView sNomClasse) {
    const CTString sFichier = Concatene(sNomClasse, u".java");
    stCopiesSource copies;
    if (const CTString& sDebug = exporteur.Reglages().sDebugOutDir; !sDebug.empty()) {
        copies.sDebug = sJointChemin(sDebug, sFichier);
    }
    if (exporteur.Etat().bCompile) copies.sCompilation = sJointChemin(exporteur.Repertoires().sCompilation, sFichier);
    return copies;
}

}  // namespace

bool bEcritSourceGenere(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte) {
    // A path ends with its last text.
    if (CEcrivainArrierePlan* pEcrivain = exporteur.pEcrivainSources()) pEcrivain->Regle();
    std::string sCopie;
    return bEcritCopiesSource(exporteur, CopiesSource(exporteur, sNomClasse),
                              OctetsSource(exporteur.Reglages(), sTexte, sCopie));
}

CTString EcritSourceGenereSansAttendre(CExportGen& exporteur, CTStringView sNomClasse, CTString sTexte,
                                       std::function<void()> SiPerdue) {
    CEcrivainArrierePlan* pEcrivain = exporteur.pEcrivainSources();
    // The thread writes the text's memory, which holds the bytes of the source only on a little-endian machine.
    if (!pEcrivain || std::endian::native != std::endian::little) {
        if (!bEcritSourceGenere(exporteur, sNomClasse, sTexte) && SiPerdue) SiPerdue();
        sTexte.clear();
        return sTexte;
    }
    if (exporteur.Reglages().bSourcesAvecBom) sTexte.insert(sTexte.begin(), kMarqueOrdreOctets);
    return pEcrivain->Ajoute(CopiesSource(exporteur, sNomClasse), std::move(sTexte), std::move(SiPerdue));
}

bool bEcritCopiesSource(CExportGen& exporteur, const stCopiesSource& copies, std::string_view octets) {
    COperationsFichiers& fichiers = exporteur.Fichiers();
    const auto bEcritDebug = [&] { return copies.sDebug.empty() || fichiers.bEcritFichier(copies.sDebug, octets); };
    // Without a compile copy, the debug copy is all that the run makes.
    bool bEcrit = true;
    if (copies.sCompilation.empty()) {
        bEcrit = bEcritDebug();
    } else {
        exporteur.Erreurs().Facultatif(bEcritDebug);
        bEcrit = fichiers.bEcritFichier(copies.sCompilation, octets);
    }
    exporteur.Etat().bSourcePerdue |= !bEcrit;
    return bEcrit;
}

bool bEcritSourceUtilisateur(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte) {
    std::string sCopie;
    return bEcritFichierProjet(exporteur, sNomSourceUtilisateur(sNomClasse),
                               OctetsSource(exporteur.Reglages(), sTexte, sCopie));
}

bool bEcritFichierProjet(CExportGen& exporteur, CTStringView sNom, std::string_view octets) {
    const CTString sChemin = sJointChemin(pszGetRepertoireProjet(), sNom);
    return !exporteur.Etat().bCompile || bCheminOccupe(exporteur.Fichiers().Lieu(sChemin)) ||
           exporteur.Fichiers().bEcritFichier(sChemin, octets);
}

std::string_view MemoireTexte(CTStringView sTexte) {
    return {reinterpret_cast<const char*>(sTexte.data()), sTexte.size() * sizeof(char16_t)};
}

CTString sCheminSourceUtilisateur(CTStringView sNomClasse) {
    return sJointChemin(pszGetRepertoireProjet(), sNomSourceUtilisateur(sNomClasse));
}

}  // namespace vxjava
