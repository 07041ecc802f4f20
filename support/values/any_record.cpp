// The stored record of a typed value: a marker, the length of what follows, the size of the header,
// the type word, the value. The older form is a type word, a length and the value.
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "support/values/type_table.h"

namespace vxjava {
namespace {

constexpr std::uint16_t kMarqueEnregistrement = 0x8001;
constexpr std::uint16_t kTailleEntete = 4;

// Dates and times are stored on one byte for each digit, whatever their width in memory.
bool bStockeEtroit(const stDescriptionType& type) {
    return type.eType == ZKDATEW || type.eType == ZKTIMEW;
}

size_t nTailleTerminateur(const stDescriptionType& type) {
    if (!type.bEstTexte() || type.nOctets > 0) return 0;
    return type.eFamille == EFamilleType::TexteUnicode ? 2 : 1;
}

bool bSansOctets(const stDescriptionType& type) {
    return type.nOctets == 0 && !type.bEstTexte() && type.eType != ZKBIN;
}

std::string_view sSansFin(std::string_view sOctets, size_t nFin) {
    return sOctets.substr(0, sOctets.size() - std::min(nFin, sOctets.size()));
}

std::string sOctetsStockes(const CAny& valeur) {
    const stDescriptionType& type = DescriptionType(valeur.wType());
    if (bSansOctets(type)) return {};
    if (type.eType == ZKUIX) return sVersOctets(valeur.nEntier(), 8);
    if (!bStockeEtroit(type)) return valeur.sDonnees().append(nTailleTerminateur(type), '\0');
    std::string sChiffres;
    for (const char16_t c : sDepuisOctetsUtf16(valeur.sDonnees())) sChiffres += static_cast<char>(c);
    return sChiffres;
}

EStatut eAffecteOctetsStockes(CAny& valeur, std::string_view sOctets) {
    const stDescriptionType& type = DescriptionType(valeur.wType());
    if (bSansOctets(type)) return kStatutOk;
    if (bStockeEtroit(type)) return valeur.eAffecteTexteAnsi(sOctets);
    return valeur.eAffecteDonnees(sSansFin(sOctets, nTailleTerminateur(type)));
}

EStatut eAffecteOctetsAnciens(CAny& valeur, std::string_view sOctets) {
    switch (valeur.eType()) {
        case ZKDSTRW: return valeur.eAffecteDonnees(sSansFin(sOctets, 2 - sOctets.size() % 2));
        case ZKPSTRA: return valeur.eAffecteDonnees(sOctets);
        case ZKCARW: return valeur.eAffecteTexteAnsi(sOctets);
        default: return sOctets.empty() ? kStatutOk : eAffecteOctetsStockes(valeur, sOctets);
    }
}

}  // namespace

void CAny::EcritEnregistrement(CVXBuffer& flux) const {
    const std::string sValeur = sOctetsStockes(*this);
    flux.EcritU16(kMarqueEnregistrement).EcritU32(static_cast<std::uint32_t>(kTailleEntete + sValeur.size()));
    flux.EcritU16(kTailleEntete).EcritU16(m_wType).EcritOctets(sValeur);
}

bool CAny::LitEnregistrement(CVXBuffer& flux) {
    std::uint16_t wType = flux.nLitU16();
    CAny lue;
    EStatut eStatut = kStatutOk;
    if ((wType & kMarqueEnregistrement) == kMarqueEnregistrement) {
        CLecteurBorne enregistrement(flux.sLitOctets(flux.nLitU32()));
        const std::uint16_t nTailleEntete = enregistrement.nLitU16();
        wType = enregistrement.nLitU16();
        enregistrement.VaA(nTailleEntete);
        if (!enregistrement.bValide() || nTailleEntete < kTailleEntete) flux.Invalide();
        lue = Initiale(wType);
        eStatut = eAffecteOctetsStockes(lue, enregistrement.sLitOctets(enregistrement.nReste()));
    } else if (eCodeType(wType) != ZKVIDE) {
        lue = Initiale(wType);
        // A length that runs past the stream takes what there is.
        const std::uint32_t nOctets = flux.nLitU32();
        eStatut = eAffecteOctetsAnciens(lue, flux.sLitOctets(std::min<std::uint64_t>(nOctets, flux.nReste())));
    } else {
        wType = ZKVIDE;  // the empty value takes no flags
    }
    if (!bEstSucces(eStatut)) flux.Invalide();
    lue.AjouteDrapeaux(wType);
    *this = flux.bValide() ? std::move(lue) : CAny();
    return flux.bValide();
}

}  // namespace vxjava
