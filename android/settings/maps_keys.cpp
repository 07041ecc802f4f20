#include "android/settings/maps_keys.h"

#include "support/streams/buffer.h"

namespace vxjava {
namespace {

constexpr uint32_t kVersionTable = 2;  // version 1 does not say which Maps API it is for
constexpr uint32_t kVersionCle = 1;

}  // namespace

CTString CGoogleMapsApi::sChercheCle(CTStringView sEmpreinte, bool bDebogage) const {
    // A fingerprint that was read from a Windows key tool holds the CR that ended its line.
    const auto sNette = [](CTStringView sTexte) { return sRemplace(sTexte, u"\r", u""); };
    for (const CInfoCleGoogleMaps& cle : tabCles) {
        if (cle.bDebogage == bDebogage && bEgalSansCasse(sNette(cle.sEmpreinte), sNette(sEmpreinte))) return cle.sCle;
    }
    return {};
}

void CGoogleMapsApi::RemplaceCle(CInfoCleGoogleMaps cle) {
    std::erase_if(tabCles, [&](const CInfoCleGoogleMaps& autre) { return autre.bDebogage == cle.bDebogage; });
    tabCles.push_back(std::move(cle));
}

void CGoogleMapsApi::Ecrit(CVXBuffer& flux) const {
    flux.EcritBloc([&] {
        flux.EcritU32(kVersionTable).EcritU32(bRequise).EcritU32(tabCles.size());
        for (const CInfoCleGoogleMaps& cle : tabCles) {
            flux.EcritBloc([&] {
                flux.EcritU32(kVersionCle).EcritChaine(cle.sEmpreinte).EcritChaine(cle.sCle).EcritU32(cle.bDebogage);
            });
        }
        flux.EcritU32(nVersionApi);
    });
}

void CGoogleMapsApi::Lit(CVXBuffer& flux) {
    flux.LitBloc([&] {
        const uint32_t nVersion = flux.nLitU32();
        flux.LitU32(bRequise).LitListe(tabCles, [&] {
            CInfoCleGoogleMaps cle;
            flux.LitBloc([&] {
                flux.nLitU32();
                flux.LitChaine(cle.sEmpreinte).LitChaine(cle.sCle).LitU32(cle.bDebogage);
            });
            return cle;
        });
        if (nVersion >= kVersionTable) {
            flux.LitU32(nVersionApi);
        } else {
            nVersionApi = tabCles.empty() ? kApiPlayServices : kApiAddOn;
        }
    });
}

}  // namespace vxjava
