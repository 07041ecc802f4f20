// The files that ship with the generated code: a copy of a file on disk, content held in memory, or a
// group of variants of one file. The exporter owns them and writes them out before the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

// One variant to produce from an image. The initial values ask for the image as it is.
struct UstParametresDependance {
    std::array<std::int32_t, 4> tabMarges{};  // of a nine-part image: left, top, right, bottom
    std::int32_t nModeDecoupe = 0;
    std::uint8_t nNbImages = 1;  // animation frames
    std::uint8_t nNbEtats = 1;
    bool bImageSysteme = false;
    std::int32_t nGenre = -1;

    // Where the image comes from does not make another variant.
    bool operator==(const UstParametresDependance& autre) const {
        return tabMarges == autre.tabMarges && nModeDecoupe == autre.nModeDecoupe && nNbImages == autre.nNbImages &&
               nNbEtats == autre.nNbEtats && nGenre == autre.nGenre;
    }
};

// Where and how an entry lands.
struct stPlacement {
    int nTypeRessource = 0;  // 0 for none; the other kinds are Android's
    std::uint32_t nDrapeaux = 0;
    CTString sSousRepertoire{};  // below the resources folder
    CTString sComplement{};      // only stored
};

class CDependanceBase {
public:
    enum class EType { Fichier, Memoire, Multiple };

    virtual ~CDependanceBase() = default;
    virtual EType nGetType() const = 0;

    // The entry's key: the path of a copied file, else the name under which it was registered.
    const CTString& pszGetSource() const { return m_sSource; }
    const CTString& sNomCible() const { return m_sNomCible; }
    const stPlacement& Placement() const { return m_Placement; }
    const std::vector<UstParametresDependance>& Parametres() const { return m_tabParametres; }

    virtual void SetTypeRessource(int nType) { m_Placement.nTypeRessource = nType; }
    void AjouteDrapeaux(std::uint32_t nDrapeaux) { m_Placement.nDrapeaux |= nDrapeaux; }
    void AjouteParametre(const UstParametresDependance& parametres) {
        if (std::ranges::find(m_tabParametres, parametres) == m_tabParametres.end())
            m_tabParametres.push_back(parametres);
    }

protected:
    CDependanceBase(CTString sSource, CTString sNomCible, stPlacement placement)
        : m_sSource(std::move(sSource)), m_sNomCible(std::move(sNomCible)), m_Placement(std::move(placement)) {}

private:
    CTString m_sSource;
    CTString m_sNomCible;
    stPlacement m_Placement;
    std::vector<UstParametresDependance> m_tabParametres;
};

class CDependanceFichier final : public CDependanceBase {
public:
    CDependanceFichier(CTString sSource, CTString sNomCible, stPlacement placement)
        : CDependanceBase(std::move(sSource), std::move(sNomCible), std::move(placement)) {}
    EType nGetType() const override { return EType::Fichier; }
};

class CDependanceMemoire final : public CDependanceBase {
public:
    CDependanceMemoire(CTString sSource, CTString sNomCible, stPlacement placement, std::string octets)
        : CDependanceBase(std::move(sSource), std::move(sNomCible), std::move(placement)),
          m_Octets(std::move(octets)) {}
    EType nGetType() const override { return EType::Memoire; }
    const std::string& Octets() const { return m_Octets; }

private:
    std::string m_Octets;
};

// Its children take its target name, kind and flags, each in a sub-folder of its own.
class CDependanceMultiple final : public CDependanceBase {
public:
    CDependanceMultiple(CTString sSource, CTString sNomCible, stPlacement placement)
        : CDependanceBase(std::move(sSource), std::move(sNomCible), std::move(placement)) {}
    EType nGetType() const override { return EType::Multiple; }
    const std::vector<std::unique_ptr<CDependanceBase>>& Enfants() const { return m_tabEnfants; }

    void SetTypeRessource(int nType) override {
        CDependanceBase::SetTypeRessource(nType);
        for (const auto& pEnfant : m_tabEnfants) pEnfant->SetTypeRessource(nType);
    }
    void AjouteMemoire(std::string octets, CTStringView sSousRepertoire) {
        m_tabEnfants.push_back(std::make_unique<CDependanceMemoire>(pszGetSource(), sNomCible(), Sous(sSousRepertoire),
                                                                    std::move(octets)));
    }
    void AjouteFichier(CTStringView sSource, CTStringView sSousRepertoire) {
        m_tabEnfants.push_back(
            std::make_unique<CDependanceFichier>(CTString(sSource), sNomCible(), Sous(sSousRepertoire)));
    }

private:
    stPlacement Sous(CTStringView sSousRepertoire) const {
        return {Placement().nTypeRessource, Placement().nDrapeaux, CTString(sSousRepertoire)};
    }

    std::vector<std::unique_ptr<CDependanceBase>> m_tabEnfants;
};

}  // namespace vxjava
