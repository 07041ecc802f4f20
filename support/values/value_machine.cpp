/*
 * Looks up the host's exports by name and keeps them in one table shared by the whole process. The
 * two binding functions fill separate parts of that table, and both refuse an unsupported version
 * before they touch it. The five type rules at the end forward to the bound pointers and answer
 * ZKVIDE while there are none. Code that takes a pointer straight from MachineVirtuelle() has no
 * such guard, so it has to come after a successful binding.
 */
#include "support/values/value_machine.h"

#include "platform/module.h"
#include "support/values/type_codes.h"

namespace vxjava {
namespace {

// Static storage is zeroed before any code runs, which is what makes a null pointer mean "not
// bound". Binding writes it with plain assignments, so it has to be over before another thread
// reads the table.
stMachineVirtuelle g_machine;

bool bVersionAcceptee(int nVersion, int nSousVersion) {
    constexpr int kPremiereVersion = 2;
    constexpr int kDerniereSousVersion = 2;
    return nVersion >= kPremiereVersion && nSousVersion <= kDerniereSousVersion;
}

// Fonction is deduced from the field, so the export is requested with the signature that the
// header declares. A name that is not found leaves the field as it was, including a pointer from
// an earlier binding.
template <typename Fonction>
bool bLie(const IModule& machine, const char* pszNom, Fonction*& pFonction) {
    Fonction* pTrouvee = machine.pExport<Fonction>(pszNom);
    if (pTrouvee) pFonction = pTrouvee;
    return pTrouvee != nullptr;
}

// The braces keep both branches of the conditional a uint16_t.
uint16_t wApplique(TRegleDeType* pRegle, uint16_t wTypeA, uint16_t wTypeB, int nOptions) {
    return pRegle ? pRegle(wTypeA, wTypeB, nOptions) : uint16_t{ZKVIDE};
}

}  // namespace

const stMachineVirtuelle& MachineVirtuelle() {
    return g_machine;
}

bool bLieConversions(const IModule& machine, int nVersion, int nSousVersion) {
    TProxyMachine* pQueryProxy = nullptr;
    const bool bLiees = bVersionAcceptee(nVersion, nSousVersion) &&
                        bLie(machine, "nConversionDepassementExt", g_machine.nConversionDepassementExt) &&
                        bLie(machine, "FinConversion", g_machine.FinConversion) &&
                        bLie(machine, "pQueryProxy", pQueryProxy);
    // All three names were found if this runs, so pQueryProxy is not null. The cast from void*
    // adjusts no address: the proxy must hand out a pointer that was an IGestionnaireDecimaux*
    // when it became void*.
    if (bLiees)
        g_machine.pDecimaux =
            static_cast<const IGestionnaireDecimaux*>(pQueryProxy(IGestionnaireDecimaux::kNumeroProxy));
    return bLiees;
}

// A string and its field are tied only by standing on the same line. Many fields share a
// signature, so a mismatched pair would still compile.
bool bLieCalculs(const IModule& machine, int nVersion, int nSousVersion) {
    return bVersionAcceptee(nVersion, nSousVersion) &&                                       //
           bLie(machine, "bCanCompareEx", g_machine.bCanCompareEx) &&                        //
           bLie(machine, "wAjouteEx", g_machine.wAjouteEx) &&                                //
           bLie(machine, "wSoustraitEx", g_machine.wSoustraitEx) &&                          //
           bLie(machine, "wMultiplieEx", g_machine.wMultiplieEx) &&                          //
           bLie(machine, "wDiviseEx", g_machine.wDiviseEx) &&                                //
           bLie(machine, "wModuloEx", g_machine.wModuloEx) &&                                //
           bLie(machine, "nComparaisonEx", g_machine.nComparaisonEx) &&                      //
           bLie(machine, "nEgaliteEx", g_machine.nEgaliteEx) &&                              //
           bLie(machine, "nSuperieurEx", g_machine.nSuperieurEx) &&                          //
           bLie(machine, "nInferieurEx", g_machine.nInferieurEx) &&                          //
           bLie(machine, "nPresqueEgalEx", g_machine.nPresqueEgalEx) &&                      //
           bLie(machine, "nSoupleEgalEx", g_machine.nSoupleEgalEx) &&                        //
           bLie(machine, "nCommencePar", g_machine.nCommencePar) &&                          //
           bLie(machine, "nCommenceParSoupleEx", g_machine.nCommenceParSoupleEx) &&          //
           bLie(machine, "nCommenceParTresSoupleEx", g_machine.nCommenceParTresSoupleEx) &&  //
           bLie(machine, "nETLogiqueEx", g_machine.nETLogiqueEx) &&                          //
           bLie(machine, "nOULogiqueEx", g_machine.nOULogiqueEx) &&                          //
           bLie(machine, "nNONLogiqueEx", g_machine.nNONLogiqueEx) &&                        //
           bLie(machine, "nNegationEx", g_machine.nNegationEx) &&                            //
           bLie(machine, "nAdditionEx", g_machine.nAdditionEx) &&                            //
           bLie(machine, "nSoustractionEx", g_machine.nSoustractionEx) &&                    //
           bLie(machine, "nMultiplicationEx", g_machine.nMultiplicationEx) &&                //
           bLie(machine, "nDivisionEx", g_machine.nDivisionEx) &&                            //
           bLie(machine, "nModuloEx", g_machine.nModuloEx);
}

uint16_t wAjouteEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions) {
    return wApplique(g_machine.wAjouteEx, wTypeA, wTypeB, nOptions);
}

uint16_t wSoustraitEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions) {
    return wApplique(g_machine.wSoustraitEx, wTypeA, wTypeB, nOptions);
}

uint16_t wMultiplieEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions) {
    return wApplique(g_machine.wMultiplieEx, wTypeA, wTypeB, nOptions);
}

uint16_t wDiviseEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions) {
    return wApplique(g_machine.wDiviseEx, wTypeA, wTypeB, nOptions);
}

uint16_t wModuloEx(uint16_t wTypeA, uint16_t wTypeB, int nOptions) {
    return wApplique(g_machine.wModuloEx, wTypeA, wTypeB, nOptions);
}

}  // namespace vxjava
