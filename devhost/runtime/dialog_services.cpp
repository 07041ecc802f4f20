#include "devhost/runtime/dialog_services.h"

#include "devhost/ide/console.h"
#include "devhost/ide/environment.h"
#include "devhost/runtime/internal_windows.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;
using runtime::Property;

DialogServices::DialogServices(Console& console, bool labelling)
    : labelling_(labelling), binding_(runtime_, sGetCheminMoteur()) {
    script().echo = [&console](const std::string& text) { console.Print(sDepuisUtf8(text)); };
}

void DialogServices::AfficheMessage(EIcone, CTStringView text) {
    script().Tell(sVersUtf8(text));
}

bool DialogServices::bDemandeOuiNon(EIcone, CTStringView question) {
    return script().Choose(sVersUtf8(question), {"Yes", "No"}) == 1;
}

int DialogServices::nDemande(EIcone, int buttons, CTStringView text) {
    std::vector<std::string> captions;
    std::vector<CTStringView> question;
    for (const CTStringView line : DecoupeLignes(text)) {
        std::ssize(captions) < buttons ? captions.push_back(sVersUtf8(line)) : question.push_back(line);
    }
    return script().Choose(sVersUtf8(sJoint(question, u"\n")), captions);
}

CTString DialogServices::sGetCheminMoteur() const {
    return sJointChemin(InstallationFolder(), u"lib/libvxwindows.so");
}

bool DialogServices::bEstFenetre(HFenetre window) {
    return runtime_.FindWindow(static_cast<int>(window)) != nullptr;
}

stTaille DialogServices::TailleClient(HFenetre handle) {
    const runtime::Window* window = runtime_.FindWindow(static_cast<int>(handle));
    if (!window) return {};
    return {window->Read(Property::Largeur).Int(), window->Read(Property::Hauteur).Int()};
}

std::optional<CTString> DialogServices::AskForPath(const std::string& question) {
    const std::vector<std::string> answer = script().Ask(question);
    return answer.empty() ? std::nullopt : std::optional(sDepuisUtf8(answer.front()));
}

std::optional<CTString> DialogServices::ChoisitFichier(HFenetre, CTStringView initial, CTStringView) {
    return AskForPath("Choose a file: " + sVersUtf8(initial));
}

std::optional<CTString> DialogServices::ChoisitImage(CTStringView initial) {
    return AskForPath("Choose an image: " + sVersUtf8(initial));
}

std::optional<int> DialogServices::ChoisitDansMenu(HFenetre, std::span<const stOptionMenu> items) {
    std::string menu = "Choose from the menu:";
    std::vector<std::string> captions;
    for (const stOptionMenu& item : items) {
        captions.push_back(sVersUtf8(item.sLibelle));
        menu += (item.bParDefaut ? "\n* " : "\n  ") + captions.back();
    }
    const int choice = script().ChooseListed(menu, captions);
    return choice == runtime::Script::kNoAnswer ? std::nullopt : std::optional(items[choice - 1].nCommande);
}

// The answer names one file for each size; the suffix of its name tells which.
std::vector<ICatalogueImages::stImage> DialogServices::Choisit(const stDemande& request) {
    std::vector<stImage> images;
    for (const std::string& path : script().Ask("Choose from the image catalogue")) {
        stImage& image = images.emplace_back(stImage{sDepuisUtf8(path)});
        for (const stDeclinaison& size : request.tabDeclinaisons) {
            if (sNomDe(image.sChemin).ends_with(size.sSuffixe)) image.nTaille = size.nTaille;
        }
    }
    return images;
}

bool DialogServices::bAfficheAide(CTStringView topic) {
    script().Tell("Help: " + sVersUtf8(topic));
    return true;
}

void DialogServices::AfficheAideNumero(int topic) {
    script().Tell("Help: " + std::to_string(topic));
}

void DialogServices::Imprime(CTStringView text) {
    // The text is the module's, in French: it follows on lines of its own.
    script().Tell("Printed:\n" + sVersUtf8(text));
}

std::unique_ptr<IFenetreVersion> DialogServices::pCreeFenetreVersion() {
    return runtime::MakeVersionWindow(runtime_);
}

std::unique_ptr<IFenetreEtiquetage> DialogServices::pCreeFenetreEtiquetage() {
    return labelling_ ? runtime::MakeLabellingWindow(runtime_) : nullptr;
}

}  // namespace devhost
