#include "export/generated/source_writer.h"

#include "export/exporter.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/streams/bounded_reader.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

std::string sOctetsSource(const stReglagesIDE& reglages, CTStringView sTexte) {
    return reglages.bSourcesAvecBom ? "\xFF\xFE" + sOctetsUtf16(sTexte) : sOctetsUtf16(sTexte);
}

CTString sNomSourceUtilisateur(CTStringView sNomClasse) {
    return Concatene(u"src\\", sNomClasse, u".java");
}

}  // namespace

bool bEcritSourceGenere(CExportGen& exporteur, CTStringView sNomClasse, CTStringView sTexte) {
    const std::string octets = sOctetsSource(exporteur.Reglages(), sTexte);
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
    return bEcritFichierProjet(exporteur, sNomSourceUtilisateur(sNomClasse),
                               sOctetsSource(exporteur.Reglages(), sTexte));
}

bool bEcritFichierProjet(CExportGen& exporteur, CTStringView sNom, std::string_view octets) {
    const CTString sChemin = sJointChemin(pszGetRepertoireProjet(), sNom);
    return !exporteur.Etat().bCompile || bCheminExiste(sChemin) || exporteur.Fichiers().bEcritFichier(sChemin, octets);
}

CTString sCheminSourceUtilisateur(CTStringView sNomClasse) {
    return sJointChemin(pszGetRepertoireProjet(), sNomSourceUtilisateur(sNomClasse));
}

}  // namespace vxjava
