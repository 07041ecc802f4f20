// The stored form of an edition. The document, each element and each attribute is a record of its own: a header,
// then a block, so that a reader skips whatever a later version adds.
#include "android/manifest/edition.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

constexpr uint32_t kVersion = 1;

template <class Champs>
void EcritEnregistrement(CVXBuffer& flux, Champs ecritChamps) {
    flux.EcritEntete(kVersion, kVersion);
    flux.EcritBloc(ecritChamps);
}

// The block keeps the reader inside the record: children that lie outside their parent refuse it.
template <class Champs>
bool bLitEnregistrement(CVXBuffer& flux, Champs bLitChamps) {
    flux.nLitEntete(kVersion);
    bool bLus = false;
    flux.LitBloc([&] { bLus = bLitChamps(); });
    return bLus && flux.bValide();
}

void EcritAttribut(CVXBuffer& flux, const CAttributManifestAndroid& attribut) {
    EcritEnregistrement(flux, [&] {
        flux.EcritU32(0);  // reserved
        flux.EcritTexteUtf8(attribut.sNom).EcritTexteUtf8(attribut.sValeur);
        flux.EcritU32(static_cast<uint32_t>(attribut.eEtat));
    });
}

bool bLitAttribut(CVXBuffer& flux, CAttributManifestAndroid& attribut) {
    return bLitEnregistrement(flux, [&] {
        flux.nLitU32();
        if (!flux.bLitChaineUtf8(attribut.sNom) || !flux.bLitChaineUtf8(attribut.sValeur)) return false;
        attribut.sValeurInitiale = attribut.sValeur;
        return flux.LitU32(attribut.eEtat).bValide();
    });
}

void EcritNoeud(CVXBuffer& flux, const CNoeudManifestAndroid& noeud) {
    EcritEnregistrement(flux, [&] {
        flux.EcritTexteUtf8(noeud.sNom).EcritTexteUtf8(noeud.sNomAndroid).EcritU32(static_cast<uint32_t>(noeud.eEtat));
        flux.EcritU32(static_cast<uint32_t>(noeud.tabFils.size()));
        for (const CNoeudManifestAndroid& fils : noeud.tabFils) EcritNoeud(flux, fils);
        flux.EcritU32(static_cast<uint32_t>(noeud.tabAttributs.size()));
        for (const CAttributManifestAndroid& attribut : noeud.tabAttributs) EcritAttribut(flux, attribut);
    });
}

// A count is never trusted for an allocation: each item has to be read before the next one is made.
bool bLitNoeud(CVXBuffer& flux, CNoeudManifestAndroid& noeud, int nProfondeur) {
    if (nProfondeur > CManifestAndroidEdition::kProfondeurMax) return false;
    return bLitEnregistrement(flux, [&] {
        if (!flux.bLitChaineUtf8(noeud.sNom) || !flux.bLitChaineUtf8(noeud.sNomAndroid)) return false;
        flux.LitU32(noeud.eEtat);
        for (uint32_t nRestants = flux.nLitU32(); nRestants > 0; --nRestants) {
            if (!bLitNoeud(flux, noeud.tabFils.emplace_back(), nProfondeur + 1)) return false;
        }
        for (uint32_t nRestants = flux.nLitU32(); nRestants > 0; --nRestants) {
            if (!bLitAttribut(flux, noeud.tabAttributs.emplace_back())) return false;
        }
        return true;
    });
}

}  // namespace

void CManifestAndroidEdition::Ecrit(CVXBuffer& flux) const {
    EcritEnregistrement(flux, [&] {
        flux.EcritU32(racine.has_value());
        if (racine) EcritNoeud(flux, *racine);
    });
}

bool CManifestAndroidEdition::bLit(CVXBuffer& flux) {
    std::optional<CNoeudManifestAndroid> lue;
    if (!bLitEnregistrement(flux, [&] { return flux.nLitU32() == 0 || bLitNoeud(flux, lue.emplace(), 1); }))
        return false;
    if (lue) racine = std::move(lue);
    return true;
}

}  // namespace vxjava
