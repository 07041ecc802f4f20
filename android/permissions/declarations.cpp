/*
 * Works out the declared permissions first, then the features that follow from them, and lastly
 * lays the user's feature choices over the result. CalculeFeaturesManifeste starts from the output
 * of CalculePermissionsEtFeatures, so a change to the permissions also changes which features can
 * be amended.
 */
#include "android/permissions/declarations.h"

#include <algorithm>
#include <set>

#include "android/permissions/catalogue.h"

namespace vxjava {

stDeclarationsAndroid CalculePermissionsEtFeatures(const stParametresAndroid& parametres,
                                                   const CTStringArray& tabNecessaires) {
    std::set<CTString> permissions(tabNecessaires.begin(), tabNecessaires.end());
    // Removals come before additions: a permission in both lists is declared. One that stays
    // removed no longer brings in the features it implies.
    for (const CTString& sRetiree : parametres.tabPermissionsRetirees) permissions.erase(sRetiree);
    permissions.insert(parametres.tabPermissionsAjoutees.begin(), parametres.tabPermissionsAjoutees.end());

    stDeclarationsAndroid declarations;
    std::set<CTStringView> features = {u"android.hardware.touchscreen"};
    for (const CTString& sPermission : permissions) {
        declarations.tabPermissions.push_back(sPermission);
        for (const CTStringView sFeature : FeaturesImpliquees(sPermission)) features.insert(sFeature);
    }
    for (const CTStringView sFeature : features) declarations.tabFeatures.push_back({CTString(sFeature)});
    return declarations;
}

stDeclarationsAndroid CalculeFeaturesManifeste(const stParametresAndroid& parametres,
                                               const CTStringArray& tabNecessaires) {
    stDeclarationsAndroid declarations = CalculePermissionsEtFeatures(parametres, tabNecessaires);
    std::vector<CInfoFeature>& tabFeatures = declarations.tabFeatures;
    for (const CInfoFeature& retiree : parametres.tabFeaturesRetirees) {
        const auto itFeature = std::ranges::find(tabFeatures, retiree.sNom, &CInfoFeature::sNom);
        // Only the flag changes, and only on a feature already present; a removed name that
        // nothing implies adds no entry.
        if (itFeature != tabFeatures.end()) itFeature->bRequise = retiree.bRequise;
    }
    for (const CInfoFeature& ajoutee : parametres.tabFeaturesAjoutees) {
        // The search covers entries appended by earlier turns, so a repeated addition goes in
        // once. With A and B implied, B removed as not required, and B and C added, the result is
        // A, B not required, C.
        if (std::ranges::count(tabFeatures, ajoutee.sNom, &CInfoFeature::sNom) == 0) tabFeatures.push_back(ajoutee);
    }
    return declarations;
}

}  // namespace vxjava
