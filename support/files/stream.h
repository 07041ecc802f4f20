// A stream of bytes with a position. An operation that fails answers false and leaves its cause
// in the stream's own error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/errors/error.h"
#include "support/text/string.h"

namespace vxjava {

class IXStream {
public:
    enum class EOrigine { Debut, Courante, Fin };
    enum class EFinDeLigne { Toutes, CrLfSeul };

    virtual ~IXStream() = default;

    // Writes everything, or fails.
    virtual bool bEcrit(std::string_view sOctets) = 0;
    // Reads nOctets, or fewer at the end of the stream.
    virtual bool bLitAuPlus(std::string& sOctets, std::size_t nOctets) = 0;
    // Reads exactly nOctets.
    virtual bool bLit(std::string& sOctets, std::size_t nOctets) = 0;
    virtual bool bPositionne(std::int64_t nDistance, EOrigine eOrigine = EOrigine::Debut) = 0;
    virtual std::uint64_t nPosition() const = 0;
    virtual std::optional<std::uint64_t> nTaille() = 0;

    const CXError& erreur() const { return m_erreur; }

    bool bEcritA(std::uint64_t nPosition, std::string_view sOctets);
    bool bLitA(std::uint64_t nPosition, std::string& sOctets, std::size_t nOctets);
    bool bEcritTexte(CTStringView sTexte);  // UTF-16, without byte-order mark

    // The next line without its end; false at the end of the stream. A line longer than
    // nLongueurMax comes in pieces, of which all but the last set *pbTronquee.
    bool bLitLigne(CTString& sLigne, EFinDeLigne eFin = EFinDeLigne::Toutes, std::size_t nLongueurMax = SIZE_MAX,
                   bool* pbTronquee = nullptr);
    bool bLitLigneAnsi(std::string& sLigne, EFinDeLigne eFin = EFinDeLigne::Toutes, std::size_t nLongueurMax = SIZE_MAX,
                       bool* pbTronquee = nullptr);
    // The UTF-16 text up to the next separator, which is consumed.
    bool bLitJusquA(CTString& sTexte, CTStringView sSeparateur);

    // Copies from the position on, at most nOctets. A failed write leaves the destination's error.
    bool bCopieVers(IXStream& destination, std::uint64_t nOctets = UINT64_MAX);

protected:
    CXError m_erreur;
};

}  // namespace vxjava
