// Makes the keyboard follow the language of the table row that is being typed in, as far as the IDE's
// "ChangeClavier" setting allows. The previous layout comes back at the latest when the object is destroyed.
#pragma once

#include "support/locale/languages.h"

namespace vxjava {

class CClavierLangue {
public:
    CClavierLangue() = default;
    CClavierLangue(const CClavierLangue&) = delete;
    CClavierLangue& operator=(const CClavierLangue&) = delete;
    ~CClavierLangue() { RetablitDisposition(); }

    // For the table's current row.
    void Change(CTStringView sTable, const CListeLangue& langues);
    void Retablit(CTStringView sTable);

private:
    void RetablitDisposition();

    std::optional<int> m_nLangueSaisiePrecedente;
    std::uint32_t m_hDispositionPrecedente = 0;  // 0 for none
};

}  // namespace vxjava
