#include <algorithm>
#include <map>
#include <vector>

#include "devhost/common/json.h"
#include "devhost/common/sha256.h"
#include "devhost/ide/components.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

// Where each value of an item is, records of equal values in the file's order.
using ValueIndex = std::multimap<CTString, std::size_t, std::less<>>;

// The records of a data file, and the index of each item that an exact search used, made at the first such search:
// most searches are exact ones, on one or two items.
struct DataFile {
    std::vector<CEnregistrement> records;
    std::map<CTString, ValueIndex, std::less<>> by_item;
};

std::vector<CEnregistrement> ReadRecords(CTStringView path) {
    std::vector<CEnregistrement> records;
    for (const Json& row : Json::Load(path).Items()) {
        CEnregistrement& record = records.emplace_back();
        for (const auto& [item, value] : row.Members()) record[item] = value.Text();
    }
    return records;
}

ValueIndex IndexOf(const std::vector<CEnregistrement>& records, CTStringView item) {
    ValueIndex index;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (const auto text = records[i].find(item); text != records[i].end()) index.emplace(text->second, i);
    }
    return index;
}

class Database final : public IAnalyseHote {
public:
    explicit Database(const Json& description)
        : password_digest_(sVersUtf8(description["password_sha256"].Text())), files_(description.Texts("files")) {}

    bool Accepts(CTStringView password) const { return Sha256(sVersUtf8(password)) == password_digest_; }

    bool bOuvreFichier(CTStringView folder, CTStringView file, CTStringView password) override try {
        if (!Accepts(password) || std::ranges::count(files_, file) == 0) return false;
        open_files_.insert_or_assign(CTString(file),
                                     DataFile{.records = ReadRecords(sJointChemin(folder, Concatene(file, u".json")))});
        return true;
    } catch (const Failure&) {
        return false;
    }

    std::vector<CEnregistrement> Recherche(CTStringView file, CTStringView item, CTStringView value,
                                           ERecherche how) const override {
        std::vector<CEnregistrement> found;
        const auto open = open_files_.find(file);
        if (open == open_files_.end()) return found;
        DataFile& data = open->second;
        if (how == ERecherche::Exacte) {
            auto index = data.by_item.find(item);
            if (index == data.by_item.end()) index = data.by_item.emplace(item, IndexOf(data.records, item)).first;
            const auto [first, last] = index->second.equal_range(value);
            for (auto it = first; it != last; ++it) found.push_back(data.records[it->second]);
            return found;
        }
        std::ranges::copy_if(data.records, std::back_inserter(found), [&](const CEnregistrement& record) {
            const auto text = record.find(item);
            return text != record.end() && text->second.starts_with(value);
        });
        return found;
    }

private:
    std::string password_digest_;
    std::vector<CTString> files_;
    // Indexes are added by searches.
    mutable std::map<CTString, DataFile, std::less<>> open_files_;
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
