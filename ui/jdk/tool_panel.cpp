#include "ui/jdk/tool_panel.h"

#include <algorithm>

#include "export/desktop/desktop_exporter.h"
#include "hostapi/windows/controls.h"

namespace vxjava {

CPanneauOutil::CPanneauOutil(CExportGen& exporteur, stElements elements, std::function<CChoixOutil()> outil,
                             std::vector<stOption> tabOptions)
    : m_Export(exporteur), m_Elements(elements), m_Outil(std::move(outil)), m_tabOptions(std::move(tabOptions)) {}

void CPanneauOutil::NoteChoix() const {
    m_Export.NoteChoixDuControle(m_Elements.sCombo);
}

bool CPanneauOutil::bModifieParLUtilisateur() const {
    return LitValeurElement(m_Elements.sSelectionne) != m_sOutilAffiche ||
           std::ranges::any_of(m_tabOptions, [&](const stOption& option) {
               const auto it = m_Proposes.find(option.sVariable);
               return it != m_Proposes.end() && it->second != LitValeurElement(option.sVariable);
           });
}

void CPanneauOutil::Initialise() {
    const CChoixOutil outil = m_Outil();
    if (!m_Elements.sListe.empty()) EcritValeurElement(m_Elements.sListe, outil.sListe());
    EcritValeurElement(m_Elements.sDefaut, outil.Trouves().empty() ? CTString() : outil.Trouves().front());
    m_sOutilAffiche = outil.sChemin();
    EcritValeurElement(m_Elements.sSelectionne, m_sOutilAffiche);
    m_Proposes.clear();
    ActualiseOptions();
}

void CPanneauOutil::ActualiseOptions() {
    for (const stOption& option : m_tabOptions) {
        EcritValeurElement(option.sVariableDefaut, option.ParDefaut());
        Propose(option.sVariable, option.Valeur());
    }
}

void CPanneauOutil::ActualiseChoix() {
    bool bParDefaut = bToutParDefaut();
    if (nLitValeurElementEntier(m_Elements.sCombo) == kOutilPersonnalise) {
        ActualiseOptions();
        bParDefaut = bAfficheParDefaut();
    }
    EcritValeurElementEntier(m_Elements.sCombo, bParDefaut ? kOutilParDefaut : kOutilPersonnalise);
}

bool CPanneauOutil::bAfficheParDefaut(EOutil eOutil) const {
    const CTString sOutil = LitValeurElement(m_Elements.sSelectionne);
    const CTString sOutilParDefaut = m_Outil().sParDefaut();
    const bool bOutilParDefaut =
        eOutil == EOutil::SansCasse ? bEgalSansCasse(sOutil, sOutilParDefaut) : sOutil == sOutilParDefaut;
    return bOutilParDefaut && std::ranges::all_of(m_tabOptions, [](const stOption& option) {
               return LitValeurElement(option.sVariable) == option.ParDefaut();
           });
}

void CPanneauOutil::Propose(CTStringView sElement, CTStringView sValeur) {
    const auto it = m_Proposes.find(sElement);
    if (it != m_Proposes.end() && it->second != LitValeurElement(sElement)) return;
    EcritValeurElement(sElement, sValeur);
    m_Proposes[sElement] = sValeur;
}

bool CPanneauOutil::bToutParDefaut() const {
    return m_Outil().sChemin() == m_Outil().sParDefaut() &&
           std::ranges::all_of(m_tabOptions,
                               [](const stOption& option) { return option.Valeur() == option.ParDefaut(); });
}

bool CPanneauOutil::bEnregistre() {
    return bEnregistre(nLitValeurElementEntier(m_Elements.sCombo) != kOutilParDefaut);
}

bool CPanneauOutil::bEnregistre(bool bPersonnalise) {
    const auto sChoix = [&](CTStringView sVariable) {
        return bPersonnalise ? LitValeurElement(sVariable) : CTString();
    };
    if (bModifieParLUtilisateur()) NoteChoix();
    // A default that the user left alone must not be stored as it was before the other settings changed.
    ActualiseOptions();
    if (!m_Outil().bSet(sChoix(m_Elements.sSelectionne))) return false;
    for (const stOption& option : m_tabOptions) {
        if (const CTString sTexte = sChoix(option.sVariable); sTexte != option.Valeur()) option.Fixe(sTexte);
    }
    Initialise();
    return true;
}

CPanneauOutil PanneauArchiveur(CExportJavaDesktop& exporteur) {
    COptionsBureau& bureau = exporteur.Bureau();
    return {exporteur,
            {u"ComboCreationArchive", u"gsListeArchiveur", u"gsArchiveurDefaut", u"gsArchiveurSelectionne"},
            [&] { return bureau.OutilArchive(); },
            {{u"gsOptionCreationArchiveDefaut", u"gsOptionCreationArchive",
              [&] { return bureau.pszGetOptionsArchiveParDefaut(); }, [&] { return bureau.pszGetOptionsArchive(); },
              [&](CTStringView sOptions) { bureau.SetOptionsArchive(sOptions); }},
             {u"gsManifesteDefaut", u"gsManifeste", [&] { return bureau.ConstruitManifeste(); },
              [&] { return bureau.GetManifeste(); }, [&](CTStringView sTexte) { bureau.SetManifeste(sTexte); }}}};
}

CPanneauOutil PanneauExtracteur(CExportJavaBase& exporteur) {
    COutilsJdk& jdk = exporteur.Jdk();
    return {exporteur,
            {u"ComboExtractionArchive", {}, u"gsExtracteurDefaut", u"gsExtracteurSelectionne"},
            [&] { return jdk.OutilExtraction(); },
            {{u"gsOptionExtractionArchiveDefaut", u"gsOptionExtractionArchive",
              [] { return CTString(COutilsJdk::kOptionsExtractionParDefaut); },
              [&] { return jdk.pszGetOptionsExtraction(); },
              [&](CTStringView sOptions) { jdk.SetOptionsExtraction(sOptions); }}}};
}

CPanneauOutil PanneauGenerateurCle(CExportJavaBase& exporteur, bool bModele) {
    CSignature& signature = exporteur.Signature();
    return {
        exporteur,
        {u"ComboFichierSignature", u"gsListeGenerateurCle", u"gsGenerateurCleDefaut", u"gsGenerateurCleSelectionne"},
        [&] { return exporteur.Jdk().OutilCle(); },
        {{u"gsOptionGenerateurCleDefaut", u"gsOptionGenerateurCle",
          [&, bModele] { return signature.ConstruitCommandeGenKey(bModele); },
          [&, bModele] { return signature.SubstitueParametresCle(bModele); },
          [&, bModele](CTStringView sOptions) { signature.bSetCommandeCle(sOptions, bModele); }}}};
}

CPanneauOutil PanneauSigneur(CExportJavaBase& exporteur) {
    CSignature& signature = exporteur.Signature();
    return {
        exporteur,
        {u"ComboSignature", u"gsListeSigneur", u"gsSigneurDefaut", u"gsSigneurSelectionne"},
        [&] { return exporteur.Jdk().OutilSignature(); },
        {{u"gsOptionSigneurDefaut", u"gsOptionSignature", [&] { return signature.pszGetOptionsSignatureParDefaut(); },
          [&] { return signature.pszGetOptionsSignature(); },
          [&](CTStringView sOptions) { signature.bSetOptionsSignature(sOptions); }}}};
}

}  // namespace vxjava
