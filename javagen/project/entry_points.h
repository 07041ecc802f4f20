// Where the generated program starts: a main method on the desktop; on Android a launcher activity and, when the
// application starts with the device, a boot receiver.
#pragma once

#include "javagen/writer.h"

namespace vxjava {

class CPointsEntree : CEcrivainJava {
public:
    // sPremiereFenetre is empty for a program that opens no window.
    CPointsEntree(CGenereCodeSourceJava& gen, CTString sPremiereFenetre)
        : CEcrivainJava(gen), m_sPremiereFenetre(std::move(sPremiereFenetre)) {}

    // Also notes the first window's size and orientation for the exporter.
    void Genere() const;

private:
    void GenereMain() const;
    void GenereLanceurAndroid() const;
    void GenereRecepteurBoot() const;
    void GenereInitialisation(CTStringView sArguments) const;
    void GenereLancerProjet() const;
    void MesurePremiereFenetre() const;

    CTString m_sPremiereFenetre;
};

}  // namespace vxjava
