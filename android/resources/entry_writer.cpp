/*
 * Writes one registered entry into the resource folder, as it is, as re-saved XML, or cut into
 * drawables. bEcritDependance chooses the way from the resource type and the variants; groups come
 * back to it through bEcritTelQuel, once per child. For cut images, bGenereDrawables loads the
 * source, asks PlanifieDrawable for a plan per variant, and bExecutePlan writes the pictures and
 * then the documents. Failures travel up as false.
 */
#include "android/resources/entry_writer.h"

#include "android/manifest/xml.h"
#include "android/resources/messages.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "export/run/file_operations.h"
#include "export/run/images.h"
#include "hostapi/application.h"
#include "javagen/files/android_resources.h"
#include "javagen/styles/image_variant.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/shown_value.h"

namespace vxjava {
namespace {

bool bEstImageEntiere(const UstParametresDependance& variante) {
    // An empty name for an empty source means that the variant adds nothing to the name, so it
    // stands for the file itself.
    return CalculeNomDrawable({}, variante).empty();
}

// A nine-patch has a border of one pixel. Its top and left sides mark what stretches; the other two, where content
// goes.
std::unique_ptr<IImageHote> pImage9Patch(const IImageHote& image, stZoneImage zone, stMarges marges) {
    constexpr stPixel kNoir{0, 0, 0, 255};
    // The extra pixel on each side makes the picture two pixels wider and taller than the zone, so
    // the content starts at 1, 1. For a zone 100 wide with side margins of 42, the top mark starts
    // at 43 and is 16 long.
    auto pMorceau = image.pExtrait(zone, 1);
    if (!pMorceau) return nullptr;
    pMorceau->Remplit({1 + marges.nGauche, 0, zone.nLargeur - marges.nGauche - marges.nDroite, 1}, kNoir);
    pMorceau->Remplit({0, 1 + marges.nHaut, 1, zone.nHauteur - marges.nHaut - marges.nBas}, kNoir);
    // The bottom and right marks span the whole zone, so content may cover all of it. The corners
    // are left unmarked.
    pMorceau->Remplit({1, zone.nHauteur + 1, zone.nLargeur, 1}, kNoir);
    pMorceau->Remplit({zone.nLargeur + 1, 1, 1, zone.nHauteur}, kNoir);
    return pMorceau;
}

void FixeAttributs(IElementXML& element, const stPlanDrawable::TAttributs& tabAttributs) {
    for (const auto& [sNom, sValeur] : tabAttributs) element.bFixeAttribut(sNom, sValeur);
}

}  // namespace

bool CEcrivainRessources::bEcritDependance(const CDependanceBase& entree) {
    const bool bFichier = entree.nGetType() == CDependanceBase::EType::Fichier;
    // Whatever folder it goes to: a picture is known by its content, and aapt decodes every one of a drawable folder.
    if (bFichier && !bVerifieImageDecodable(m_Fichiers.Lieu(entree.pszGetSource()), m_Erreurs)) return false;
    if (entree.Placement().nTypeRessource == kRessourceSansType) {
        return bFichier && entree.sNomCible().ends_with(u".xdd") ? bEcritAnalyse(entree) : bEcritTelQuel(entree);
    }
    const auto& tabVariantes = entree.Parametres();
    // This also holds for an entry without variants, which is thus written as it is.
    if (std::ranges::all_of(tabVariantes, bEstImageEntiere)) return bEcritTelQuel(entree);

    // The file is kept beside its pieces if some variant wants it whole, or if all the bits of
    // kDependanceParNom are set; comparing with the mask, not with zero, is what demands all of
    // them.
    const bool bEntiereAussi = std::ranges::any_of(tabVariantes, bEstImageEntiere) ||
                               (entree.Placement().nDrapeaux & kDependanceParNom) == kDependanceParNom;
    // Only a file is cut; other kinds of entry skip that step. If cutting fails, the whole file is
    // not written either.
    return (!bFichier || bGenereDrawables(entree)) && (!bEntiereAussi || bEcritTelQuel(entree));
}

bool CEcrivainRessources::bEcritTelQuel(const CDependanceBase& entree) {
    if (const auto* pGroupe = dynamic_cast<const CDependanceMultiple*>(&entree)) {
        // Each child is checked and dispatched by its own type and variants, and the first failure
        // stops the group.
        return std::ranges::all_of(pGroupe->Enfants(), [&](const auto& pEnfant) { return bEcritDependance(*pEnfant); });
    }
    return m_Fichiers.bEcritEntree(entree, sCible(entree, entree.sNomCible()));
}

// The framework reads the description of the database as UTF-8, whatever the IDE wrote it in.
bool CEcrivainRessources::bEcritAnalyse(const CDependanceBase& entree) {
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    CTString sTexte;
    const auto pDocument =
        pService && bChargeFichierTexte(m_Fichiers.Lieu(entree.pszGetSource()), sTexte, EGenreFichier::Ordinaire)
            ? pService->pAnalyse(sVersUtf8(sTexte))
            : nullptr;
    // A missing XML service, an unreadable file and text that does not parse all end here with the
    // same message.
    if (!pDocument) return m_Erreurs.bEchec(msg::kXMLIllisible, CValeurAffichee::Texte(entree.pszGetSource()));
    return m_Fichiers.bEcritFichier(sCible(entree, entree.sNomCible()), pDocument->sEnregistre());
}

bool CEcrivainRessources::bGenereDrawables(const CDependanceBase& entree) {
    IServiceImages* pService = pGetApplicationHote()->pGetServiceImages();
    const auto pImage = pService ? pService->pCharge(entree.pszGetSource()) : nullptr;
    if (!pImage) return m_Erreurs.bEchec(msg::kImageIllisible, CValeurAffichee::Texte(entree.pszGetSource()));

    bool bToutes = true;
    for (const UstParametresDependance& variante : entree.Parametres()) {
        if (bEstImageEntiere(variante)) continue;
        const auto plan =
            PlanifieDrawable(sNomDe(entree.sNomCible()), variante, pImage->nLargeur(), pImage->nHauteur());
        // The compound assignment always runs the plan, so a variant that fails does not stop the
        // following ones from being written or reported.
        bToutes &= bExecutePlan(entree, *pImage, plan);
    }
    return bToutes;
}

bool CEcrivainRessources::bExecutePlan(const CDependanceBase& entree, const IImageHote& image,
                                       const stPlanDrawable& plan) {
    if (plan.NomCopie) {
        // The copy takes the name from the plan but keeps the extension of the target, since the
        // content is not converted.
        return m_Fichiers.bEcritEntree(entree, sCible(entree, *plan.NomCopie + sExtensionDe(entree.sNomCible())));
    }
    for (const auto& [sNom, zone] : plan.tabMorceaux) {
        // The Android tools recognise a nine-patch by the ".9.png" ending; without it the border
        // would show as part of the picture.
        const CTString sChemin = sCible(entree, sNom + (plan.Marges ? u".9.png" : u".png"));
        const auto pMorceau = plan.Marges ? pImage9Patch(image, zone, *plan.Marges) : image.pExtrait(zone, 0);
        const auto octets = pMorceau ? pMorceau->EncodePNG() : std::nullopt;
        if (!octets)
            return m_Erreurs.bEchec(msg::kImageIndecoupable, CValeurAffichee::Texte(entree.pszGetSource()),
                                    CValeurAffichee::Texte(sChemin));
        if (!m_Fichiers.bEcritFichier(sChemin, *octets)) return false;
    }
    // Documents come after the pictures they name, in the order of the plan. An empty plan writes
    // nothing and succeeds.
    return std::ranges::all_of(plan.tabDocuments,
                               [&](const auto& document) { return bEcritDocument(entree, document); });
}

bool CEcrivainRessources::bEcritDocument(const CDependanceBase& entree, const stPlanDrawable::stDocument& document) {
    const CTString sChemin = sCible(entree, document.sNom + u".xml");
    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    if (!pService) return m_Erreurs.bEchec(msg::kRessourceXMLImpossible, CValeurAffichee::Texte(sChemin));

    const auto pDocument = pService->pNouveauDocument();
    const auto pRacine = pDocument->pCreeRacine(document.sRacine);
    // The namespace is declared on the root because the attributes of both the root and the items
    // use the "android:" prefix.
    pRacine->DeclareEspaceNoms(u"android", kEspaceNomsAndroid);
    FixeAttributs(*pRacine, document.tabAttributs);
    for (const auto& tabAttributs : document.tabItems) FixeAttributs(*pRacine->pAjouteFils(u"item"), tabAttributs);
    return m_Fichiers.bEcritFichier(sChemin, pDocument->sEnregistre());
}

CTString CEcrivainRessources::sCible(const CDependanceBase& entree, CTStringView sFichier) const {
    return sJointChemin(sJointChemin(m_sRessources, entree.Placement().sSousRepertoire), sFichier);
}

}  // namespace vxjava
