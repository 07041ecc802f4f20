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

class Database final : public IAnalyseHote {
public:
    explicit Database(const Json& description)
        : password_digest_(sVersUtf8(description["password_sha256"].Text())), files_(description.Texts("files")) {}

    bool Accepts(CTStringView password) const { return Sha256(sVersUtf8(password)) == password_digest_; }

    bool bOuvreFichier(CTStringView folder, CTStringView file, CTStringView password) override try {
        if (!Accepts(password) || std::ranges::count(files_, file) == 0) return false;
        open_files_.insert_or_assign(CTString(file), ReadRecords(sJointChemin(folder, Concatene(file, u".json"))));
        return true;
    } catch (const Failure&) {
        return false;
    }

    std::vector<CEnregistrement> Recherche(CTStringView file, CTStringView item, CTStringView value,
                                           ERecherche how) const override {
        std::vector<CEnregistrement> found;
        const auto records = open_files_.find(file);
        if (records == open_files_.end()) return found;
        std::ranges::copy_if(records->second, std::back_inserter(found), [&](const CEnregistrement& record) {
            const auto text = record.find(item);
            if (text == record.end()) return false;
            return how == ERecherche::Exacte ? text->second == value : text->second.starts_with(value);
        });
        return found;
    }

private:
    std::string password_digest_;
    std::vector<CTString> files_;
    std::map<CTString, std::vector<CEnregistrement>, std::less<>> open_files_;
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
