#include <algorithm>
#include <ranges>

#include "devhost/common/json.h"
#include "devhost/common/sha256.h"
#include "devhost/ide/components.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

std::vector<CEnregistrement> ReadRecords(CTStringView path) {
    std::vector<CEnregistrement> records;
    for (const Json& row : Json::Load(vxjava::stLieu::HorsProjet(path), kDataLimits).Items()) {
        CEnregistrement& record = records.emplace_back();
        for (const auto& [item, value] : row.Members()) record[item] = value.Text();
    }
    return records;
}

// The records of a data file and, for each item, the numbers of the records that have it in the order of its values,
// so that a search looks only at the records that it finds.
class DataFile {
public:
    explicit DataFile(std::vector<CEnregistrement> records) : records_(std::move(records)) {
        std::map<CTStringView, std::vector<std::pair<CTStringView, std::size_t>>> values;
        for (std::size_t number = 0; number < records_.size(); ++number) {
            for (const auto& [item, value] : records_[number]) values[item].emplace_back(value, number);
        }
        for (auto& [item, sorted] : values) {
            std::ranges::sort(sorted);
            std::vector<std::size_t>& numbers = by_item_[CTString(item)];
            for (const std::size_t number : sorted | std::views::values) numbers.push_back(number);
        }
    }

    // In the order of the file.
    std::vector<CEnregistrement> Find(CTStringView item, CTStringView value, ERecherche how) const {
        std::vector<CEnregistrement> found;
        const auto sorted = by_item_.find(item);
        if (sorted == by_item_.end()) return found;
        const auto value_of = [&](std::size_t number) { return Value(number, item); };
        std::vector<std::size_t> numbers;
        // Values that begin with a text follow it, as equal ones do.
        for (auto number = std::ranges::lower_bound(sorted->second, value, {}, value_of);
             number != sorted->second.end(); ++number) {
            const CTStringView text = value_of(*number);
            if (how == ERecherche::Exacte ? text != value : !text.starts_with(value)) break;
            numbers.push_back(*number);
        }
        std::ranges::sort(numbers);
        for (const std::size_t number : numbers) found.push_back(records_[number]);
        return found;
    }

private:
    CTStringView Value(std::size_t number, CTStringView item) const { return records_[number].find(item)->second; }

    std::vector<CEnregistrement> records_;
    std::map<CTString, std::vector<std::size_t>, std::less<>> by_item_;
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
        const auto records = open_files_.find(file);
        return records == open_files_.end() ? std::vector<CEnregistrement>() : records->second.Find(item, value, how);
    }

private:
    std::string password_digest_;
    std::vector<CTString> files_;
    std::map<CTString, DataFile, std::less<>> open_files_;
};

class Service final : public IServiceBaseDeDonnees {
    std::unique_ptr<IAnalyseHote> pOuvreAnalyse(CTStringView path, CTStringView password) override try {
        auto database = std::make_unique<Database>(Json::Load(vxjava::stLieu::HorsProjet(path), kDataLimits));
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
