// The restricted values of a settings record (see support/trust/confirmations.h) and what one run sets aside of them.
//
// An exporter walks its restricted values once through CValeursDuRecord, in one order: to take their digest, to list
// them for a confirmation, to count those that a received record could not use, or to set those aside for the run.
// A value is "admitted" when it is its default, or stays in the project: a received record may use it as it is. One
// that is not is replaced in the run's settings only; a file to pack from outside is left out. The record is written
// with each of them as it is stored, unless the run changed it, so that nothing stored is lost.
#pragma once

#include <functional>
#include <vector>

#include "support/messages/message.h"
#include "support/trust/confirmations.h"

namespace vxjava {

// " - name : value", one a line, each after a line break: how a warning or a question lists values.
void AjouteLigneValeur(CTString& sListe, CTStringView sNom, CTStringView sValeur);

// What one run set aside, to name in the run's warning and to write in the record as it is stored.
class CValeursEcartees {
public:
    struct stEcart {
        CTString sNom;
        CTString sValeur;             // as it is shown: passwords masked
        std::function<void()> remet;  // puts the stored value back, unless the run changed it since
    };

    bool bVide() const { return m_tabEcarts.empty(); }
    const std::vector<stEcart>& Ecarts() const { return m_tabEcarts; }
    void Ajoute(stEcart ecart) { m_tabEcarts.push_back(std::move(ecart)); }
    void Oublie() { m_tabEcarts.clear(); }

    // Into the settings that are about to be written, which the exporter then gives back to the run.
    void RemetValeursStockees() const;

    // " - name : value", one a line, with the control characters of each value escaped.
    CTString sListe() const;

private:
    std::vector<stEcart> m_tabEcarts;
};

class CValeursDuRecord {
public:
    enum class EMode {
        Releve,  // only notes each value
        Ecarte,  // also sets aside those that are not admitted
    };

    // Relative paths start from the project folder, sAccueil.
    CValeursDuRecord(EMode eMode, CTStringView sSorte, CTStringView sAccueil, CValeursEcartees* pEcartees = nullptr)
        : m_eMode(eMode), m_Releve(sSorte), m_sAccueil(sAccueil), m_pEcartees(pEcartees) {}

    // Each value is named by one of the messages kValeur..., which gives it a key that its words do not change,
    // and says whether it names a place, which its digest then holds instead of its text.

    // A text: a tool, its options, a folder. sAffichee is how it is shown (relative to the project, passwords
    // masked); sRemplacement takes its place when it is set aside.
    void Texte(const CMessage& nom, CTString& sValeur, CTStringView sAffichee, bool bAdmise,
               CTString sRemplacement = {});

    // A value that the exporter replaces itself: ecarte() sets it aside, remet() puts the stored one back.
    void Autre(const CMessage& nom, CTStringView sAffichee, bool bAdmise, const std::function<void()>& ecarte,
               std::function<void()> remet);

    // Files to pack: those that are not admitted are left out for the run. A list that the run changed is kept
    // as the run left it.
    template <class Element>
    void Fichiers(const CMessage& nom, std::vector<Element>& tabFichiers,
                  const std::function<CTString(const Element&)>& sAffiche,
                  const std::function<bool(const Element&)>& bAdmis) {
        std::vector<Element> tabGardes;
        for (const Element& fichier : tabFichiers) {
            const bool bAdmise = bAdmis(fichier);
            Note(nom, sAffiche(fichier), bAdmise);
            if (bAdmise || m_eMode != EMode::Ecarte) {
                tabGardes.push_back(fichier);
            } else if (m_pEcartees) {
                m_pEcartees->Ajoute({nom(), sAffiche(fichier), {}});
            }
        }
        if (m_eMode != EMode::Ecarte || tabGardes.size() == tabFichiers.size()) return;
        std::vector<Element> tabStockes = std::exchange(tabFichiers, tabGardes);
        if (m_pEcartees) {
            m_pEcartees->Ajoute({{}, {}, [&tabFichiers, tabGardes, tabStockes] {
                                     if (tabFichiers == tabGardes) tabFichiers = tabStockes;
                                 }});
        }
    }

    bool bEcarte() const { return m_eMode == EMode::Ecarte; }
    const CValeursRestreintes& Releve() const { return m_Releve; }
    // Those that a received record may not use until it is confirmed, by their names and what they mean: a path's
    // real place.
    size_t nNonAdmises() const { return m_tabNonAdmises.size(); }
    const std::vector<std::pair<CTString, CTString>>& NonAdmises() const { return m_tabNonAdmises; }
    CTString sListeNonAdmises() const;

private:
    void Note(const CMessage& nom, CTStringView sAffichee, bool bAdmise);

    EMode m_eMode;
    CValeursRestreintes m_Releve;
    CTString m_sAccueil;
    CValeursEcartees* m_pEcartees;
    std::vector<std::pair<CTString, CTString>> m_tabNonAdmises;
};

}  // namespace vxjava
