// The strings that typed values share with the host. A copy shares the block of its source, and
// the first write to a shared block makes a private one. Embedded zeros are ordinary characters.
//
// Only ownership lives here: to search, compare or convert, use the functions of string.h on Vue().
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/values/status.h"

namespace vxjava {

// What precedes the characters of a block. Both sides read it, so its layout is fixed.
struct stEnteteChaine {
    std::uint32_t nDrapeaux;
    std::atomic<std::int32_t> nReferences;
    std::uint32_t nCapacite;  // in bytes; two zero bytes always fit after them
    std::uint32_t nLongueur;  // in bytes

    static stEnteteChaine& De(void* pTexte) { return static_cast<stEnteteChaine*>(pTexte)[-1]; }
};
static_assert(sizeof(stEnteteChaine) == 16);

// Owns the blocks. Pointers designate the first character, not the header.
class IAllocateurChaines {
public:
    // A new, empty block with one reference.
    virtual EStatut eAlloue(void*& pTexte, std::uint32_t nOctets) = 0;
    // Keeps the text; the block may move. A failure leaves it as it was.
    virtual EStatut eRealloue(void*& pTexte, std::uint32_t nOctets) = 0;
    virtual void Libere(void* pTexte) = 0;

protected:
    ~IAllocateurChaines() = default;
};

// The allocator over the C heap, which serves until the host hands over its own.
IAllocateurChaines& AllocateurTas();
// Null returns to the C heap.
void FixeAllocateurChaines(IAllocateurChaines* pAllocateur);

template <typename Caractere>
class CXYString {
public:
    using TVue = std::basic_string_view<Caractere>;
    static constexpr std::size_t kLongueurLimite = 0x7FFFFF00;

    CXYString() = default;
    explicit CXYString(TVue sTexte) { eAffecte(sTexte); }
    CXYString(const CXYString& autre);
    CXYString(CXYString&& autre) noexcept : m_pTexte(std::exchange(autre.m_pTexte, nullptr)) {}
    CXYString& operator=(CXYString autre) noexcept {
        std::swap(m_pTexte, autre.m_pTexte);
        return *this;
    }
    ~CXYString() { Libere(); }

    // Followed by a zero character, unless it is empty.
    TVue Vue() const;
    bool bEstVide() const { return Vue().empty(); }
    bool operator==(const CXYString& autre) const { return Vue() == autre.Vue(); }

    // A failure leaves the string unchanged.
    EStatut eAffecte(TVue sTexte);
    EStatut eAjoute(TVue sTexte);                   // clears the mark
    EStatut eAjouteChaine(const CXYString& autre);  // takes the other's mark
    EStatut eTronque(std::size_t nLongueur);        // clears the mark
    void Libere();

    // One bit whose meaning is the host's.
    bool bMarque() const;
    void FixeMarque(bool bMarque);

private:
    EStatut ePrepareEcriture(std::size_t nCapacite);
    EStatut eRemplaceFin(std::size_t nGardes, TVue sFin);

    void* m_pTexte = nullptr;
};

extern template class CXYString<char>;
extern template class CXYString<char16_t>;

}  // namespace vxjava
