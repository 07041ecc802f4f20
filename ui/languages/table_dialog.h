// A window that edits a table of texts, one for each language. The keyboard follows the language of the row that
// is being typed in, and the IDE's translation tool can fill in one language or all of them.
#pragma once

#include "ui/framework/piloted_dialog.h"
#include "ui/languages/keyboard.h"

namespace vxjava {

class CTableTexteMultilangue;

class CTableMultiDialog : public CVXDialogPilot {
protected:
    explicit CTableMultiDialog(HFenetre hParent);

    void OnOK() override;
    void OnAnnule() override;
    virtual void TraduitTout();

    // In the order of the table's rows.
    virtual const CListeLangue& GetLangues() const = 0;
    virtual int nGetImageLegende() const = 0;
    virtual CTStringView GetNomTable() const = 0;

private:
    void OnEntreeColonne();
    void OnSortieColonne();
    void OnMenuTraduction();
    CTableTexteMultilangue TextesSaisis() const;

    CClavierLangue m_Clavier;
    bool m_bDansLaColonne = false;
};

}  // namespace vxjava
