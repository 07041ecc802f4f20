/*
 * Implements a value that carries its type at run time: a type word, with flags beside the code,
 * and a variant that holds the content. The type's row in the description table decides how octets
 * or text become content, to what width they are cut, and how they are given back as octets.
 * Construction goes through the named makers, while the assignments keep the type and replace the
 * content alone, reporting a status. Readers of one kind of content get zero, null or nothing when
 * the value holds another.
 */
#include "support/values/any.h"

#include <bit>
#include <cmath>

#include "support/streams/bounded_reader.h"
#include "support/text/text_service.h"
#include "support/values/type_table.h"

namespace vxjava {
namespace {

using Famille = EFamilleType;

template <typename T, typename Variante>
T ContenuOuZero(const Variante& contenu) {
    // The content may be of another kind than the one asked for, and even differ from what the
    // type word suggests, as for a decimal that could not be made; it then reads as T's zero.
    const T* pValeur = std::get_if<T>(&contenu);
    return pValeur ? *pValeur : T();
}

std::int64_t nALaLargeur(std::uint64_t nValeur, const stDescriptionType& type) {
    if (type.eFamille == Famille::Booleen) return nValeur != 0;
    // Pushing the excess bits out at the top and shifting back keeps the low octets and extends
    // them by zeros or by the sign. In a type of one octet, 200 stays 200 when it is a Naturel and
    // becomes -56 when it is a Relatif. The width must be from 1 to 8 octets, as a shift by 64 is
    // undefined.
    const size_t nBitsEnTrop = 64 - 8 * type.nOctets;
    nValeur <<= nBitsEnTrop;
    return type.eFamille == Famille::Naturel ? static_cast<std::int64_t>(nValeur >> nBitsEnTrop)
                                             : static_cast<std::int64_t>(nValeur) >> nBitsEnTrop;
}

std::shared_ptr<const IDecimal> pCreeDecimal(std::string_view sFormeEchange) {
    // The decimals come from a service of the host that may be absent; callers get null then and
    // must allow for it.
    const IGestionnaireDecimaux* pDecimaux = MachineVirtuelle().pDecimaux;
    return pDecimaux ? pDecimaux->pCree(sFormeEchange) : nullptr;
}

}  // namespace

// The copy of an interface object starts without the state flags, as the host's own copies of one do.
std::uint16_t CAny::wTypeCopie(std::uint16_t wType) {
    const ECodeType eType = eCodeType(wType);
    return eType == ZKOBJET_BASE || eType == ZKDINO ? static_cast<std::uint16_t>(eType) : wType;
}

CAny& CAny::operator=(const CAny& autre) {
    m_wType = wTypeCopie(autre.m_wType);
    // Copying the variant shares an object or a decimal with the other value, but copies a list
    // element by element. A buffer's view still looks at the same octets, which neither value
    // owns.
    m_contenu = autre.m_contenu;
    return *this;
}

CAny CAny::Initiale(std::uint16_t wType) {
    const stDescriptionType& type = DescriptionType(wType);
    CAny valeur;
    valeur.m_wType = type.eType;
    if (type.eType == ZKDECIMAL) valeur.m_contenu = pCreeDecimal({});
    if (type.eType == ZKTIMEW || type.eType == ZKTIMEA) valeur.eAffecteTexteAnsi("000000000");
    return valeur;
}

// Nothing checks here that the content suits the type: each caller must pair them.
CAny CAny::Avec(ECodeType eType, TContenu contenu) {
    CAny valeur;
    valeur.m_wType = eType;
    valeur.m_contenu = std::move(contenu);
    return valeur;
}

CAny CAny::Booleen(bool bValeur) {
    return Entier(bValeur, ZKBOOL);
}

CAny CAny::Entier(std::int64_t nValeur, ECodeType eType) {
    const stDescriptionType& type = DescriptionType(eType);
    return type.bEstEntier() ? Avec(type.eType, nALaLargeur(nValeur, type)) : CAny();
}

CAny CAny::Reel(double dValeur, ECodeType eType) {
    // A ZKR4 is held as a double but rounded through float first, so that it never shows more
    // precision than its four octets can carry. Any type other than ZKR4 gives a ZKR8.
    return eType == ZKR4 ? Avec(ZKR4, double{static_cast<float>(dValeur)}) : Avec(ZKR8, dValeur);
}

CAny CAny::Monetaire(CMonetaire valeur) {
    return Avec(ZKCY, valeur);
}

CAny CAny::Decimal(std::shared_ptr<const IDecimal> pValeur) {
    return Avec(ZKDECIMAL, std::move(pValeur));
}

CAny CAny::Chaine(CTStringView sTexte, ECodeType eType) {
    CAny valeur = Initiale(eType);
    valeur.eAffecteTexteUnicode(sTexte);
    return valeur;
}

CAny CAny::Binaire(std::string_view sOctets) {
    return Avec(ZKBIN, CXYString<char>(sOctets));
}

CAny CAny::Liste(std::vector<CAny> tabValeurs) {
    return Avec(ZKTABANY, std::move(tabValeurs));
}

CAny CAny::Objet(std::shared_ptr<void> pObjet, ECodeType eType) {
    return DescriptionType(eType).eFamille == Famille::Objet ? Avec(eType, std::move(pObjet)) : CAny();
}

void CAny::AjouteDrapeaux(std::uint16_t wType) {
    // Flags are only added, and no other bit of the given word gets in, so the type code cannot
    // change here.
    m_wType |= wType & (kDrapeauNull | kDrapeauEtat);
}

void CAny::FixeType(std::uint16_t wType) {
    // The whole words are compared: a difference in the flags alone also resets the value to its
    // type's initial content.
    if (wType != m_wType) *this = Initiale(wType);
}

void CAny::AffecteChaineXY(CXYString<char16_t> sTexte) {
    *this = Avec(ZKDSTRW, std::move(sTexte));
}

template <typename Caractere>
EStatut CAny::eRangeTexte(std::basic_string_view<Caractere> sTexte) {
    const stDescriptionType& type = DescriptionType(m_wType);
    if (type.bFinitAuZero) sTexte = sTexte.substr(0, sTexte.find(Caractere{}));
    // The width is in octets and the text in units: 10 octets keep five units of UTF-16 or ten of
    // an 8-bit text. A width of 0 means no limit.
    if (type.nOctets > 0) sTexte = sTexte.substr(0, type.nOctets / sizeof(Caractere));
    CXYString<Caractere> sChaine;
    const EStatut eStatut = sChaine.eAffecte(sTexte);
    // The content changes only once the new string was made, so a failure leaves the old text in
    // place.
    if (eStatut == kStatutOk) m_contenu = std::move(sChaine);
    return eStatut;
}

EStatut CAny::eAffecteDonnees(std::string_view sOctets) {
    const stDescriptionType& type = DescriptionType(m_wType);
    // Too few octets are refused for a type of fixed width, before anything changes. Texts may be
    // shorter, and so may a boolean, whose missing octets count for nothing.
    if (sOctets.size() < type.nOctets && !type.bEstTexte() && type.eType != ZKBOOL) return kStatutNonSupporte;
    const std::string_view sValeur = sOctets.substr(0, type.nOctets);
    const std::uint64_t nBits = nDepuisOctets(sValeur);
    switch (type.eFamille) {
        case Famille::Booleen: m_contenu = static_cast<std::int64_t>(nBits); break;
        case Famille::Naturel:
        case Famille::Relatif:
        case Famille::Instant: m_contenu = nALaLargeur(nBits, type); break;
        case Famille::Reel:
            // Both branches meet as a double, which is the only form in which dReel finds a real.
            m_contenu = type.eType == ZKR4 ? std::bit_cast<float>(static_cast<std::uint32_t>(nBits))
                                           : std::bit_cast<double>(nBits);
            break;
        case Famille::Monetaire: m_contenu = CMonetaire::DepuisOctets(sValeur); break;
        case Famille::Decimal:
            if (auto pValeur = pCreeDecimal(sValeur)) {
                m_contenu = std::move(pValeur);
                break;
            }
            return kStatutNonSupporte;
        case Famille::TexteUnicode: return eRangeTexte<char16_t>(sDepuisOctetsUtf16(sOctets));
        case Famille::TexteAnsi:
        case Famille::Binaire: return eRangeTexte(sOctets);
        // Only the view is kept: the caller's octets must outlive this value and its copies.
        case Famille::Tampon: m_contenu = sOctets; break;
        case Famille::Aucune: return kStatutValeurVide;
        case Famille::Liste:
        case Famille::Objet: return kStatutNonSupporte;
    }
    return kStatutOk;
}

EStatut CAny::eAffecteTexteAnsi(std::string_view sTexte, std::optional<unsigned> nPageDeCodes) {
    // A type that is not Unicode text takes the octets as they are, and the code page plays no
    // part.
    if (!TexteUnicode()) return eAffecteDonnees(sTexte);
    const unsigned nPageParDefaut =
        eType() == ZKDSTRW ? ServiceTexte().nPageDeCodesCourante() : kPageDeCodesOccidentale;
    return eRangeTexte<char16_t>(sDepuisPage(sTexte, nPageDeCodes.value_or(nPageParDefaut)));
}

// A number takes the units and their terminator as they lie in memory; a text too short for it is
// refused rather than read beyond its end.
EStatut CAny::eAffecteTexteUnicode(CTStringView sTexte, unsigned nPageDeCodes) {
    if (TexteUnicode()) return eRangeTexte(sTexte);
    if (TexteAnsi()) return eRangeTexte<char>(sVersPage(sTexte, nPageDeCodes));
    // One unit gives two octets and the terminator two more: enough for a number of four octets,
    // too few for one of eight.
    if (DescriptionType(m_wType).bLargeurFixe()) return eAffecteDonnees(sOctetsUtf16(sTexte).append(2, '\0'));
    return kStatutNonSupporte;
}

std::int64_t CAny::nEntier() const {
    return ContenuOuZero<std::int64_t>(m_contenu);
}

double CAny::dReel() const {
    return ContenuOuZero<double>(m_contenu);
}

CMonetaire CAny::monetaire() const {
    return ContenuOuZero<CMonetaire>(m_contenu);
}

const IDecimal* CAny::pDecimal() const {
    // The shared pointer made here dies at once, so the result lives only as long as this value,
    // or another owner, keeps the decimal.
    return ContenuOuZero<std::shared_ptr<const IDecimal>>(m_contenu).get();
}

std::shared_ptr<void> CAny::pObjet() const {
    return ContenuOuZero<std::shared_ptr<void>>(m_contenu);
}

std::span<const CAny> CAny::tabValeurs() const {
    // The list is reached in place, since a copy would die on return; the span holds until the
    // content is replaced.
    const auto* pValeurs = std::get_if<std::vector<CAny>>(&m_contenu);
    return pValeurs ? std::span(*pValeurs) : std::span<const CAny>();
}

// The views below outlive the copy that they are taken from, because the value shares its block.
std::optional<CTStringView> CAny::TexteUnicode() const {
    if (DescriptionType(m_wType).eFamille != Famille::TexteUnicode) return std::nullopt;
    return ContenuOuZero<CXYString<char16_t>>(m_contenu).Vue();
}

std::optional<std::string_view> CAny::TexteAnsi() const {
    if (DescriptionType(m_wType).eFamille != Famille::TexteAnsi) return std::nullopt;
    return ContenuOuZero<CXYString<char>>(m_contenu).Vue();
}

std::string CAny::sDonnees() const {
    const stDescriptionType& type = DescriptionType(m_wType);
    if (type.bEstEntier()) return sVersOctets(nEntier(), type.nOctets);
    // The double goes back to float first, because the four octets are a float's bits and not part
    // of a double's.
    if (type.eType == ZKR4) return sVersOctets(std::bit_cast<std::uint32_t>(static_cast<float>(dReel())), type.nOctets);
    if (type.eType == ZKR8) return sVersOctets(std::bit_cast<std::uint64_t>(dReel()), type.nOctets);
    if (type.eType == ZKCY) return monetaire().sOctets();
    if (type.eType == ZKBUFFER) return std::string(ContenuOuZero<std::string_view>(m_contenu));
    // A decimal without its object goes on to the end, where it finds no text and yields zeros
    // over the type's width.
    if (pDecimal()) return pDecimal()->sFormeEchange();

    const std::optional<CTStringView> sUnicode = TexteUnicode();
    std::string sOctets =
        sUnicode ? sOctetsUtf16(*sUnicode) : std::string(ContenuOuZero<CXYString<char>>(m_contenu).Vue());
    // A fixed width is always filled: two units of UTF-16 in a type of 10 octets give four octets
    // and six zeros.
    if (type.nOctets > 0) sOctets.resize(type.nOctets);
    return sOctets;
}

EStatut CAny::eCopieDonneesSansFin(std::string& sOctets) const {
    // Cleared before the checks, so that a refusal never leaves the caller's earlier octets to be
    // read as this value's.
    sOctets.clear();
    if (bEstVide()) return kStatutValeurVide;
    if (eType() == ZKTABANY) return kStatutNonSupporte;
    sOctets = sDonnees();
    return kStatutOk;
}

bool CAny::bPositif() const {
    switch (DescriptionType(m_wType).eFamille) {
        // ZKUIX may be described among the signed types, yet it counts as positive even when its
        // stored integer is negative.
        case Famille::Relatif: return nEntier() >= 0 || eType() == ZKUIX;
        case Famille::Reel: return dReel() >= 0;
        case Famille::Monetaire: return monetaire().nMillioniemes() >= 0;
        case Famille::Decimal: return !pDecimal() || !pDecimal()->bNegatif();
        default: return true;
    }
}

EStatut CAny::eLitValeur32(std::int32_t& nValeur) const {
    // The whole word is compared, so a value with a flag set is refused. A ZKUI4 passes by its
    // bits: 4294967295 is read as -1.
    const bool bLisible = m_wType == ZKI4 || m_wType == ZKUI4 || m_wType == ZKBOOL;
    nValeur = bLisible ? static_cast<std::int32_t>(nEntier()) : 0;
    return bLisible ? kStatutOk : kStatutNonSupporte;
}

EStatut CAny::eLitEntier(std::int32_t& nValeur) const {
    // Unlike eLitValeur32, this takes the shorter integers and ZKUIX but refuses ZKUI4. Here too a
    // flag in the word makes the value unreadable, and the output is then 0.
    constexpr std::uint16_t kTypesCourts[] = {ZKBOOL, ZKUI1, ZKUI2, ZKI1, ZKI2, ZKI4, ZKUIX};
    const bool bCourt = std::ranges::count(kTypesCourts, m_wType) > 0;
    nValeur = bCourt ? static_cast<std::int32_t>(nEntier()) : 0;
    return bCourt ? kStatutOk : kStatutNonSupporte;
}

EStatut CAny::eAjouteUnite(int nPas) {
    const stDescriptionType& type = DescriptionType(m_wType);
    bool bDepassement = false;
    if (type.eFamille == Famille::Naturel || type.eFamille == Famille::Relatif) {
        const auto nExact = static_cast<std::int64_t>(static_cast<std::uint64_t>(nEntier()) + nPas);
        m_contenu = nALaLargeur(nExact, type);
        // The wrapped result is stored even when it overflows: 255 plus 1 in an unsigned octet is
        // exactly 256, stores 0, and the difference gives kStatutDepassement.
        bDepassement = type.eType == ZKUI8 ? nExact < 0 : nEntier() != nExact;
    } else if (type.eFamille == Famille::Reel) {
        // Going through Reel rounds to the type again: a ZKR4 of 16777216 plus 1 stays 16777216,
        // and that is no overflow.
        m_contenu = Reel(dReel() + nPas, type.eType).dReel();
        bDepassement = type.eType == ZKR4 && !std::isfinite(dReel());
    } else if (type.eFamille == Famille::Monetaire) {
        const auto somme = CMonetaire::DepuisMillioniemes(monetaire().nMillioniemes() + nPas * CMonetaire::kUnite);
        // Unlike an integer, an amount that would leave its range keeps its old value.
        if (somme) m_contenu = *somme;
        bDepassement = !somme;
    } else {
        return kStatutNonSupporte;
    }
    return bDepassement ? kStatutDepassement : kStatutOk;
}

}  // namespace vxjava
