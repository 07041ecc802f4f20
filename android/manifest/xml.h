// Between the manifest tree and XML text, through the IDE's XML service.
#pragma once

#include "android/manifest/tree.h"
#include "support/errors/optional_error.h"

namespace vxjava {

class IServiceXML;

inline constexpr CTStringView kEspaceNomsAndroid = u"http://schemas.android.com/apk/res/android";
inline constexpr CTStringView kAttributNomAndroid = u"android:name";

// The elements of a UTF-8 text that may hold several side by side; none when it is not well formed.
std::optional<std::vector<CNoeudManifestAndroid>> LitElementsManifeste(IServiceXML& service, std::string_view sTexte,
                                                                       CErreurFacultative erreur = {});

// Fails, naming it, on a name that XML does not allow. An existing file is replaced only by a whole one.
bool EnregistreManifeste(IServiceXML& service, const CNoeudManifestAndroid& manifeste, CTStringView sChemin,
                         CXError& erreur);

}  // namespace vxjava
