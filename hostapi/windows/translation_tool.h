// The machine translation that the user has set up in the IDE. Languages are numbered as in multilingual texts.
#pragma once

#include "hostapi/window_handle.h"
#include "support/locale/multilingual_text.h"

namespace vxjava {

class IOutilTraduction {
public:
    virtual ~IOutilTraduction() = default;

    // It has been configured.
    virtual bool bEstDisponible() const = 0;
    // It can be reached from an icon beside each language.
    virtual bool bIconeDisponible() const = 0;
    // kLangueAucune when the user has chosen none.
    virtual std::uint32_t nGetLangueSource() const = 0;
    virtual std::uint32_t nGetLangueCible() const = 0;
    // It is set up to translate into all the languages at once.
    virtual bool bPlusieursLangues() const = 0;

    // After a failure, sGetDerniereErreur says why.
    virtual std::optional<CTString> Traduit(CTStringView sTexte, std::uint32_t nSource, std::uint32_t nCible) = 0;
    virtual bool bTraduitLangues(CXStringArrayLangue& textes, std::uint32_t nSource, HFenetre hParent) = 0;
    virtual CTString sGetDerniereErreur() const = 0;
};

}  // namespace vxjava
