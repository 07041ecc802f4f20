// What a typed value asks of the host's virtual machine.
#include "support/values/any.h"
#include "support/values/value_machine.h"

namespace vxjava {
namespace {

// The converted value, without flags. The host's own result is given back to it once copied.
EStatut eConversionHote(const CAny& source, ECodeType eCible, int nOptions, unsigned nPageDeCodes, CAny& resultat) {
    const stMachineVirtuelle& machine = MachineVirtuelle();
    // Both functions are required before anything starts, because a conversion whose result could
    // not be handed back through FinConversion must not be asked for.
    if (!machine.nConversionDepassementExt || !machine.FinConversion) return kStatutNonSupporte;
    CAny zoneDeTravail;
    const EStatut eStatut = machine.nConversionDepassementExt(source, eCible, zoneDeTravail, nOptions, nPageDeCodes);
    if (!bEstSucces(eStatut)) return eStatut;
    // This is a copy and not a move, since FinConversion must receive the working value as the
    // host filled it. Writing resultat only after success also lets it be the source itself, as in
    // eConvertit.
    resultat = zoneDeTravail;
    machine.FinConversion(zoneDeTravail);
    return eStatut;
}

// The result may be one of the operands.
template <typename Operation>
EStatut eCalcule(bool bNull, CAny& resultat, Operation operation) {
    // The host fills a separate value, so an operand that doubles as the result stays intact while
    // it is read, and a failure leaves resultat as it was.
    CAny calcule;
    const EStatut eStatut = operation(calcule);
    if (!bEstSucces(eStatut)) return eStatut;
    if (bNull) calcule.AjouteDrapeaux(kDrapeauNull);
    resultat = std::move(calcule);
    return eStatut;
}

// NULL operands do not stop an arithmetic operation: the host is still called and its failure
// status still counts. Only a successful result then receives the NULL flag, whereas eTest refuses
// such operands at once.
EStatut eOperation(TOperation* pOperation, const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    if (!pOperation) return kStatutNonSupporte;
    return eCalcule(a.bEstNull() || b.bEstNull(), resultat,
                    [&](CAny& calcule) { return pOperation(a, b, calcule, nOptions); });
}

// Contraire inverts the host's answer, so one host test serves two comparisons.
enum class ESens { Direct, Contraire };

EStatut eTest(TTest* pTest, ESens eSens, const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    // This comes before the pointer check, so a NULL operand gives kStatutOperandeNull even when
    // no machine is bound. It holds for eET and eOU too: false with NULL is not decided by the
    // false operand.
    if (a.bEstNull() || b.bEstNull()) return kStatutOperandeNull;
    if (!pTest) return kStatutNonSupporte;
    int nReponse = 0;
    const EStatut eStatut = pTest(a, b, nReponse, nOptions);
    // The result is true when the answer and the sense agree: an answer of 0 gives false with
    // Direct and true with Contraire. The operands have been read by now, so resultat may be one
    // of them.
    resultat.AffecteBooleen((nReponse != 0) == (eSens == ESens::Direct));
    return eStatut;
}

}  // namespace

EStatut CAny::eConvertit(std::uint16_t wType) {
    // Only the codes are compared: flags in the requested word are ignored, and a value already of
    // that type needs no host.
    if (eType() == eCodeType(wType)) return kStatutOk;
    const std::uint16_t wAncienType = m_wType;
    const EStatut eStatut = eConversionHote(*this, eCodeType(wType), kConversionStricte, 0, *this);
    // The converted value comes back without flags, so the old ones are put back. After a failure
    // the value still has them and this changes nothing.
    AjouteDrapeaux(wAncienType);
    return eStatut;
}

// Text already held in Unicode is copied directly, which works without a machine. Otherwise a
// temporary value is converted, so this value keeps its type, and sTexte is written only on
// success.
EStatut CAny::eLitChaine(CTString& sTexte) const {
    if (const std::optional<CTStringView> sUnicode = TexteUnicode()) {
        sTexte = *sUnicode;
        return kStatutOk;
    }
    CAny texte;
    const EStatut eStatut = eConversionHote(*this, ZKDSTRW, 0, 0, texte);
    if (bEstSucces(eStatut)) sTexte = texte.TexteUnicode().value_or(u"");
    return eStatut;
}

// The code page matters only when the host has to convert: text already held in 8 bits is returned
// byte for byte, whatever page is asked for.
EStatut CAny::eLitChaineAnsi(std::string& sTexte, unsigned nPageDeCodes) const {
    if (const std::optional<std::string_view> sAnsi = TexteAnsi()) {
        sTexte = *sAnsi;
        return kStatutOk;
    }
    CAny texte;
    const EStatut eStatut = eConversionHote(*this, ZKDSTRA, 0, nPageDeCodes, texte);
    if (bEstSucces(eStatut)) sTexte = texte.TexteAnsi().value_or("");
    return eStatut;
}

// The view refers to text held by this value, so it must not be used after the value changes or is
// destroyed. A failed conversion gives an empty view along with the status.
EStatut CAny::eLitTexte(CTStringView& sTexte) {
    const EStatut eStatut = TexteUnicode() ? kStatutOk : eConvertit(ZKDSTRW);
    sTexte = TexteUnicode().value_or(u"");
    return eStatut;
}

CTString CAny::sTexte() const {
    CTString sResultat;
    eLitChaine(sResultat);
    return sResultat;
}

EStatut CAny::eNegation(const CAny& a, CAny& resultat) {
    TOperationUnaire* pNegation = MachineVirtuelle().nNegationEx;
    if (!pNegation) return kStatutNonSupporte;
    const EStatut eStatut = eCalcule(a.bEstNull(), resultat, [&](CAny& calcule) { return pNegation(a, calcule); });
    // The result was given the operand's type before the host was asked.
    if (!bEstSucces(eStatut)) resultat = Initiale(a.eType());
    return eStatut;
}

EStatut CAny::eNON(const CAny& a, CAny& resultat) {
    if (a.bEstNull()) return kStatutOperandeNull;
    if (!MachineVirtuelle().nNONLogiqueEx) return kStatutNonSupporte;
    int nReponse = 0;
    const EStatut eStatut = MachineVirtuelle().nNONLogiqueEx(a, nReponse);
    // The host's answer is already the negation, so it is stored without being inverted.
    resultat.AffecteBooleen(nReponse != 0);
    return eStatut;
}

// Each operator fetches its function from the machine at the time of the call, so no pointer is
// kept here between calls.
EStatut CAny::eAddition(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eOperation(MachineVirtuelle().nAdditionEx, a, b, resultat, nOptions);
}

EStatut CAny::eSoustraction(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eOperation(MachineVirtuelle().nSoustractionEx, a, b, resultat, nOptions);
}

EStatut CAny::eMultiplication(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eOperation(MachineVirtuelle().nMultiplicationEx, a, b, resultat, nOptions);
}

EStatut CAny::eDivision(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eOperation(MachineVirtuelle().nDivisionEx, a, b, resultat, nOptions);
}

EStatut CAny::eModulo(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eOperation(MachineVirtuelle().nModuloEx, a, b, resultat, nOptions);
}

EStatut CAny::eEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nEgaliteEx, ESens::Direct, a, b, resultat, nOptions);
}

// Inequality is the inverted equality test: for 3 and 4 the host answers 0, which becomes true.
EStatut CAny::eDifferent(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nEgaliteEx, ESens::Contraire, a, b, resultat, nOptions);
}

EStatut CAny::eSuperieur(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nSuperieurEx, ESens::Direct, a, b, resultat, nOptions);
}

// Computed as "not less than": for 3 and 3 the host's less-than test answers 0, which gives true.
EStatut CAny::eSuperieurOuEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nInferieurEx, ESens::Contraire, a, b, resultat, nOptions);
}

EStatut CAny::eInferieur(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nInferieurEx, ESens::Direct, a, b, resultat, nOptions);
}

// Computed as "not greater than": for 5 and 4 the host answers non-zero, which gives false.
EStatut CAny::eInferieurOuEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nSuperieurEx, ESens::Contraire, a, b, resultat, nOptions);
}

EStatut CAny::ePresqueEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nPresqueEgalEx, ESens::Direct, a, b, resultat, nOptions);
}

EStatut CAny::eSoupleEgal(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nSoupleEgalEx, ESens::Direct, a, b, resultat, nOptions);
}

EStatut CAny::eCommencePar(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nCommencePar, ESens::Direct, a, b, resultat, nOptions);
}

EStatut CAny::eCommenceParSouple(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nCommenceParSoupleEx, ESens::Direct, a, b, resultat, nOptions);
}

EStatut CAny::eCommenceParTresSouple(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nCommenceParTresSoupleEx, ESens::Direct, a, b, resultat, nOptions);
}

EStatut CAny::eET(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nETLogiqueEx, ESens::Direct, a, b, resultat, nOptions);
}

EStatut CAny::eOU(const CAny& a, const CAny& b, CAny& resultat, int nOptions) {
    return eTest(MachineVirtuelle().nOULogiqueEx, ESens::Direct, a, b, resultat, nOptions);
}

}  // namespace vxjava
