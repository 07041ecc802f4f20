// A window that edits a table of texts, one for each language. The keyboard follows the language of the row that
// is being typed in, and the IDE's translation tool can fill in one language or all of them.
#pragma once

#include <cstdint>

#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class CListeLangue;
class CTableTexteMultilangue;

class CTableMultiDialog : public CVXDialogPilot {
public:
    ~CTableMultiDialog() override;

protected:
    explicit CTableMultiDialog(HFenetre hParent);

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

    bool m_bClavierChange = false;
    std::uint32_t m_hClavierPrecedent = 0;  // the layout to restore; 0 for none
};

}  // namespace vxjava
