// The frame of a Java source file: its package line and its imports.
//
// The imports are known only once the class is written, so two marker lines keep their place. Those of the framework
// go above the first marker, and those found in native Java code between the two.
#pragma once

#include "javagen/writer.h"
#include "translator/hooks.h"

namespace vxjava {

class CFichierJava final : public CCibleFichiers, CEcrivainJava {
public:
    using CEcrivainJava::CEcrivainJava;

    void DebuteFichier(EGenreElement eGenre) override;
    void NoteClasseUtilisee(EClasseUtilisee eClasse) override;
    bool bPrendLigneNative(CTStringView sLigne) override;
    void ResoutImports() override;
    bool bSauveFichier(CTStringView sNomClasse) override;
    void SauveFichierSansAttendre(CTStringView sNomClasse, std::function<void()> SiPerdu) override;

private:
    void NoteClasseDeBase(EGenreElement eGenre);

    CTString m_sTampon;              // memory for the text of the file after next
    std::size_t m_nLongueurMax = 0;  // of the files written so far
};

}  // namespace vxjava
