#include "ui/framework/wizard_outline.h"

namespace vxjava {

std::vector<stFormeContour> ContourAssistant(stTaille client) {
    if (client.nLargeur <= 0 || client.nHauteur <= 0) return {};
    const double w = client.nLargeur;
    const double h = client.nHauteur;
    const double sx = w / kTailleAssistant.nLargeur;
    const double sy = h / kTailleAssistant.nHauteur;

    const auto n = [](double d) { return static_cast<int>(d); };
    const auto Rectangle = [&](double dGauche, double dHaut, double dDroite, double dBas, stTaille arrondi = {}) {
        return stFormeContour{
            stFormeContour::EForme::AjouteRectangle, n(dGauche), n(dHaut), n(dDroite), n(dBas), arrondi};
    };
    const auto Creux = [&](double dGauche, double dDroite) {
        return stFormeContour{stFormeContour::EForme::RetireEllipse, n(dGauche), n(h - 15 * sy), n(dDroite), n(h)};
    };

    const stTaille arrondi{n(16 * sx), n(16 * sy)};
    const double dGaucheOnglet = n(n(w / sx - 438) * sx);
    const double dDroiteOnglet = w - 26 * sx;
    const double dHautOnglet = h - 50 * sy;
    return {
        Rectangle(0, 0, w, h - 14 * sy, arrondi),
        Rectangle(dGaucheOnglet, dHautOnglet, dDroiteOnglet, h, arrondi),
        // Each inner corner of the tab is filled, then hollowed.
        Rectangle(dGaucheOnglet - 8 * sx, dHautOnglet, dGaucheOnglet + sx, h - 10 * sy),
        Creux(dGaucheOnglet - 14 * sx, dGaucheOnglet + sx),
        Rectangle(dDroiteOnglet - sx, dHautOnglet, dDroiteOnglet + 7 * sx, h - 10 * sy),
        Creux(dDroiteOnglet - sx, dDroiteOnglet + 14 * sx),
    };
}

void FaconneFenetre(HFenetre hFenetre) {
    IServicesDialogues& services = ServicesDialogues();
    services.FixeContour(hFenetre, ContourAssistant(services.TailleClient(hFenetre)));
}

}  // namespace vxjava
