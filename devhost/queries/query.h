// A query, as its JSON describes it (see docs/queries.md).
#pragma once

#include <functional>
#include <map>

#include "hostapi/queries.h"

namespace devhost {

class Json;
class Project;

// A node of a query's tree, ready to describe itself and all that lies under it to an exporter.
using QueryNode = std::function<vxjava::TNoeudRequete(vxjava::IExportRequete&)>;

struct QueryTree {
    QueryNode root;                             // empty for a query that is only SQL text
    std::map<int, vxjava::CTString> operators;  // the words of those that it uses, by code
};

class Query final : public vxjava::IRequeteHote {
public:
    // Throws a Failure when the description is malformed.
    Query(vxjava::CTString name, const Json& description);

    vxjava::CTString sGetNom() const override { return name_; }
    vxjava::CTString sGetCodeSQL() const override { return sql_; }
    void Exporte(vxjava::IExportRequete& exporter) const override;

private:
    vxjava::CTString name_;
    vxjava::CTString sql_;
    QueryTree tree_;
};

// The queries that are elements of a project.
class QueryStore final : public vxjava::IServiceRequetesHote {
public:
    explicit QueryStore(const Project& project);

    const Query* pGetRequete(vxjava::CTStringView name) const override;

private:
    std::map<vxjava::CTString, Query> queries_;  // by folded name
};

}  // namespace devhost
