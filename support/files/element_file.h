// A versioned project element: after the maker's header, a chain of version records, newest first,
// each followed by its parts. Open it with bOuvreEnLecture(), which selects one version.
// Every count, offset and size in the file is checked against the file itself.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "support/files/vx_file.h"

namespace vxjava {

class CEltProjetFile : public CVXFile {
public:
    static constexpr uint32_t kDerniereVersion = 0;

    struct stPartie {
        uint8_t nGenre = 0;
        uint32_t nTaille = 0;
        uint64_t nValeur = 0;  // the IDE's
    };

    struct stNom {
        uint64_t nCle;
        uint32_t nMot1;
        uint32_t nMot2;
        CTString sNom;
    };

    struct stVersion {
        uint32_t nNumero = 0;  // 1 is the oldest
        uint32_t nFormat = 0;  // major version in the high word, minor in the low one
        std::array<uint16_t, 5> tabVersionProduit{};
        CTString sIdentifiantConstruction;
        uint64_t nPositionParties = 0;
        std::vector<stPartie> tabParties;
        std::vector<stNom> tabNoms;
    };

    struct stPlage {
        uint64_t nPosition;
        uint32_t nTaille;
    };

    explicit CEltProjetFile(uint32_t nVersionDemandee = kDerniereVersion)
        : CVXFile(kTypeFichierElement), m_nVersionDemandee(nVersionDemandee) {}

    bool bLitEntete(uint64_t& nPosition) override;
    const stVersion& version() const { return m_version; }

    // Parts count from 0. Nothing for a part that the version does not have.
    std::optional<stPlage> PlagePartie(size_t nPartie) const;
    // The first sub-part of that identifier, else the first of all; a plain part is its own sub-part.
    std::optional<stPlage> LocaliseSousPartie(size_t nPartie, uint16_t nIdentifiant);
    // In an analysis file, part 1 is the executable part.
    bool bLitPartie1(std::string& sOctets);

    // Writes the header and a single version, and moves the position to where its parts must follow.
    bool bEcritEntete(uint64_t& nPosition, std::span<const stPartie> tabParties);

private:
    class CChamps;

    // Exactly nOctets, at nBase + nDecalage.
    bool bLitChamp(uint64_t nBase, uint64_t nDecalage, uint64_t nOctets, std::string& sOctets);
    bool bLitChaineVersions(uint64_t nPosition, std::vector<uint64_t>& tabPositions);
    bool bLitVersion(uint64_t nPosition);
    bool bLitOrigine(uint64_t nPosition);
    bool bLitParties(uint64_t nPosition, uint64_t nDecalage);
    bool bLitNoms(uint64_t nPosition, uint64_t nDecalage);
    bool bFormatRefuse(uint32_t nAttendu, uint32_t nLu);
    bool bVersionIncompatible();
    template <typename... Inserts>
    bool bEchoue(const CMessage& message, const Inserts&... inserts);

    uint32_t m_nVersionDemandee;
    stVersion m_version;
};

}  // namespace vxjava
