// A project folder, as docs/project-format.md describes it: its description and the directory of its elements.
// The compiler, the windows and the queries each read their own files from what is listed here.
#pragma once

#include <set>
#include <unordered_map>

#include "devhost/android/target_platform.h"
#include "devhost/common/json.h"
#include "devhost/text/text_service.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "support/files/places.h"
#include "support/files/project_root.h"

namespace devhost {

struct Element {
    CTString name;
    vxjava::ETypeElement type;
    CTString file;
    bool excluded = false;
};

class Project final : public vxjava::IProjetHote, public vxjava::IDescripteurElements {
public:
    // The mode decides the type that windows have. Throws a Failure.
    Project(CTStringView folder, vxjava::EModeHote mode);

    const CTString& folder() const { return folder_; }
    // project.json, for the keys that other services read.
    const Json& description() const { return description_; }
    const std::vector<Element>& elements() const { return elements_; }
    const Element* Find(CTStringView name) const;

    // The full form of a path written in one of the project's files.
    CTString Resolve(CTStringView path) const;
    // Where a path of the project is read: through its root when the path lies below it, unless this user let it be
    // used as a place outside; such a place, and one outside by its path, is reached by its path.
    vxjava::stLieu Place(CTStringView path) const;
    // Whether a run may use a file that the project names (ReceivedValues::Uses). One that the policy does not find
    // inside the project is then read by its path.
    bool MayUse(ReceivedValues& received, const vxjava::stLignePolitique& row, CTStringView name,
                CTStringView path) const;
    const vxjava::CRacineProjet& root() const { return root_; }

    void SetResultsFolder(CTStringView folder) { results_folder_ = folder; }

    bool bEstOuvert() const override { return true; }
    CTString sGetNom() const override { return name_; }
    CTString sGetFichier() const override;
    // The module's home, where it lays out its work folders: the project's folder, unless a command that writes
    // elsewhere gives it another.
    CTString sGetRepertoireBase() const override { return home_.empty() ? folder_ : home_; }
    void SetHome(CTStringView home) { home_ = home; }
    CTString sGetRepertoireProjet() const override { return results_folder_; }
    std::vector<int> Langues() const override { return languages_; }
    int nGetLanguePrincipale() const override { return languages_.front(); }
    CTString sGetPremiereFenetre() const override { return first_window_; }
    CTString sGetCheminAnalyse() const override { return analysis_; }
    vxjava::stParametresExecution ParametresExecution() const override { return runtime_options_; }
    std::vector<vxjava::stInfoLangue> InfosLangues() const override { return language_formats_; }
    std::optional<vxjava::stServiceWeb> LitServiceWeb(CTStringView name) const override;
    const IDescripteurElements& Elements() const override { return *this; }
    bool bElementDansConfiguration(CTStringView name, vxjava::ETypeElement type) const override;
    std::vector<CTString> ListeComposants() const override { return description_.Texts("components"); }
    CTString sGetNomSortie() const override { return output_name_; }
    void FixeNomSortie(CTStringView name) override { output_name_ = name; }
    CTString sGetVersion() const override { return version_; }
    void FixeVersion(CTStringView version) override { version_ = version; }
    vxjava::stDonneesProjet Donnees() const override { return data_; }
    TargetPlatform* pGetPlateforme() override { return platform_ ? &*platform_ : nullptr; }
    // For an Android project. Throws a Failure.
    void OpenPlatform(ReceivedValues& received) { platform_.emplace(*this, received); }
    // The analysis ships in what an export makes: one whose folder lies outside the project is a restricted value
    // (received_values.h), and the project has none while it is set aside.
    void AdmitAnalysis(ReceivedValues& received);
    // The same for the files of a web service that lie outside the project: each is left out until admitted.
    void AdmitWebServices(ReceivedValues& received);
    // There is no file manager to show a folder in, and no store of backups.
    bool bOuvreRepertoireGeneration() override { return false; }
    void Sauvegarde() override {}

    std::vector<CTString> ListeElements(vxjava::ETypeElement type) const override;
    vxjava::ETypeElement eGetTypeElement(CTStringView name) const override;
    CTString sGetFichierElement(CTStringView name) const override;
    bool bEstExclu(CTStringView name) const override;

private:
    void ListElements(vxjava::EModeHote mode);
    void ReadDescription();
    size_t IndexOf(const Json& name) const;
    void ReadService(const Element& element, ReceivedValues* received);

    CTString folder_;
    vxjava::CRacineProjet root_;  // what the stand-in reads and writes in the project is reached through it
    Json description_;
    std::vector<Element> elements_;
    ByName<size_t> index_;

    CTString name_;
    CTString version_;
    CTString output_name_;
    CTString first_window_;
    CTString analysis_;
    CTString results_folder_;
    CTString home_;
    vxjava::stDonneesProjet data_;
    std::optional<TargetPlatform> platform_;
    std::vector<int> languages_;
    std::vector<vxjava::stInfoLangue> language_formats_;
    vxjava::stParametresExecution runtime_options_;
    std::unordered_map<const Element*, vxjava::stServiceWeb> web_services_;
    std::unordered_map<const Element*, bool> services_unread_;  // names files that are not read yet
    // What the decisions made of the places that the project names, as they were then. Filled while the project is
    // read, before anything is read from them.
    mutable vxjava::CLieuxDecides places_{root_};
};

}  // namespace devhost
