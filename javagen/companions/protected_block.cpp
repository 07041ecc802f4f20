/*
 * Finds the protected block in the raw bytes of a source file and swaps in a new one. The markers
 * are encoded like the file before the search, so nothing outside the block is decoded or
 * rewritten.
 */
#include "javagen/companions/protected_block.h"

#include "support/messages/ide_language.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

struct stMarqueur {
    CTStringView sFrancais;
    CTStringView sAnglais;

    CTStringView sEnLangueIDE() const { return bIDEEnFrancais() ? sFrancais : sAnglais; }

    // The English text is tried only if the French one is absent, whatever the IDE's language is
    // now.
    size_t nPosition(std::string_view sOctets, EEncodage eEncodage) const {
        const size_t nFrancais = sOctets.find(sEncodeTexte(sFrancais, eEncodage));
        return nFrancais != kIntrouvable ? nFrancais : sOctets.find(sEncodeTexte(sAnglais, eEncodage));
    }
};

constexpr stMarqueur kDebut{u"// DEBUT DU CODE A NE PAS MODIFIER.", u"// START OF CODE NOT TO MODIFY."};
constexpr stMarqueur kFin{u"// FIN DU CODE A NE PAS MODIFIER.", u"// END OF CODE NOT TO MODIFY."};

}  // namespace

CTStringView sMarqueurDebutBloc() {
    return kDebut.sEnLangueIDE();
}

CTStringView sMarqueurFinBloc() {
    return kFin.sEnLangueIDE();
}

std::optional<std::string> RemplaceBlocProtege(std::string sOctets, CTStringView sBloc) {
    const EEncodage eEncodage = eDetecteEncodage(sOctets);
    const size_t nDebut = kDebut.nPosition(sOctets, eEncodage);
    const size_t nFin = kFin.nPosition(sOctets, eEncodage);
    // A missing start marker needs no test of its own: its position is then the largest size_t,
    // which is never below nFin.
    if (nFin == kIntrouvable || nDebut >= nFin) return std::nullopt;
    // With the start at 120 and the end at 480, 360 bytes go and the end marker stays. sBloc must
    // therefore bring a start marker but no end marker.
    return sOctets.replace(nDebut, nFin - nDebut, sEncodeTexte(sBloc, eEncodage));
}

}  // namespace vxjava
