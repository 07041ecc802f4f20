// The class that starts the project inside a web page, and lets the page read and write its simple global variables.
#pragma once

#include "hostapi/project.h"
#include "javagen/writer.h"

namespace vxjava {

class CClasseApplet : CEcrivainJava {
public:
    using CEcrivainJava::CEcrivainJava;

    bool bGenere() const;

private:
    void GenereImports() const;
    void GenereAccesseurs(const CInfoVariable& variable) const;
    void GenereInit() const;
    void GenereArret(CTStringView sMethode, CTStringView sMethodeFenetre) const;
    void OuvreSurcharge(CTStringView sMethode) const;

    const CTString m_sPremiereFenetre = m_Gen.Export().Projet().sGetPremiereFenetre();
};

}  // namespace vxjava
