#include "devhost/exports/system.h"

#include <sodium.h>

#include <filesystem>

#include "devhost/ide/environment.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr CTStringView kJdkKey = u"SOFTWARE\\JavaSoft\\Java Development Kit";
// The module only asks of a key's name that it be 1.5 or more.
constexpr CTStringView kJdkName = u"1.8";
// Below the user's folder, where the key that seals stored passwords is kept.
constexpr CTStringView kKeyFolder = u"Keys";

std::optional<CTString> JavaHome() {
    if (CTString home = Variable("JAVA_HOME"); !home.empty()) return home;
    const CTString path = Variable("PATH");
    for (CTStringView folder : Decoupe(path, u":")) {
        std::error_code missing;
        const auto javac = std::filesystem::canonical(sVersUtf8(folder) + "/javac", missing);
        if (!missing) return sDepuisUtf8(javac.parent_path().parent_path().native());
    }
    return std::nullopt;
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

CTString ToHex(std::string_view bytes) {
    CTString hex;
    for (const char byte : bytes) hex += sHexa(static_cast<unsigned char>(byte), 2);
    return hex;
}

std::string FromHex(CTStringView text) {
    const std::string hex = sVersUtf8(text);
    std::string bytes(hex.size() / 2, '\0');
    const bool valid =
        sodium_hex2bin(Bytes(bytes), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0;
    return valid ? bytes : std::string();
}

}  // namespace

std::optional<CTString> System::LitRegistre(ERacineRegistre root, CTStringView key, CTStringView name) const {
    if (root != ERacineRegistre::Machine) return std::nullopt;
    if (key == kJdkKey && name == u"CurrentVersion") return CTString(kJdkName);
    if (key == Concatene(kJdkKey, u'\\', kJdkName) && name == u"JavaHome") return JavaHome();
    return std::nullopt;
}

std::vector<CTString> System::SousClesRegistre(ERacineRegistre root, CTStringView key) const {
    if (root != ERacineRegistre::Machine || key != kJdkKey) return {};
    return {CTString(kJdkName)};
}

bool System::bOuvreDocument(CTStringView path) {
    console_.Print(Formate(u"Open {0}", path));
    return true;
}

CTString System::UserKeyFile() const {
    return sJointChemin(sJointChemin(user_folder_, kKeyFolder), u"passwords.key");
}

void System::CheckUserKey() const {
    const CTString path = UserKeyFile();
    if (!bCheminExiste(vxjava::stLieu::HorsProjet(path))) return;
    std::string key;
    if (CXError error; !bChargeFichierBinaire(vxjava::stLieu::HorsProjet(path), key, EGenreFichier::Parametres, error))
        throw Failure(path, error);
    if (key.size() != crypto_secretbox_KEYBYTES) {
        throw Failure(
            Formate(u"{0}: not a key of {1} bytes; the passwords that it sealed have to be typed again once "
                    u"it is deleted",
                    path, crypto_secretbox_KEYBYTES));
    }
}

std::optional<std::string> System::UserKey() const {
    const CTString path = UserKeyFile();
    if (sodium_init() < 0 || !bCreeRepertoirePrive(user_folder_, kKeyFolder)) return std::nullopt;
    if (!bCheminExiste(vxjava::stLieu::HorsProjet(path))) {
        // When two runs make a key at once, the second rename fails and both use the first.
        const CTString draft = path + ToHex(RandomBytes(8));
        if (bEcritFichierPrive(vxjava::stLieu::HorsProjet(draft), RandomBytes(crypto_secretbox_KEYBYTES)) &&
            !bRenommeFichier(vxjava::stLieu::HorsProjet(path), vxjava::stLieu::HorsProjet(draft))) {
            bSupprimeFichier(vxjava::stLieu::HorsProjet(draft));
        }
    }
    std::optional<std::string> key(std::in_place);
    if (!bChargeFichierBinaire(vxjava::stLieu::HorsProjet(path), *key, EGenreFichier::Parametres) ||
        key->size() != crypto_secretbox_KEYBYTES)
        key.reset();
    return key;
}

std::optional<CTString> System::Protege(CTStringView secret) {
    auto key = UserKey();
    if (!key) return std::nullopt;
    std::string plain = sVersUtf8(secret);
    std::string nonce = RandomBytes(crypto_secretbox_NONCEBYTES);
    std::string box(plain.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(Bytes(box), Bytes(plain), plain.size(), Bytes(nonce), Bytes(*key));
    return ToHex(nonce + box);
}

std::optional<CTString> System::Deprotege(CTStringView sealed) {
    auto key = UserKey();
    std::string bytes = FromHex(sealed);
    if (!key || bytes.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    std::string box = bytes.substr(crypto_secretbox_NONCEBYTES);
    std::string plain(box.size() - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(box), box.size(), Bytes(bytes), Bytes(*key)) != 0) {
        return std::nullopt;
    }
    return sDepuisUtf8(plain);
}

}  // namespace devhost
