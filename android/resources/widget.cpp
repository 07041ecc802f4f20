#include "android/resources/widget.h"

#include "android/manifest/xml.h"
#include "android/resources/messages.h"
#include "android/resources/references.h"
#include "export/generated/table.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/xml.h"
#include "javagen/controls/control_record.h"
#include "javagen/controls/layout_attributes.h"
#include "javagen/files/android_resources.h"
#include "javagen/windows/resource_ids.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

// The framework shows one of the three children at a time: the window, an error, or the progress indicator.
constexpr CTStringView kModeleLayout =
    uR"(<?xml version="1.0" encoding="utf-8"?>
<FrameLayout xmlns:android="{0}" android:id="{1}"
    android:layout_width="fill_parent" android:layout_height="fill_parent" android:layout_margin="@dimen/widget_margin">
  <RelativeLayout android:id="{2}"
      android:layout_width="fill_parent" android:layout_height="fill_parent" android:visibility="gone"/>
  <TextView android:id="{3}"
      android:textStyle="normal" android:typeface="normal" android:gravity="center" android:visibility="gone"
      android:background="@drawable/widget_background_shape" android:textColor="#ffff0000"
      android:layout_height="fill_parent" android:layout_width="fill_parent"
      android:layout_x="0dp" android:layout_y="0dp"/>
  <FrameLayout android:id="{4}"
      android:visibility="visible" android:background="@drawable/widget_background_shape"
      android:layout_height="fill_parent" android:layout_width="fill_parent">
    <ProgressBar android:layout_gravity="center" android:indeterminate="true"
        android:layout_height="wrap_content" android:layout_width="wrap_content"/>
  </FrameLayout>
</FrameLayout>)";

constexpr CTStringView kModeleDescription =
    uR"(<?xml version="1.0" encoding="utf-8"?>
<appwidget-provider xmlns:android="{0}"/>)";

struct stVue {
    EGenreChamp eGenre;
    CTStringView sElement;
    bool bAvecTexte;
};

constexpr stVue kVues[] = {
    {EGenreChamp::Libelle, u"TextView", true},
    {EGenreChamp::Bouton, u"Button", true},
    {EGenreChamp::Image, u"ImageView", false},
};

std::unique_ptr<IDocumentXML> pAnalyse(CTStringView sTexte) {
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    return pService ? pService->pAnalyse(sVersUtf8(sTexte)) : nullptr;
}

CTString sNomFichier(CTStringView sPrefixe, CTStringView sNomFenetre) {
    return Concatene(sPrefixe,
                     CFormatNameGen::FormateNomClasse(sNomFenetre, EGenreElement::Fenetre, EPlateformeNoms::Android),
                     u".xml");
}

}  // namespace

CTString CExportXMLWidget::sGetNomFichierLayout(CTStringView sNomFenetre) {
    return sNomFichier(u"Layout", sNomFenetre);
}

CTString CExportXMLWidget::sGetNomFichierDescription(CTStringView sNomFenetre) {
    return sNomFichier(u"Desc", sNomFenetre);
}

std::optional<std::string> CExportXMLWidget::GenereLayout() {
    // One after the other, since an identifier takes its number when it is first asked for.
    const CTString sRacine = sIdentifiant(m_sNom, u"layout");
    const CTString sErreur = sIdentifiant(m_sNom, u"libErreur");
    const CTString sJauge = sIdentifiant(m_sNom, u"jauge");
    const CTString sContenu = sIdentifiant(m_sNom, u"fenLayout");
    const auto pDocument = pAnalyse(Formate(kModeleLayout, kEspaceNomsAndroid, sRacine, sContenu, sErreur, sJauge));
    if (!pDocument) return std::nullopt;

    const auto pContenu = std::move(pDocument->pGetRacine()->Fils().front());
    GenereAttributsXMLChamp(m_Fenetre, *pContenu, ListeProprietes(m_Fenetre.Genre()));
    AjouteChamps(*pContenu);
    return pDocument->sEnregistre();
}

void CExportXMLWidget::AjouteChamps(IElementXML& contenu) {
    const IFenetreHote& hote = m_Fenetre.Fenetre();
    for (const TIdChamp nId : hote.tabFils(kIdFenetre)) {
        const CGenereChampJava champ(m_Fenetre.Contexte(), hote, nId, hote.GetGenre(nId));
        const auto sNom = champ.sGetNomChamp();
        const auto* pVue = std::ranges::find(kVues, champ.eGenre(), &stVue::eGenre);
        if (!champ.bEstGere() || !sNom || pVue == std::end(kVues)) continue;

        const auto pElement = contenu.pAjouteFils(pVue->sElement);
        if (pVue->bAvecTexte) pElement->bFixeAttribut(u"android:typeface", u"normal");
        pElement->bFixeAttribut(u"android:id", sIdentifiant(Concatene(m_sNom, u'.', *sNom)));
        GenereAttributsXMLChamp(champ, *pElement, ListeProprietes(champ.Genre()));
    }
}

std::optional<std::string> CExportXMLWidget::GenereDescription(CTStringView sRefLayout) {
    const auto pDocument = pAnalyse(Formate(kModeleDescription, kEspaceNomsAndroid));
    if (!pDocument) return std::nullopt;
    const auto pRacine = pDocument->pGetRacine();
    GenereAttributsXMLChamp(m_Fenetre, *pRacine, ListeProprietesWidget());
    pRacine->bFixeAttribut(u"android:initialLayout", sRefLayout);
    return pDocument->sEnregistre();
}

CTString CExportXMLWidget::sEnregistre(CTableFichiersGeneres& table, CErreursExport& erreurs) {
    const auto bAjoute = [&](std::optional<std::string> octets, CTStringView sCle, int nType) {
        const stPlacement placement{nType, kDependanceEmbarquee, CTString(sGetRepertoireRessource(nType))};
        return (octets && table.bAjouteDependanceMemoire(std::move(*octets), sCle, placement)) ||
               erreurs.bEchec(msg::kRessourceXMLImpossible, CValeurAffichee::Texte(sCle));
    };
    const CTString sLayout = sGetNomFichierLayout(m_sNom);
    if (!bAjoute(GenereLayout(), sLayout, kRessourceLayout)) return {};
    // The layout is in the table now, so that both of its references exist.
    const std::optional<CTString> sRefXML = CalculeRefRessourceXML(table, sLayout);
    const std::optional<CTString> sRefJava = CalculeRefRessourceJava(table, sLayout);
    if (!sRefXML || !sRefJava) return {};
    bAjoute(GenereDescription(*sRefXML), sGetNomFichierDescription(m_sNom), kRessourceXML);
    return *sRefJava;
}

CTString CExportXMLWidget::sIdentifiant(CTStringView sPrefixe, std::optional<CTStringView> sNom) {
    return u"@+id/" + m_Identifiants.sGetIDRessource(sPrefixe, sNom);
}

}  // namespace vxjava
