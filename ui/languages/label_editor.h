// Edits a text in each of its languages. OK writes the texts back; Cancel changes nothing.
#pragma once

#include "ui/languages/table_dialog.h"
#include "ui/languages/text_table.h"

namespace vxjava {

class CFenLibMultilangue final : public CTableMultiDialog {
public:
    CFenLibMultilangue(CTStringPL& texte, HFenetre hParent);

private:
    void OnInit() override;
    void OnOK() override;

    const CListeLangue& GetLangues() const override { return m_Textes.Langues(); }
    int nGetImageLegende() const override { return CTableTexteMultilangue::kImageLegende; }
    CTStringView GetNomTable() const override { return u"CHMP_TableMultiLangue"; }

    CTStringPL& m_Texte;
    CTableTexteMultilangue m_Textes;
};

// Shows such a text in one field, which is inactive while the languages have different texts.
void AfficheNomApplication(const CTStringPL& texte, CTStringView sChamp);

}  // namespace vxjava
