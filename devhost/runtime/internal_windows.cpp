#include "devhost/runtime/internal_windows.h"

#include "support/text/format.h"

namespace devhost::runtime {

using namespace vxjava;

namespace {

// The controls of one internal window. The module calls here directly, so nothing may throw: a control of
// a window that is not shown reads as empty.
class Controls {
public:
    Controls(WindowRuntime& runtime, std::string window) : runtime_(runtime), window_(std::move(window)) {}

    CTString window() const { return sDepuisUtf8(window_); }
    Script& script() const { return runtime_.script(); }

    Value Get(const char* name) const {
        const Element* element = Find(name);
        return element ? element->Read(Property::Valeur) : Value();
    }
    void Set(const char* name, const Value& value) const {
        if (Element* element = Find(name)) element->Write(Property::Valeur, value);
    }
    void Watch(const char* name, std::function<void()> on_change) const {
        if (Element* element = Find(name)) element->on_change = std::move(on_change);
    }

private:
    Element* Find(const char* name) const { return runtime_.TryFind(window_ + "." + name); }

    WindowRuntime& runtime_;
    std::string window_;
};

// "1.2.3.4" and whatever follows gives the numbers and their suffix; anything else is a plain text.
stVersion ParseVersion(const CTString& text) {
    stVersion version{.eMode = EModeVersion::Numeros};
    CTStringView rest = text;
    for (std::uint16_t& number : version.tabNumeros) {
        const bool first = &number == version.tabNumeros.data();
        const bool separated = first || rest.starts_with(u'.');
        if (!first) rest = sMilieu(rest, 1);
        const CTStringView digits = rest.substr(0, rest.find_first_not_of(u"0123456789"));
        const std::optional<std::int64_t> value = LitEntier(digits);
        if (!separated || !value || *value > UINT16_MAX) return {.sTexte = text};
        number = static_cast<std::uint16_t>(*value);
        rest.remove_prefix(digits.size());
    }
    version.sSuffixe = rest;
    return version;
}

class VersionWindow final : public IFenetreVersion {
public:
    explicit VersionWindow(WindowRuntime& runtime) : controls_(runtime, "FI_Version") {}

    CTString sGetNom() const override { return controls_.window(); }
    void FixeNotification(std::function<void()> notification) override { controls_.Watch(kText, notification); }

    void Affiche(const stVersion& version, bool flag) override {
        controls_.Set(kText, sVersUtf8(version.sForcee.empty() ? sFormate(version) : version.sForcee));
        controls_.Set(kFlag, flag);
    }
    stVersion GetVersion() const override { return ParseVersion(sDepuisUtf8(controls_.Get(kText).Text())); }
    bool bGetDrapeauVersion() const override { return controls_.Get(kFlag).Int() != 0; }

    CTString sFormate(const stVersion& version) const override {
        if (version.eMode != EModeVersion::Numeros) return version.sTexte;
        const auto& [major, minor, build, revision] = version.tabNumeros;
        return Formate(u"{0}.{1}.{2}.{3}{4}", major, minor, build, revision, version.sSuffixe);
    }

private:
    static constexpr char kText[] = "SAI_Version";
    static constexpr char kFlag[] = "INT_DrapeauVersion";

    Controls controls_;
};

class LabellingWindow final : public IFenetreEtiquetage {
public:
    explicit LabellingWindow(WindowRuntime& runtime) : controls_(runtime, "FI_Etiquetage") {}

    CTString sGetNom() const override { return controls_.window(); }
    void FixeNotification(std::function<void()> notification) override { controls_.Watch(kSwitch, notification); }

    void FixeVersion(CTStringView version) override { controls_.Set(kLabel, sVersUtf8(version)); }
    bool bEstActif() const override { return controls_.Get(kSwitch).Int() != 0; }

    bool bValide() override {
        if (!bEstActif() || !controls_.Get(kLabel).Text().empty()) return true;
        controls_.script().Tell("The label has no name.");
        return false;
    }
    void Enregistre() override {
        if (bEstActif()) controls_.script().Tell("Labelled: " + controls_.Get(kLabel).Text());
    }

private:
    static constexpr char kSwitch[] = "INT_Etiqueter";
    static constexpr char kLabel[] = "SAI_Etiquette";

    Controls controls_;
};

}  // namespace

std::unique_ptr<IFenetreVersion> MakeVersionWindow(WindowRuntime& runtime) {
    return std::make_unique<VersionWindow>(runtime);
}

std::unique_ptr<IFenetreEtiquetage> MakeLabellingWindow(WindowRuntime& runtime) {
    return std::make_unique<LabellingWindow>(runtime);
}

}  // namespace devhost::runtime
