// A data file of the IDE's family, which starts with the maker's 20-byte header "KZT".
#pragma once

#include "support/files/disk_file.h"

namespace vxjava {

inline constexpr uint32_t kTypeFichierQuelconque = 0;
inline constexpr uint32_t kTypeFichierFamille = 0x20001;  // reads 2, 8, 0x102 and 0x103; writes 2
inline constexpr uint32_t kTypeFichierElement = 0x70004;

struct stEnteteVX {
    uint32_t nTaille = 0;
    uint32_t nType = kTypeFichierQuelconque;
    uint16_t nVersionMineure = 0;
    uint8_t nVersionMajeure = 0;
    uint8_t nEdition = 0;
    uint16_t nMot = 0;  // kept as it was read
    uint16_t nLangue = 0;
};

class CVXFile : public CDiskFile {
public:
    // The type that the file must have; once a header is read, the type that it has.
    explicit CVXFile(uint32_t nTypeDemande = kTypeFichierQuelconque) : m_entete{.nType = nTypeDemande} {}

    // Opens the file and reads its header; a failure leaves it closed.
    bool bOuvreEnLecture(const stLieu& lieu);
    // Both move the position past the maker's header.
    virtual bool bLitEntete(uint64_t& nPosition);
    bool bEcritEntete(uint64_t& nPosition);

    const stEnteteVX& entete() const { return m_entete; }

private:
    template <typename... Inserts>
    bool bRefuse(CTStringView sDebug, const CMessage& message, const Inserts&... inserts);

    stEnteteVX m_entete;
};

// The type in a file's header; 0 when it has no such header, -1 when it cannot be opened.
int32_t nTypeFichierVX(const stLieu& lieu);

}  // namespace vxjava
