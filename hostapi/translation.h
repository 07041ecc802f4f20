// The IDE's translation round trip: the texts of a project go out to a translator and come back
// under the same kind and number.
#pragma once

#include <cstdint>
#include <optional>

#include "support/text/string.h"

namespace vxjava {

// Identifies one extraction or reintegration; the module only hands it back to the service.
enum class HSessionTraduction : std::uintptr_t {};

struct stMessageATraduire {
    static constexpr int kGenreExport = 9;
    static constexpr std::uint32_t kDrapeauxExport = 0x1001;

    CTString sTexte;
    int nNumero = 0;
    int nSousNumero = 0;
    int nGenre = kGenreExport;
    std::uint32_t nDrapeaux = kDrapeauxExport;
};

class IServiceTraduction {
public:
    virtual ~IServiceTraduction() = default;
    virtual void AjouteTexte(HSessionTraduction hSession, const stMessageATraduire& message) = 0;
    // The next translated text, or nothing after the last.
    virtual std::optional<stMessageATraduire> TexteSuivant(HSessionTraduction hSession) = 0;
    // The language being translated.
    virtual std::uint32_t nGetLangue(HSessionTraduction hSession) const = 0;

    // An exporter ends its texts with two marks, and takes back those of its own kind that come before them.
    void AjouteMarquesDeFin(HSessionTraduction hSession);
    std::optional<stMessageATraduire> TexteExportSuivant(HSessionTraduction hSession);
};

}  // namespace vxjava
