/*
 * Holds each query as a tree of functions built when it is loaded, and replays that tree into an
 * exporter on request.
 */
#include "devhost/queries/query.h"

#include "devhost/project/project.h"
#include "devhost/queries/query_reader.h"

namespace devhost {

using namespace vxjava;

Query::Query(CTString name, const Json& description)
    : name_(std::move(name)), sql_(description.Text("sql")), tree_(ReadQueryTree(description)) {}

void Query::Exporte(IExportRequete& exporter) const {
    if (!tree_.root) return exporter.Refuse(u"La requête n'a pas été analysée.");
    // Every operator is checked before Debute, so a refused query has described nothing to the
    // exporter.
    for (const auto& [code, word] : tree_.operators) {
        if (!exporter.bOperateurSupporte(code)) return exporter.Refuse(Formate(u"{0} n'est pas disponible.", word));
    }
    exporter.Debute();
    exporter.Termine(tree_.root(exporter));
}

QueryStore::QueryStore(const Project& project) {
    for (const Element& element : project.elements()) {
        if (element.type != ETypeElement::Requete) continue;
        // Of two names that differ only in case the first is kept, though the second's file is
        // loaded as well.
        queries_.try_emplace(sCleSansCasse(element.name), element.name,
                             Json::Load(project.Place(element.file), kQueryLimits));
    }
}

const Query* QueryStore::pGetRequete(CTStringView name) const {
    const auto entry = queries_.find(sCleSansCasse(name));
    return entry == queries_.end() ? nullptr : &entry->second;
}

}  // namespace devhost
