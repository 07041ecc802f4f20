// Reads and writes the controls of the open windows, by name.
//
// A name is that of a control or a window variable, optionally led by its window's name and a
// point; a column is written "table.column". Entries and rows are numbered from 1. A read that
// fails answers 0 or the empty text.
#pragma once

#include <cstdint>

#include "hostapi/windows/runtime.h"

namespace vxjava {

// The name of a control of a given window, or of a column of a given table.
CTString sNomQualifie(CTStringView sConteneur, CTStringView sElement);

void EcritPropriete(CTStringView sElement, EProprieteElement ePropriete, CArgumentMoteur valeur);
void EcritProprieteInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete, CArgumentMoteur valeur);
CTString sLitProprieteTexte(CTStringView sElement, EProprieteElement ePropriete);
int nLitProprieteEntier(CTStringView sElement, EProprieteElement ePropriete);
int nLitProprieteEntierInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete);

void EcritValeurElement(CTStringView sElement, CTStringView sValeur);
void EcritValeurElementEntier(CTStringView sElement, int nValeur);
void EcritValeurElementInd(CTStringView sElement, int nIndice, CTStringView sValeur);
void EcritValeurElementIndEntier(CTStringView sElement, int nIndice, int nValeur);
CTString LitValeurElement(CTStringView sElement);
int nLitValeurElementEntier(CTStringView sElement);
CTString LitValeurElementInd(CTStringView sElement, int nIndice);
int nLitValeurElementIndEntier(CTStringView sElement, int nIndice);
void LitValeurElementAny(CTStringView sElement, CAny& valeur);

// The boxes of a check-box group, from the first.
void EcritOptions(CTStringView sElement, std::span<const bool> options);
void LitOptions(CTStringView sElement, std::span<bool> options);

void ActiveElement(CTStringView sElement);
void InactiveElement(CTStringView sElement);
void GriseElement(CTStringView sElement);
void ActiveOuGriseElement(CTStringView sElement, bool bActif);

void AfficheElement(CTStringView sElement, bool bVisible = true);
void MasqueElement(CTStringView sElement);
bool bElementVisible(CTStringView sElement);

void EcritCouleurFond(CTStringView sElement, std::uint32_t nCouleur);
void EcritCouleurFondInd(CTStringView sElement, int nIndice, std::uint32_t nCouleur);
std::uint32_t nLitCouleurFond(CTStringView sElement);
std::uint32_t nLitCouleurFondInd(CTStringView sElement, int nIndice);

bool bElementExiste(CTStringView sElement);
CTString LitNomElement(CTStringView sElement);
void DonneFocusElement(CTStringView sElement);
// Makes a control the current one of its window, without running its code.
void MetEnEvidenceElement(CTStringView sElement);

// Runs a piece of an element's own code.
void ExecuteTraitement(CTStringView sElement, ETraitement eTraitement);
// Runs a procedure of the window library.
CReponseMoteur ExecuteProcedure(CTStringView sProcedure, ArgumentsMoteur arguments = {});
CReponseMoteur ExecuteProcedure(CTStringView sProcedure, std::span<const CArgumentMoteur> arguments);

}  // namespace vxjava
