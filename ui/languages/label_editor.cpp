#include "ui/languages/label_editor.h"

#include "android/resources/messages.h"
#include "hostapi/windows/controls.h"

namespace vxjava {

CFenLibMultilangue::CFenLibMultilangue(CTStringPL& texte, HFenetre hParent)
    : CTableMultiDialog(hParent), m_Texte(texte) {}

void CFenLibMultilangue::OnInit() {
    m_Textes.ChargeDepuis(m_Texte);
    m_Textes.Affiche(GetNomTable());
    CTableMultiDialog::OnInit();
}

void CFenLibMultilangue::OnOK() {
    m_Textes.Relit(GetNomTable());
    m_Textes.EnregistreDans(m_Texte);
    CTableMultiDialog::OnOK();
}

void AfficheNomApplication(const CTStringPL& texte, CTStringView sChamp) {
    if (texte.bTextesIdentiques()) {
        ActiveElement(sChamp);
        EcritValeurElement(sChamp, texte.tabEntrees().empty() ? CTStringView() : texte.tabEntrees().front().sTexte);
    } else {
        EcritValeurElement(sChamp, msg::kValeursMultiples());
        InactiveElement(sChamp);
    }
}

}  // namespace vxjava
