/*
 * Lays out a folder of small text files that describe the connected devices and the virtual ones,
 * and points the tools at it through an environment variable. The constructor empties the folder,
 * fills it from devices.json, defines the two window procedures and sets the variable last. The
 * procedures keep no table: they read the written files again at each call.
 */
#include "devhost/android/device_bench.h"

#include <cstdlib>

#include "devhost/ide/ide.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr char kVariable[] = "VX_DEVICES";

// Empty for a missing file. The bench lies in the project, and is reached through its root.
CTString Read(const Project& project, CTStringView folder, CTStringView name) {
    CTString text;
    const CTString path = sJointChemin(folder, name);
    bChargeFichierTexte(project.Place(path), text, EGenreFichier::Parametres);
    return text;
}

// The virtual device that an emulator runs; empty for any other device.
std::string ImageOf(const Project& project, CTStringView folder, const runtime::Value& serial) {
    constexpr CTStringView kKey = u"image=";
    // Connect names the file after the serial. An unknown serial reads as empty text, which has no
    // matching line.
    const CTString device = Read(project, folder, u"connected/" + sDepuisUtf8(serial.Text()));
    for (const CTStringView line : DecoupeLignes(device)) {
        if (line.starts_with(kKey)) return sVersUtf8(line.substr(kKey.size()));
    }
    return {};
}

// The procedures refer to the runtime and the project, which must outlive them, but own a copy of
// the folder: they do not depend on the DeviceBench object, whose destructor leaves them defined.
void DefineProcedures(runtime::WindowRuntime& windows, const Project& project, const CTString& folder) {
    using runtime::Property, runtime::Table, runtime::Value, runtime::Values;
    windows.DefineProcedure("RecupereNomImageFromEmulateur", [&project, folder](const Values& arguments) {
        return ImageOf(project, folder, arguments.at(0));
    });
    windows.DefineProcedure("FI_Peripheriques.RecupereNomEmulateur", [&windows, &project, folder](const Values&) {
        for (const int row : windows.Find("ZR_Device").As<Table>().AllRows()) {
            const std::string image =
                ImageOf(project, folder, windows.Find("ATT_NumSerie").ReadAt(row, Property::Valeur));
            // A device without an image keeps the name that its row already shows.
            if (!image.empty()) windows.Find("ATT_Nom").WriteAt(row, Property::Valeur, image);
        }
        return Value();
    });
}

// A serial or a name, which also names a file.
CTString FileName(const Json& name) {
    CTString text = name.Text();
    // Either slash would make a path of the name, and Write would create folders after it: "a/b"
    // is refused here.
    if (text.empty() || text.find_first_of(u"/\\") != kIntrouvable) name.Fail(u"expected a name without a slash");
    return text;
}

}  // namespace

DeviceBench::DeviceBench(Ide& ide) : project_(ide.project()), folder_(ide.project().Resolve(u".vxhost/devices")) {
    // Without this, a device taken out of devices.json would still be connected in the next run.
    if (bRepertoireExiste(project_.Place(folder_))) bSupprimeRepertoire(project_.Place(folder_));
    if (const CTString path = ide.project().Resolve(u"devices.json"); bFichierExiste(ide.project().Place(path))) {
        const Json description = Json::Load(ide.project().Place(path), kDevicesLimits);
        description.AllowOnly({"connected", "virtual"});
        for (const Json& device : description.Items("connected")) Connect(device);
        for (const Json& image : description.Items("virtual")) AddImage(image);
    }
    DefineProcedures(ide.Dialogues().runtime(), project_, folder_);
    // Processes started from here on inherit the variable. It comes last because a constructor
    // that throws runs no destructor, and nothing would unset it.
    setenv(kVariable, sVersUtf8(sCheminSysteme(folder_)).c_str(), /*overwrite=*/1);
}

DeviceBench::~DeviceBench() {
    unsetenv(kVariable);
}

CTString DeviceBench::Journal() const {
    return Read(project_, folder_, u"journal");
}

// Each default stands alone: a device that gives only the level 21 gets "ro.build.version.sdk=21"
// beside "ro.build.version.release=4.4.2".
void DeviceBench::Connect(const Json& device) const {
    device.AllowOnly({"serial", "state", "image", "level", "release", "width", "height", "density", "maps", "answers"});
    CTString text;
    const auto add = [&](CTStringView key, const auto& value) { AjouteFormate(text, u"{0}={1}\n", key, value); };
    add(u"state", device.Text("state", u"device"));
    add(u"image", device.Text("image"));
    add(u"ro.build.version.sdk", device.Integer("level", 19));
    add(u"ro.build.version.release", device.Text("release", u"4.4.2"));
    add(u"width", device.Integer("width", 320));
    add(u"height", device.Integer("height", 480));
    add(u"ro.sf.lcd_density", device.Integer("density", 160));
    if (device.Boolean("maps")) add(u"library", u"com.google.android.maps.jar");
    // The key repeats, one line for each answer in the order of the description, so the file is a
    // list and not a map.
    for (const CTString& answer : device.Texts("answers")) add(u"answer", answer);
    Write(u"connected/" + FileName(device["serial"]), text);
}

// An image "Test" gives avd/Test.ini, with its target, and avd/Test.avd/config.ini, with its skin
// and density.
void DeviceBench::AddImage(const Json& image) const {
    image.AllowOnly({"name", "level", "skin", "density"});
    const CTString name = u"avd/" + FileName(image["name"]);
    Write(name + u".ini", Formate(u"target=android-{0}\n", image.Integer("level", 19)));
    Write(name + u".avd/config.ini",
          Formate(u"skin.name={0}\nhw.lcd.density={1}\n", image.Text("skin", u"HVGA"), image.Integer("density", 160)));
}

void DeviceBench::Write(CTStringView name, CTStringView text) const {
    const CTString path = sJointChemin(folder_, name);
    const CTString folder = sDossierDe(path);
    // The folder has to exist before the file is written; whichever step fails, the failure names
    // the file's path.
    if (CXError error; !bCreeRepertoire(project_.Place(folder), error) ||
                       !bEcritFichier(project_.Place(path), sVersUtf8(text), error)) {
        throw Failure(path, error);
    }
}

}  // namespace devhost
