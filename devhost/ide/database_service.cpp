#include <algorithm>

#include "devhost/common/json.h"
#include "devhost/common/sha256.h"
#include "devhost/ide/components.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

std::vector<CEnregistrement> ReadRecords(CTStringView path) {
    std::vector<CEnregistrement> records;
    for (const Json& row : Json::Load(path).Items()) {
        CEnregistrement& record = records.emplace_back();
        for (const auto& [item, value] : row.Members()) record[item] = value.Text();
    }
    return records;
}

// The records of a data file, and for each item searched so far, the places of the records that have it in the order
// of its values, so that a search reads a few records and not the whole file.
class DataFile {
public:
    explicit DataFile(std::vector<CEnregistrement> records) : records_(std::move(records)) {}

    // In the order of the file.
    std::vector<CEnregistrement> Find(CTStringView item, CTStringView value, ERecherche how) const {
        const std::vector<std::size_t>& sorted = SortedBy(item);
        const auto value_of = [&](std::size_t place) { return CTStringView(records_[place].find(item)->second); };
        std::vector<std::size_t> places;
        for (auto it = std::ranges::lower_bound(sorted, value, {}, value_of); it != sorted.end(); ++it) {
            const CTStringView text = value_of(*it);
            if (how == ERecherche::Exacte ? text != value : !text.starts_with(value)) break;
            places.push_back(*it);
        }
        std::ranges::sort(places);
        std::vector<CEnregistrement> found;
        for (const std::size_t place : places) found.push_back(records_[place]);
        return found;
    }

private:
    const std::vector<std::size_t>& SortedBy(CTStringView item) const {
        const auto known = sorted_by_.find(item);
        if (known != sorted_by_.end()) return known->second;
        std::vector<std::size_t>& sorted = sorted_by_[CTString(item)];
        for (std::size_t place = 0; place < records_.size(); ++place) {
            if (records_[place].contains(item)) sorted.push_back(place);
        }
        std::ranges::stable_sort(
            sorted, {}, [&](std::size_t place) -> const CTString& { return records_[place].find(item)->second; });
        return sorted;
    }

    std::vector<CEnregistrement> records_;
    mutable std::map<CTString, std::vector<std::size_t>, std::less<>> sorted_by_;
};

class Database final : public IAnalyseHote {
public:
    explicit Database(const Json& description)
        : password_digest_(sVersUtf8(description["password_sha256"].Text())), files_(description.Texts("files")) {}

    bool Accepts(CTStringView password) const { return Sha256(sVersUtf8(password)) == password_digest_; }

    bool bOuvreFichier(CTStringView folder, CTStringView file, CTStringView password) override try {
        if (!Accepts(password) || std::ranges::count(files_, file) == 0) return false;
        open_files_.insert_or_assign(CTString(file),
                                     DataFile(ReadRecords(sJointChemin(folder, Concatene(file, u".json")))));
        return true;
    } catch (const Failure&) {
        return false;
    }

    std::vector<CEnregistrement> Recherche(CTStringView file, CTStringView item, CTStringView value,
                                           ERecherche how) const override {
        const auto open = open_files_.find(file);
        return open == open_files_.end() ? std::vector<CEnregistrement>() : open->second.Find(item, value, how);
    }

private:
    std::string password_digest_;
    std::vector<CTString> files_;
    std::map<CTString, DataFile, std::less<>> open_files_;
};

class Service final : public IServiceBaseDeDonnees {
    std::unique_ptr<IAnalyseHote> pOuvreAnalyse(CTStringView path, CTStringView password) override try {
        auto database = std::make_unique<Database>(Json::Load(path));
        return database->Accepts(password) ? std::move(database) : nullptr;
    } catch (const Failure&) {
        return nullptr;
    }
};

}  // namespace

IServiceBaseDeDonnees& DatabaseService() {
    static Service service;
    return service;
}

}  // namespace devhost
