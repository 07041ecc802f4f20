#include "ui/jdk/compiler_window.h"

#include <algorithm>

#include "export/java_exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/lists.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr CTStringView kCompilateurs = u"COMBO_ListeCompilateur";
constexpr CTStringView kMode = u"SEL_Personnalise";
constexpr CTStringView kNiveau = u"COMBO_JvmCompatible";
constexpr CTStringView kOptions = u"SAI_OptionCompilation";

constexpr int kParNiveau = 1;
constexpr int kParOptions = 2;

bool bParNiveau() {
    return nLitValeurElementEntier(kMode) == kParNiveau;
}

void OnModifSelPerso() {
    const bool bNiveau = bParNiveau();
    ActiveOuGriseElement(kNiveau, bNiveau);
    ActiveOuGriseElement(u"LIB_JvmCompatible", bNiveau);
    ActiveOuGriseElement(kOptions, !bNiveau);
    ActiveOuGriseElement(u"LIB_OptionCompilation", !bNiveau);
    ActiveOuGriseElement(u"BTN_Reinitialiser", !bNiveau);
}

}  // namespace

CFenOptionCompilJava::CFenOptionCompilJava(CExportJavaBase& exporteur, HFenetre hParent)
    : CVXDialogPilot(u"OptionCompilJAVA", hParent), m_Export(exporteur) {
    AjouteEvenements({
        {u"InitOptionsDefaut", [this] { OnOptionsParDefaut(); }},
        {u"ModifSelPerso", OnModifSelPerso},
        {u"ModifJVMCompatible", [this] { OnModifJVMCompatible(); }},
    });
}

void CFenOptionCompilJava::OnInit() {
    CVXDialogPilot::OnInit();
    for (const CTStringView sNiveau : COutilsJdk::kNiveauxJava) AjouteEntreeListe(kNiveau, sNiveau);
    RemplitCompilateurs();

    const COutilsJdk& jdk = m_Export.Jdk();
    const bool bOptions = !m_Export.ParametresJava().sOptionsCompilation.empty();
    EcritValeurElementEntier(kMode, bOptions ? kParOptions : kParNiveau);
    EcritValeurElement(kOptions, jdk.pszGetOptionsCompilation());
    const CTString sNiveau = bOptions ? CTString(COutilsJdk::kNiveauJavaParDefaut) : jdk.pszGetNiveauJava();
    SelectionneEntreeListe(kNiveau, std::max(1, nChercheEntreeListe(kNiveau, sNiveau)));
    OnModifSelPerso();
}

void CFenOptionCompilJava::RemplitCompilateurs() {
    const CChoixOutil compilateur = m_Export.Jdk().Compilateur();
    AjouteEntreeListe(kCompilateurs, compilateur.sListe());
    const CTString sChemin = compilateur.sChemin();
    if (sChemin.empty()) return;
    if (nChercheEntreeListe(kCompilateurs, sChemin) <= 0) AjouteEntreeListe(kCompilateurs, sChemin);
    SelectionneEntreeListe(kCompilateurs, nChercheEntreeListe(kCompilateurs, sChemin));
}

void CFenOptionCompilJava::OnModifJVMCompatible() {
    const CTString sNiveau = sChoixOuDefaut(LitTexteSelection(kNiveau), COutilsJdk::kNiveauJavaParDefaut);
    EcritValeurElement(kOptions, m_Export.Jdk().ConstruitOptionsCompilation(sNiveau));
}

void CFenOptionCompilJava::OnOptionsParDefaut() {
    EcritValeurElement(kOptions, m_Export.Jdk().pszGetOptionsCompilationParDefaut());
}

// What the window shows is what it stores.
void CFenOptionCompilJava::OnOK() {
    for (const CTStringView sControle : {kCompilateurs, kMode, kNiveau, kOptions})
        m_Export.NoteChoixDuControle(sControle);
    COutilsJdk& jdk = m_Export.Jdk();
    if (!jdk.Compilateur().bSet(LitTexteSelection(kCompilateurs))) return AfficheRefus(m_Export);

    if (bParNiveau()) jdk.SetNiveauJava(LitTexteSelection(kNiveau));
    // An option line left from before would win over the level, even an unchanged one.
    jdk.SetOptionsCompilation(bParNiveau() ? CTString() : LitValeurElement(kOptions));
    CVXDialogPilot::OnOK();
}

}  // namespace vxjava
