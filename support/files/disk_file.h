// A stream over a file, closed with the object. To read or replace a whole file, prefer
// file_operations.h.
#pragma once

#include "platform/file.h"
#include "support/files/project_root.h"
#include "support/files/stream.h"

namespace vxjava {

class CMessage;

class CDiskFile : public IXStream {
public:
    // Only a regular file is read: anything else is refused, without waiting for it. Writing to a read-only file is
    // refused.
    bool bOuvre(const stLieu& lieu, EAcces eAcces = EAcces::Lecture,
                EDisposition eDisposition = EDisposition::OuvreExistant, bool* pbCree = nullptr);
    bool bRouvre(EAcces eAcces, EDisposition eDisposition);
    void Ferme();
    bool bEstOuvert() const { return m_fichier.bEstOuvert(); }
    EAcces eAcces() const { return m_eAcces; }

    const CTString& sNomComplet() const { return m_sNomComplet; }
    std::optional<CTString> CheminReel() const;  // with links resolved
    std::optional<stEtatFichier> Etat() const;   // of what is open
    // The name that messages give the file until it is closed.
    void FixeNom(CTStringView sNom) { m_sNomAffiche = sNom; }

    bool bEcrit(std::string_view sOctets) override;
    // What the last write wrote, all of it or what it wrote before it failed.
    std::size_t nDerniersEcrits() const { return m_nDerniersEcrits; }
    bool bLitAuPlus(std::string& sOctets, std::size_t nOctets) override;
    bool bLit(std::string& sOctets, std::size_t nOctets) override;
    // The whole file, from its start, if it holds no more than its kind allows.
    bool bLitTout(EGenreFichier eGenre, std::string& sOctets);
    bool bPositionne(std::int64_t nDistance, EOrigine eOrigine = EOrigine::Debut) override;
    std::uint64_t nPosition() const override { return m_nPosition; }
    std::optional<std::uint64_t> nTaille() override;

    bool bVideCaches();
    // Cuts or grows the file, and moves to its new end.
    bool bFixeTaille(std::int64_t nTaille, EOrigine eOrigine = EOrigine::Debut);

    // Advisory locks. A range that someone else holds fails at once; the whole file is waited for.
    bool bBloquePlage(std::uint64_t nDebut, std::uint64_t nOctets);
    bool bDebloquePlage(std::uint64_t nDebut, std::uint64_t nOctets);
    bool bVerrouille(EVerrou eVerrou);

    // Copy a range to a new file, which a failure deletes; and from a file to the end of this one.
    bool bExtraitVersFichier(CTStringView sChemin, std::uint64_t nDebut, std::uint64_t nOctets = UINT64_MAX);
    bool bAjouteDepuisFichier(CTStringView sChemin, std::uint64_t nDebut = 0, std::uint64_t nOctets = UINT64_MAX);

private:
    const CTString& sNomAffiche() const { return m_sNomAffiche.empty() ? m_sNomComplet : m_sNomAffiche; }
    template <typename... Inserts>
    bool bVerifie(int nCodeSysteme, const CMessage& message, const Inserts&... inserts);
    void AjouteDebugPoignee(bool bEcriture);
    bool bLitOctets(std::string& sOctets, std::size_t nOctets, bool bExact);

    CFichierSysteme m_fichier;
    CTString m_sNomComplet;
    CTString m_sNomAffiche;
    const CRacineProjet* m_pRacine = nullptr;  // below which the file is, if below any
    EAcces m_eAcces = EAcces::Lecture;
    std::uint64_t m_nPosition = 0;
    std::size_t m_nDerniersEcrits = 0;
};

}  // namespace vxjava
