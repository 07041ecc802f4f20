// The serialization stream shared with the host: bytes in memory, a cursor, and the three devices
// that records are built from (object header, length-prefixed block, tagged string).
// Reading is bounded and its failure is sticky: read a record, then ask bValide().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/streams/bounded_reader.h"
#include "support/text/string.h"

namespace vxjava {

enum class EModeChaine {
    MarqueeOuAnsi = 0,   // a tagged string, else a zero-terminated 8-bit text
    Marquee = 1,         // a tagged string, or one zero byte for the empty text
    Ansi = 2,            // a zero-terminated 8-bit text
    MarqueeStricte = 3,  // a tagged string only
    Utf8 = 4,            // a zero-terminated UTF-8 text
};

enum class ELectureEntete {
    Ok = 0,
    Tronque = 1,
    TailleInvalide = 2,  // below 12, or longer and followed by nothing
    TropRecent = -1,
    VersionNulle = -2,
};

// How a stream that comes from the host keeps what follows its plain prefix.
struct stFormeStockee {
    std::size_t nPrefixeClair = 0;
    bool bCompresse = false;
    bool bChiffre = false;  // the module cannot decipher: reading past the prefix fails
};

class CVXBuffer : public CLecteurBorne {
public:
    enum class EOrigine { Debut, Courante, Fin };

    CVXBuffer() = default;
    // Stored content is decoded by the first access that reaches it.
    explicit CVXBuffer(std::string sOctets, stFormeStockee forme = {});

    const std::string& sOctets() const { return m_sDonnees; }
    std::size_t nTaille() const { return m_sDonnees.size(); }
    bool bEstVide() const { return m_sDonnees.empty(); }

    // Returns to the start for a new reading, forgets earlier failures, and answers the size.
    std::size_t nRembobine();
    // Size 0 gives a fresh stream. A cursor that the new size leaves outside goes to the start.
    void AjusteTaille(std::size_t nTaille);
    // Moving past the end grows the stream with zeros: for writing only.
    void Positionne(std::int64_t nDeplacement, EOrigine eOrigine = EOrigine::Debut);
    void PositionneA(std::size_t nPosition);  // stops at the end

    CVXBuffer& EcritOctets(std::string_view sOctets);
    CVXBuffer& EcritU8(std::uint8_t n) { return EcritOctets(sVersOctets(n, 1)); }
    CVXBuffer& EcritU16(std::uint16_t n) { return EcritOctets(sVersOctets(n, 2)); }
    CVXBuffer& EcritU32(std::uint32_t n) { return EcritOctets(sVersOctets(n, 4)); }
    CVXBuffer& EcritU64(std::uint64_t n) { return EcritOctets(sVersOctets(n, 8)); }

    // Into an integer, a boolean or an enumeration, which a failed read leaves unchanged.
    template <typename T>
    CVXBuffer& LitU8(T& valeur) {
        return Range(valeur, nLitU8());
    }
    template <typename T>
    CVXBuffer& LitU16(T& valeur) {
        return Range(valeur, nLitU16());
    }
    template <typename T>
    CVXBuffer& LitU32(T& valeur) {
        return Range(valeur, nLitU32());
    }

    // The header of an object: its version, and the oldest reader that understands it. The two are
    // stored as soon as they are read, whatever the result.
    void EcritEntete(std::uint32_t nVersion, std::uint32_t nVersionLecteur);
    ELectureEntete nLitEntete(std::uint32_t nVersionMaximale, std::uint32_t* pnVersion = nullptr,
                              std::uint32_t* pnVersionLecteur = nullptr);

    // A block lets an older reader skip the fields that it does not know.
    std::size_t nDebutBloc();
    void FinBloc(std::size_t nDebut);
    // Answers the end of the block, for PositionneA(). Inside a block that LitBloc() reads, a block that claims to end
    // past the end of that one fails the stream.
    std::size_t nLitLongueurBloc(std::uint32_t* pnLongueur = nullptr);

    // The same around a function that writes or reads the fields.
    template <typename Champs>
    void EcritBloc(Champs ecritChamps) {
        const std::size_t nDebut = nDebutBloc();
        ecritChamps();
        FinBloc(nDebut);
    }
    // The fields must lie inside the block, so that the reader never goes back over what it read: a record whose
    // blocks claim to end before their content would otherwise be read again and again.
    template <typename Champs>
    void LitBloc(Champs litChamps) {
        const stBlocLu bloc = OuvreBlocLu();
        if (bValide()) litChamps();
        FermeBlocLu(bloc);
    }

    // A count, then the elements, which replace those of the list. The count is never trusted: reading stops with the
    // data.
    template <typename Liste, typename Element>
    void LitListe(Liste& liste, Element litElement) {
        std::uint32_t nRestants = nLitU32();
        if (bValide()) liste.clear();
        for (; nRestants > 0 && bValide(); --nRestants) {
            if (auto element = litElement(); bValide()) liste.push_back(std::move(element));
        }
    }

    // A text stops at its first zero character.
    CVXBuffer& EcritChaine(CTStringView sTexte);  // tagged
    CVXBuffer& EcritTexteUtf8(CTStringView sTexte);
    CVXBuffer& EcritTexteAnsi(std::string_view sTexte);

    void FixeModeChaine(EModeChaine eMode) { m_eModeChaine = eMode; }
    EModeChaine eModeChaine() const { return m_eModeChaine; }
    CTString sLitChaine();  // in the stream's own mode
    // A failed read leaves the text unchanged, and fails the stream.
    CVXBuffer& LitChaine(CTString& sTexte);
    // A failed read leaves the text unchanged. When a mode that wants a tagged string finds none, the answer is false,
    // the cursor stays and the stream stays readable, so that another mode can be tried. Bytes that begin with the
    // start tag but are cut or disagree with themselves are no tagged string.
    bool bLitChaineMode(CTString& sTexte, EModeChaine eMode, unsigned nPageDeCodes = 1252);
    bool bLitChaineUtf8(CTString& sTexte) { return bLitChaineMode(sTexte, EModeChaine::Utf8); }
    bool bLitTexteAnsi(std::string& sTexte);
    void PasseTexte();

private:
    struct stBlocLu {
        std::size_t nFin;
        std::size_t nFinEnglobant;
    };

    template <typename T>
    CVXBuffer& Range(T& destination, std::uint32_t nValeur) {
        if (bValide()) destination = static_cast<T>(nValeur);
        return *this;
    }

    std::string_view sOctetsJusquA(std::uint64_t nFin) override;
    bool bDecode();
    bool bLitChaineMarquee(bool bFormeCourte, std::string_view& sTexte);
    stBlocLu OuvreBlocLu();
    void FermeBlocLu(const stBlocLu& bloc);

    std::string m_sDonnees;
    stFormeStockee m_forme;
    EModeChaine m_eModeChaine = EModeChaine::MarqueeOuAnsi;
    std::size_t m_nFinBlocLu = SIZE_MAX;  // of the innermost block that LitBloc() reads
};

}  // namespace vxjava
