#include "ui/jdk/compiler_panel.h"

#include "export/java_exporter.h"
#include "hostapi/windows/controls.h"
#include "ui/jdk/compiler_window.h"
#include "ui/jdk/tool_panel.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

constexpr CTStringView kComboCompilateur = u"ComboCompilateur";

}  // namespace

void AfficheChoixCompilateur(CExportJavaBase& exporteur) {
    EcritValeurElementEntier(kComboCompilateur,
                             exporteur.Jdk().bOutilsNonRenseignes() ? kOutilParDefaut : kOutilPersonnalise);
}

void OnOuvreOptionsCompilation(CExportJavaBase& exporteur, HFenetre hParent) {
    CFenOptionCompilJava(exporteur, hParent).LanceAssistantFenetre();
}

void OnFermeCompilateurAvance(CExportJavaBase& exporteur) {
    // Also after the compiler's window, which the combo's custom choice opens.
    exporteur.NoteChoixDuControle(kComboCompilateur);
    if (nLitValeurElementEntier(kComboCompilateur) == kOutilParDefaut) {
        COutilsJdk& jdk = exporteur.Jdk();
        // Without any JDK this is refused; Finish will say so.
        if (!jdk.Compilateur().bSet({})) OublieRefus(exporteur);
        jdk.SetOptionsCompilation({});
        jdk.SetNiveauJava({});
    }
    AfficheChoixCompilateur(exporteur);
}

}  // namespace vxjava
