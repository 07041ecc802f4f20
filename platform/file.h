// An open file of the system. Operations answer 0, or the system's error code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace vxjava {

// Before the user's mask is taken off.
inline constexpr unsigned kDroitsFichierNeuf = 0666;

enum class EAcces { Lecture, Ecriture, LectureEcriture };
enum class EDisposition { CreeNouveau = 1, CreeToujours, OuvreExistant, OuvreToujours, TronqueExistant };
enum class EVerrou { Aucun, Partage, Exclusif };

class CFichierSysteme {
public:
    // Refuses a folder, and writing to a file that its owner may not write. Never writes through a link: a disposition
    // that makes the file replaces the link, and the others refuse it.
    int nOuvre(const std::string& sCheminNatif, EAcces eAcces, EDisposition eDisposition,
               unsigned nDroitsCreation = kDroitsFichierNeuf);
    void Ferme() { m_descripteur.Ferme(); }
    bool bEstOuvert() const { return m_descripteur.bEstOuvert(); }

    // Fewer bytes than asked only at the end of the file. Memory follows what is really read.
    int nLit(std::uint64_t nPosition, std::size_t nOctets, std::string& sOctets);
    int nEcrit(std::uint64_t nPosition, std::string_view sOctets);
    int nLitTaille(std::uint64_t& nTaille);
    int nFixeTaille(std::uint64_t nTaille);
    int nVideCaches();
    int nVerrouille(EVerrou eVerrou, std::uint64_t nDebut, std::uint64_t nOctets, bool bAttend);

private:
    CDescripteur m_descripteur;
};

}  // namespace vxjava
