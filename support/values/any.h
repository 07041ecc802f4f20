// A Zelkan value of any simple type, with its type code and its NULL flag. Copies are independent.
// Conversions and operators are the host's (value_machine.h), so that a folded constant is exactly
// what the host would have computed; while no machine is bound they answer kStatutNonSupporte.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/text/counted_string.h"
#include "support/text/string.h"
#include "support/values/currency.h"
#include "support/values/status.h"
#include "support/values/type_codes.h"

namespace vxjava {

class CVXBuffer;
class IDecimal;

class CAny {
public:
    CAny() = default;
    // A copy carries the two state flags, except that of an interface object, which starts without them.
    CAny(const CAny& autre) : m_wType(wTypeCopie(autre.m_wType)), m_contenu(autre.m_contenu) {}
    CAny& operator=(const CAny& autre);
    CAny(CAny&&) = default;
    CAny& operator=(CAny&&) = default;
    explicit CAny(CTStringView sTexte) { AffecteChaineUnicode(sTexte); }

    static CAny Booleen(bool bValeur);
    // Any integer type, a date-time or a duration; the number is cut to the type's width.
    static CAny Entier(std::int64_t nValeur, ECodeType eType = ZKI4);
    static CAny Reel(double dValeur, ECodeType eType = ZKR8);
    static CAny Monetaire(CMonetaire valeur);
    static CAny Decimal(std::shared_ptr<const IDecimal> pValeur);
    // Any text, character, date or time type; 8-bit types hold the text in code page 1252.
    static CAny Chaine(CTStringView sTexte, ECodeType eType = ZKDSTRW);
    static CAny Binaire(std::string_view sOctets);
    static CAny Liste(std::vector<CAny> tabValeurs);
    static CAny Objet(std::shared_ptr<void> pObjet, ECodeType eType);

    // Type and flags.
    ECodeType eType() const { return eCodeType(m_wType); }
    std::uint16_t wType() const { return m_wType; }
    bool bEstVide() const { return eType() == ZKVIDE; }
    bool bEstNull() const { return (m_wType & kDrapeauNull) != 0; }
    void AjouteDrapeaux(std::uint16_t wType);  // those of the two state flags that wType carries
    // The initial value of a type, without flags; nothing happens when the type word is already
    // that one. A code that has no values gives the empty value.
    void FixeType(std::uint16_t wType);
    void Vide() { *this = CAny(); }

    // Assignments; they clear the flags.
    void AffecteBooleen(bool bValeur) { *this = Booleen(bValeur); }
    void AffecteEntier(std::int32_t nValeur) { *this = Entier(nValeur); }
    void AffecteChaine(CTStringView sTexte) { *this = Chaine(sTexte); }
    void AffecteChaineXY(CXYString<char16_t> sTexte);
    void AffecteChaineUnicode(CTStringView sTexte) { *this = Chaine(sTexte, ZKPSTRW); }

    // Set the value and keep the type. ZKBUFFER only refers to the bytes, which must outlive it; a
    // boolean takes up to its four bytes, the missing ones zero.
    EStatut eAffecteDonnees(std::string_view sOctets);
    // Without a code page, ZKDSTRW reads the text in the host's current one and the other types in 1252.
    // A number takes the text's bytes as they are held, as from eAffecteDonnees.
    EStatut eAffecteTexteAnsi(std::string_view sTexte, std::optional<unsigned> nPageDeCodes = std::nullopt);
    EStatut eAffecteTexteUnicode(CTStringView sTexte, unsigned nPageDeCodes = 1252);

    // The content as it is held, without conversion: zero or empty for a value of another type.
    std::int64_t nEntier() const;  // booleans, integers, date-times and durations
    double dReel() const;
    CMonetaire monetaire() const;
    const IDecimal* pDecimal() const;
    std::span<const CAny> tabValeurs() const;
    std::shared_ptr<void> pObjet() const;
    std::optional<CTStringView> TexteUnicode() const;
    std::optional<std::string_view> TexteAnsi() const;
    std::string sDonnees() const;  // the little-endian bytes; texts have no terminator
    // The same bytes, or kStatutValeurVide for the empty value and kStatutNonSupporte for a list.
    EStatut eCopieDonneesSansFin(std::string& sOctets) const;
    bool bPositif() const;

    // Strict readers: kStatutNonSupporte and 0 for another type, or when a flag is set.
    EStatut eLitValeur32(std::int32_t& nValeur) const;  // ZKI4, ZKUI4, ZKBOOL
    EStatut eLitEntier(std::int32_t& nValeur) const;    // the types that always fit

    // Conversions. A failure leaves the value as it was.
    EStatut eConvertit(std::uint16_t wType);
    EStatut eLitChaine(CTString& sTexte) const;
    EStatut eLitChaineAnsi(std::string& sTexte, unsigned nPageDeCodes = 1252) const;
    EStatut eLitTexte(CTStringView& sTexte);  // turns the value into a text when it is none
    CTString sTexte() const;                  // empty when the value has no text form

    // kStatutDepassement when the result wrapped around.
    EStatut eIncremente() { return eAjouteUnite(+1); }
    EStatut eDecremente() { return eAjouteUnite(-1); }

    // The stored record. Reading also accepts the older form, and answers the stream's validity.
    void EcritEnregistrement(CVXBuffer& flux) const;
    bool LitEnregistrement(CVXBuffer& flux);

    // Arithmetic: the result is NULL when an operand is, and untouched after a failure.
    static EStatut eAddition(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eSoustraction(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eMultiplication(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eDivision(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eModulo(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eNegation(const CAny& a, CAny& resultat);

    // Comparisons and logic give a boolean. A NULL operand answers kStatutOperandeNull and leaves
    // the result untouched.
    static EStatut eEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eDifferent(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eSuperieur(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eSuperieurOuEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eInferieur(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eInferieurOuEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut ePresqueEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eSoupleEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eCommencePar(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eCommenceParSouple(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eCommenceParTresSouple(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eET(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eOU(const CAny& a, const CAny& b, CAny& resultat, int nOptions = 0);
    static EStatut eNON(const CAny& a, CAny& resultat);

private:
    using TContenu =
        std::variant<std::monostate, std::int64_t, double, CMonetaire, std::shared_ptr<const IDecimal>,
                     CXYString<char16_t>, CXYString<char>, std::string_view, std::vector<CAny>, std::shared_ptr<void>>;

    static std::uint16_t wTypeCopie(std::uint16_t wType);
    static CAny Initiale(std::uint16_t wType);
    static CAny Avec(ECodeType eType, TContenu contenu);
    template <typename Caractere>
    EStatut eRangeTexte(std::basic_string_view<Caractere> sTexte);
    EStatut eAjouteUnite(int nPas);

    std::uint16_t m_wType = ZKVIDE;
    TContenu m_contenu;  // a monostate stands for the zero of any type
};

}  // namespace vxjava
