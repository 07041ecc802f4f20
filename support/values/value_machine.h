// The functions of the host's virtual machine that convert and compute typed values. The host hands
// over its library, the functions are looked up by name, and they stay bound from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/values/status.h"

namespace vxjava {

class CAny;
class IModule;

// A number of up to 38 digits, whose arithmetic is the host's. It never changes.
class IDecimal {
public:
    static constexpr size_t kOctets = 18;

    virtual ~IDecimal() = default;
    virtual std::string sFormeEchange() const = 0;  // kOctets bytes
    virtual bool bNegatif() const = 0;
};

class IGestionnaireDecimaux {
public:
    static constexpr int kNumeroProxy = 102;

    virtual ~IGestionnaireDecimaux() = default;
    // Zero for an empty form; null for one that is no number.
    virtual std::shared_ptr<const IDecimal> pCree(std::string_view sFormeEchange) const = 0;
};

// Conversion options: what does not fit the target type is a failure, instead of being cut.
inline constexpr int kConversionStricte = 3;
// Option of the type rules: the project's strings are 8-bit.
inline constexpr int kOptionChainesAnsi = 16;

// The signatures of the host's functions. Code page 0 is the host's own.
using TConversion = EStatut(const CAny& source, uint16_t wTypeCible, CAny& resultat, int nOptions,
                            unsigned nPageDeCodes);
using TFinConversion = void(CAny& resultat);
using TProxyMachine = void*(int nNumero);
using TComparabilite = bool(uint16_t wTypeA, uint16_t wTypeB);
using TRegleDeType = uint16_t(uint16_t wTypeA, uint16_t wTypeB, int nOptions);
using TOperation = EStatut(const CAny& a, const CAny& b, CAny& resultat, int nOptions);
using TOperationUnaire = EStatut(const CAny& a, CAny& resultat);
using TTest = EStatut(const CAny& a, const CAny& b, int& nResultat, int nOptions);
using TTestUnaire = EStatut(const CAny& a, int& nResultat);

// Null until bound.
struct stMachineVirtuelle {
    TConversion* nConversionDepassementExt;
    TFinConversion* FinConversion;
    const IGestionnaireDecimaux* pDecimaux;

    TComparabilite* bCanCompareEx;
    TRegleDeType *wAjouteEx, *wSoustraitEx, *wMultiplieEx, *wDiviseEx, *wModuloEx;
    TTest *nComparaisonEx, *nEgaliteEx, *nSuperieurEx, *nInferieurEx, *nPresqueEgalEx, *nSoupleEgalEx;
    TTest *nCommencePar, *nCommenceParSoupleEx, *nCommenceParTresSoupleEx, *nETLogiqueEx, *nOULogiqueEx;
    TTestUnaire* nNONLogiqueEx;
    TOperationUnaire* nNegationEx;
    TOperation *nAdditionEx, *nSoustractionEx, *nMultiplicationEx, *nDivisionEx, *nModuloEx;
};

const stMachineVirtuelle& MachineVirtuelle();

// What bInitZKConvFromVM and bInitZKCalcFromVM do. False for a version below 2, a sub-version above
// 2, or at the first name that is missing; those found before it stay bound.
bool bLieConversions(const IModule& machine, int nVersion, int nSousVersion);
bool bLieCalculs(const IModule& machine, int nVersion, int nSousVersion);

// The type of an operation's result; ZKVIDE when the operands do not allow it.
uint16_t wAjouteEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions);
uint16_t wSoustraitEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions);
uint16_t wMultiplieEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions);
uint16_t wDiviseEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions);
uint16_t wModuloEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions);

}  // namespace vxjava
