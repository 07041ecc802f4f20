#include "android/devices/compatibility.h"

#include <algorithm>

#include "android/devices/messages.h"

namespace vxjava {
namespace {

using enum ECompatibilite;

// Colour 1 is red, colour 2 is brown.
constexpr CTStringView kDebutResume =
    uR"({\rtf1\ansi\deff0{\colortbl;\red255\green0\blue0;\red165\green66\blue0;}\cf0)";

CTString sEchappeRtf(CTStringView sTexte) {
    CTString sRtf;
    for (const char16_t c : sTexte) {
        if (c < u' ' || c > u'~') {
            AjouteFormate(sRtf, u"\\u{0}?", static_cast<int16_t>(c));
            continue;
        }
        if (c == u'\\' || c == u'{' || c == u'}') sRtf += u'\\';
        sRtf += c;
    }
    return sRtf;
}

CTString sEnCouleur(CTStringView sTexte, ECompatibilite eNiveau) {
    const CTStringView sCouleur = eNiveau == Incompatible ? u"\\cf1" : eNiveau == Avertissement ? u"\\cf2" : u"";
    return Concatene(sCouleur, sEchappeRtf(sTexte), u"\\cf0");
}

}  // namespace

stCompatibilite ExamineCompatibilite(const stProprietesPeripherique& peripherique, int nVersionSDKMin,
                                     const std::optional<stEcranPlateforme>& ecranVoulu) {
    constexpr int kInconnu = stProprietesPeripherique::kInconnu;

    stCompatibilite resultat{Compatible};
    CTStringArray tabSegments;
    const auto Ajoute = [&](CTStringView sTexte, bool bConvient, ECompatibilite eSinon) {
        const ECompatibilite eNiveau = bConvient ? Compatible : eSinon;
        tabSegments.push_back(sEnCouleur(sTexte, eNiveau));
        resultat.eNiveau = std::max(resultat.eNiveau, eNiveau);
    };

    const bool bAssezRecent = peripherique.nNiveauAPI >= nVersionSDKMin;
    if (!bAssezRecent) resultat.sRaison = msg::kVersionInsuffisante();
    if (!peripherique.sVersion.empty()) Ajoute(peripherique.sVersion, bAssezRecent, Incompatible);

    if (const int nDensite = peripherique.nDensite; nDensite != kInconnu) {
        Ajoute(Concatene(u"DPI : ", nDensite), !ecranVoulu || ecranVoulu->nDensite == nDensite, Avertissement);
    }

    const int nLargeur = peripherique.nLargeur, nHauteur = peripherique.nHauteur;
    if (nLargeur != kInconnu && nHauteur != kInconnu) {
        Ajoute(
            peripherique.sSkin.empty()
                ? msg::kEcranSansNom(nLargeur, nHauteur)
                : msg::kEcranNomme(CValeurAffichee::Texte(peripherique.sSkin), nLargeur, nHauteur),
            !ecranVoulu || std::minmax(ecranVoulu->nLargeur, ecranVoulu->nHauteur) == std::minmax(nLargeur, nHauteur),
            Avertissement);
    }

    resultat.sResume = Formate(u"{0}{1}}", kDebutResume, sJoint(tabSegments, u", "));
    return resultat;
}

}  // namespace vxjava
