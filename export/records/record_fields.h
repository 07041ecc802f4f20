// Fields that the settings records of both platforms have in common.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CErreursExport;
class CVXBuffer;
struct stIdentite;
struct stParametresJava;
struct stRepertoires;
struct stSortie;
struct stVersion;

void EcritListeChaines(CVXBuffer& flux, const CTStringArray& tabTextes);
// Appends the texts that are not empty.
void LitListeChaines(CVXBuffer& flux, CTStringArray& tabTextes);
// Passes a list of pairs, each a text and a number.
void SauteListeChaineEntier(CVXBuffer& flux);
// An empty text leaves the target as it was.
void LitChaineNonVide(CVXBuffer& flux, CTString& sCible);

// The output, the company, the description, the copyright, the version's text and its flag.
void EcritIdentite(CVXBuffer& flux, const stSortie& sortie, const stIdentite& identite);

// The mode, the four numbers and the suffix.
void EcritNumerosVersion(CVXBuffer& flux, const stVersion& version);
void LitNumerosVersion(CVXBuffer& flux, stVersion& version);

// The stored form of a password, which only the same user can read back. One that cannot be protected is
// not stored at all, and one that cannot be read back is empty: both add a warning.
CTString sMotDePasseStocke(CTStringView sMotDePasse, CErreursExport& erreurs);
// The stored form of a tool's options: protected as a whole when they spell out a password.
CTString sOptionsStockees(CTStringView sOptions, CErreursExport& erreurs);
// The reverse of both. A text that an earlier version stored in the clear is answered as it is. One that this user
// cannot unseal is empty, and leaves its stored form in sIllisible.
CTString sTexteEnClair(CTStringView sStocke, CTString& sIllisible);

// The key tool and its options, the store and its password, the key and its password, the signer and its options.
// What another user sealed is kept in java.Illisibles, and written back as it was.
void EcritSignature(CVXBuffer& flux, const stParametresJava& java, const stRepertoires& repertoires,
                    CErreursExport& erreurs);
void LitSignature(CVXBuffer& flux, stParametresJava& java, const stRepertoires& repertoires);

// Compiler options from before sources were UTF-16 and the level 1.5.
CTString sConvertitAnciennesOptions(CTStringView sOptions, CTStringView sArchiveFramework);

}  // namespace vxjava
