#include "export/run/identity.h"

#include "hostapi/application.h"
#include "hostapi/generation_parameters.h"
#include "platform/clock.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

template <class Valeur>
Valeur ImposeOu(std::optional<Valeur> stParametresGeneration::*pParametre, const Valeur& valeur) {
    const IContexteGeneration* pContexte = pGetApplicationHote()->pGetContexteGeneration();
    return pContexte ? (pContexte->Parametres().*pParametre).value_or(valeur) : valeur;
}

}  // namespace

void stIdentite::InitInfosSociete(CTStringView sSocieteIDE) {
    if (!sSocieteIDE.empty()) {
        sSociete = sSocieteIDE;
        sCopyright = Concatene(sSocieteIDE, u' ', sDecimal(Horloge().Maintenant().nAnnee, 4));
    }
    version.eMode = EModeVersion::Numeros;
    version.tabNumeros = {};
}

void stIdentite::SetTexteVersion(CTStringView sTexte) {
    version.eMode = EModeVersion::Texte;
    version.sTexte = version.sForcee = sTexte;
    version.tabNumeros = {};
}

CTString stIdentite::GetCopyright() const {
    return ImposeOu(&stParametresGeneration::sCopyright, sCopyright);
}

CTString stIdentite::GetTexteVersion() const {
    return sTexteVersion(ImposeOu(&stParametresGeneration::version, version));
}

CTString sTexteVersion(const stVersion& version) {
    if (!version.sForcee.empty()) return version.sForcee;
    if (version.eMode == EModeVersion::Texte) return version.sTexte;
    const auto& [n1, n2, n3, n4] = version.tabNumeros;
    return Formate(u"{0}.{1}.{2}.{3}{4}", n1, n2, n3, n4, version.sSuffixe);
}

}  // namespace vxjava
