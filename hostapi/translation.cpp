/*
 * Closes an exporter's texts with two marks numbered 60000 and, on the way back, skips texts of
 * other kinds, answering nothing at the first mark or when the session runs out.
 */
#include "hostapi/translation.h"

namespace vxjava {
namespace {

// An exported text must not bear this number, or reading would stop there.
constexpr int kMessageFin = 60000;

}  // namespace

void IServiceTraduction::AjouteMarquesDeFin(HSessionTraduction hSession) {
    AjouteTexte(hSession, {u"NE_PAS_TRADUIRE", kMessageFin});
    AjouteTexte(hSession, {u"NE PAS TRADUIRE", kMessageFin});
}

std::optional<stMessageATraduire> IServiceTraduction::TexteExportSuivant(HSessionTraduction hSession) {
    auto message = TexteSuivant(hSession);
    while (message && message->nGenre != stMessageATraduire::kGenreExport) message = TexteSuivant(hSession);
    return message && message->nNumero != kMessageFin ? message : std::nullopt;
}

}  // namespace vxjava
