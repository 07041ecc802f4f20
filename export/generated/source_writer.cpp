#include "export/generated/source_writer.h"

#include <bit>

#include "export/exporter.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/streams/bounded_reader.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// Without a byte-order mark, on a little-endian machine, the bytes of a source are the text's own memory, which spares
// a copy of every file. sCopie holds them otherwise.
std::string_view OctetsSource(const stReglagesIDE& reglages, CTStringView sTexte, std::string& sCopie) {
    if (!reglages.bSourcesAvecBom && std::endian::native == std::endian::little) {
        return {reinterpret_cast<const char*>(sTexte.data()), sTexte.size() * sizeof(char16_t)};
    }
    sCopie = reglages.bSourcesAvecBom ? "\xFF\xFE" + sOctetsUtf16(sTexte) : sOctetsUtf16(sTexte);
    return sCopie;
}

CTString sNomSourceUtilisateur(CTStringView sNomClasse) {
    return Concatene(u"src\\", sNomClasse, u".java");
}

}  // namespace

bool bEcritSourceGenere(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte) {
    std::string sCopie;
    const std::string_view octets = OctetsSource(exporteur.Reglages(), sTexte, sCopie);
    const auto bEcritDans = [&](CTStringView sRepertoire) {
        return exporteur.Fichiers().bEcritFichier(sJointChemin(sRepertoire, Concatene(sNomClasse, u".java")), octets);
    };
    const CTString& sCopies = exporteur.Reglages().sDebugOutDir;
    const bool bEcrit = (sCopies.empty() || bEcritDans(sCopies)) &&
                        (!exporteur.Etat().bCompile || bEcritDans(exporteur.Repertoires().sCompilation));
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
    return !exporteur.Etat().bCompile || bCheminExiste(sChemin) || exporteur.Fichiers().bEcritFichier(sChemin, octets);
}

CTString sCheminSourceUtilisateur(CTStringView sNomClasse) {
    return sJointChemin(pszGetRepertoireProjet(), sNomSourceUtilisateur(sNomClasse));
}

}  // namespace vxjava
