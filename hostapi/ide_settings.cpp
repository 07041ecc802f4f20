#include "hostapi/ide_settings.h"

#include <algorithm>
#include <utility>

namespace vxjava {
namespace {

using enum EGenreReglage;

constexpr stReglageIDE kReglages[] = {
    {u"Societe", Texte},
    {u"DebugOutDir", Texte},
    {u"KeepSourceFiles", Interrupteur},
    {u"IndentSourceFiles", Interrupteur},
    {u"CommentSourceFiles", Interrupteur},
    {u"SourceFileHeader", Interrupteur},
    {u"CopyDll", Interrupteur},
    {u"CopyPdb", Interrupteur},
    {u"CompileDebug", Interrupteur},
    {u"KeepLogCommande", Interrupteur},
    {u"DelaiOutils", Secondes},
    {u"xModeInterneJava", Entier},
    {u"xJavaIgnoreCheck", Entier},
    {u"ChangeClavier", Entier},
    {u"KORVADE", Interrupteur},
    {u"KORVADE2", Interrupteur},
    {u"SDKAdMob", Texte},
    {u"FrameworkDescriptionPassword", Texte},
    {u"AndroidDebugStorePassword", Texte},
    {u"AndroidDebugKeyAlias", Texte},
    {u"Folder.Data", Dossier},
    {u"Folder.FrameWork", Dossier},
    {u"Folder.Help", Dossier},
    {u"Folder.Program", Dossier},
    {u"Folder.Personnal", Dossier},
};

}  // namespace

std::span<const stReglageIDE> ReglagesIDE() {
    return kReglages;
}

const stReglageIDE* pChercheReglageIDE(CTStringView sNom) {
    const auto reglage = std::ranges::find(kReglages, sNom, &stReglageIDE::sNom);
    return reglage == std::end(kReglages) ? nullptr : reglage;
}

bool bValeurReglageAdmise(const stReglageIDE& reglage, CTStringView sValeur) {
    const std::optional<int64_t> nValeur = LitEntier(sValeur);
    switch (reglage.eGenre) {
        case Interrupteur: return sValeur == u"0" || sValeur == u"1";
        case Entier: return nValeur && std::in_range<int32_t>(*nValeur);
        case Secondes: return nValeur && *nValeur >= 0 && std::in_range<int32_t>(*nValeur);
        case Texte: return sValeur.size() <= kLongueurMaxReglageTexte;
        case Dossier: return !sValeur.empty();
    }
    return false;
}

}  // namespace vxjava
