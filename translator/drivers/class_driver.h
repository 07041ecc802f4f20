// Generates classes, structures and procedure collections, each as one file.
//
// An element that the project does not have is no failure. One that cannot be opened or saved is reported in the run's
// errors, and answers false.
#pragma once

#include <optional>

#include "hostapi/project.h"
#include "translator/generator.h"

namespace vxjava {

class CElementOuvert;
class CTypeGen;
struct CZKCommunClass;
struct UstMembre;
struct UstMethode;

class CGenereClasses {
public:
    explicit CGenereClasses(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    bool bGenereClasse(CTStringView sNom, EModeGeneration eMode);
    // The structures that the collection declares follow it.
    bool bGenereCollection(CTStringView sNom, EModeGeneration eMode);
    bool bGenereStructure(const CZKCommunClass& structure, EModeGeneration eMode);
    // Writes the structures of a window into the current text, as classes that precede the window's.
    void GenereStructuresFenetre(ETypeElement eType, CTStringView sNom);

private:
    // None when the collection cannot be opened; otherwise whether its file was written.
    std::optional<bool> bGenereFichierCollection(CTStringView sNom, EModeGeneration eMode);
    bool bTypeDisponible(std::uint16_t nCode);
    void SignaleTypeNonDisponible(CTStringView sType, int nLigne);
    void GenereCodesElement(const CElementOuvert& element, const CTypeGen& type);
    void GenereStructure(const CZKCommunClass& structure);
    void GenereStructureLocale(const CZKCommunClass& structure, CTStringView sProprietaire);
    void GenereDebutClasse(const CZKCommunClass& description, const CTypeGen& type);
    void VerifieHeritageMultiple(const CZKCommunClass& description);
    void GenereMembre(const UstMembre& membre);
    void GenereMethodes(const CElementOuvert& element, const CZKCommunClass& description, const CTypeGen& type);
    bool bVerifieMethode(CTStringView sClasse, const UstMethode& methode, const UstMethode* pHeritee);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava
