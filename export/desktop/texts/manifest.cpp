/*
 * Builds the archive's manifest one attribute at a time, in a fixed order. Each value is flattened
 * to one line, then folded by its length in UTF-8 bytes, so that no value can start an attribute
 * of its own. Archive names are percent-encoded before they are joined into the class path.
 */
#include "export/desktop/texts/manifest.h"

#include <algorithm>

#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr size_t kOctetsParLigne = 72;

// Bytes 0x80 to 0xBF continue a UTF-8 character that began earlier.
bool bContinueUnCaractere(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A long line goes on after a line end and one space.
CTString sPlie(CTStringView sLigne) {
    std::string sReste = sVersUtf8(sLigne);
    std::string sPliee;
    while (sReste.size() > kOctetsParLigne) {
        // Steps back to the start of a character, so that none is split: with a two-byte character
        // at offsets 71 and 72, the cut falls at 71.
        size_t nCoupure = kOctetsParLigne;
        while (bContinueUnCaractere(sReste[nCoupure])) --nCoupure;
        sPliee.append(sReste, 0, nCoupure).append("\r\n");
        // Keeps one byte already written and turns it into the leading space, which so counts
        // towards the next line's 72.
        sReste.erase(0, nCoupure - 1).front() = ' ';
    }
    return sDepuisUtf8(sPliee + sReste + "\r\n");
}

CTString sAttribut(CTStringView sNom, CTStringView sValeur) {
    CTString sSurUneLigne = sRemplace(sValeur, kFinLigne, u" ");
    std::ranges::replace_if(
        sSurUneLigne, [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\0'; }, u' ');
    return sPlie(Concatene(sNom, u": ", sSurUneLigne));
}

CTString sEnUrl(CTStringView sNomFichier) {
    // Works byte by byte: a space gives %20, é gives %C3%A9. A raw space would end the name, since
    // Class-Path separates its entries with spaces.
    constexpr std::string_view kPermis = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    CTString sUrl;
    for (char c : sVersUtf8(sNomFichier)) {
        if (kPermis.find(c) != std::string_view::npos) {
            sUrl += static_cast<char16_t>(c);
        } else {
            sUrl += u'%' + sHexaMajuscule(static_cast<unsigned char>(c), 2);
        }
    }
    return sUrl;
}

}  // namespace

CTString sTexteManifeste(const stManifeste& manifeste) {
    CTString sTexte = sAttribut(u"Manifest-Version", u"1.0");
    sTexte += sAttribut(u"Implementation-Title", manifeste.sTitre);
    sTexte += sAttribut(u"Implementation-Description", manifeste.sDescription);
    sTexte += sAttribut(u"Implementation-Version", manifeste.sVersion);
    sTexte += sAttribut(u"Implementation-Vendor", manifeste.sVendeur);
    sTexte += sAttribut(u"Implementation-Copyright", manifeste.sCopyright);
    sTexte += sAttribut(u"Sealed", u"true");
    sTexte += sAttribut(u"Main-Class", manifeste.sClassePrincipale);
    if (!manifeste.sClasseApplet.empty()) sTexte += sAttribut(u"Applet-Class", manifeste.sClasseApplet);
    if (manifeste.tabClassPath.empty()) return sTexte.append(kFinLigne);

    CTStringArray tabUrls;
    std::ranges::transform(manifeste.tabClassPath, std::back_inserter(tabUrls), sEnUrl);
    return sTexte + sAttribut(u"Class-Path", sJoint(tabUrls, u" "));
}

}  // namespace vxjava
