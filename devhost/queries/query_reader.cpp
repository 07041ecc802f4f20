/*
 * Compiles a query's JSON into nested functions that later describe it to an exporter. Reading
 * checks the shapes and the operators and fixes what each node will say; running the root then
 * makes the exporter calls. Operators met on the way are collected by code, for Query::Exporte to
 * check before it runs the root. The functions hold copies of what they need, because they outlive
 * the reader and the JSON.
 */
#include "devhost/queries/query_reader.h"

#include <algorithm>

#include "devhost/common/json.h"
#include "support/text/shown_value.h"
#include "support/values/any.h"

namespace devhost {
namespace {

using namespace vxjava;
using Name = TNoeudRequete;
using Out = IExportRequete;
using Nodes = std::vector<QueryNode>;

// The order counts: ReadOperation accepts a leading "NOT " for the forms from Like to Null, so a
// new form belongs inside or outside that range accordingly.
enum class Form { Plain, Aggregate, Like, Between, In, Null, Match, Exists };

// One row ties the word written in JSON to the exporter's code and to the options that its node
// needs. Only a least number of operands is checked: ["+", 1, 2, 3] becomes one node with three.
struct Operator {
    CTStringView word;
    int code;
    Form form = Form::Plain;
    size_t min_operands = 2;
};

// clang-format off
constexpr Operator kOperators[] = {
    {u"+", 0}, {u"-", 1, Form::Plain, 1}, {u"*", 4}, {u"/", 5},
    {u"=", 9}, {u"<>", 10}, {u">", 11}, {u">=", 12}, {u"<", 13}, {u"<=", 14},
    {u"AND", 24}, {u"OR", 25}, {u"NOT", 26, Form::Plain, 1},
    {u"LIKE", kOperateurLike, Form::Like}, {u"BETWEEN", 33, Form::Between, 3}, {u"IN", 34, Form::In},
    {u"NULL", 35, Form::Null, 1}, {u"MATCH", 36, Form::Match}, {u"EXISTS", 37, Form::Exists, 1},
    {u"COUNT", 40, Form::Aggregate, 0}, {u"SUM", 41, Form::Aggregate, 1}, {u"AVG", 42, Form::Aggregate, 1},
    {u"MIN", 43, Form::Aggregate, 1}, {u"MAX", 44, Form::Aggregate, 1},
    {u"SOUNDEX", 73, Form::Plain, 1}, {u"RANDOM", 94, Form::Plain, 0},
};
// clang-format on

// Numbered from 1.
constexpr CTStringView kJoins[] = {u"inner", u"left", u"right", u"full"};

constexpr int kMaxDepth = 100;
constexpr int kAll = 1;
constexpr int kDistinct = 2;
constexpr int kOtherOperand = 0;

bool IsQuery(const Json& json) {
    return json.IsObject() && json.Find("select");
}

// An object marks a literal text: {"text": "abc"} is the string abc, while a bare "abc" is the
// name of an item.
bool IsText(const Json& json) {
    return json.IsObject() && json.Find("text");
}

std::optional<CAny> LiteralOf(const Json& json) {
    // Tested before the general number, so that 3 becomes an Entier and a value such as 3.5 a
    // Reel.
    if (json.IsInteger()) return CAny::Entier(json.Integer());
    if (json.IsNumber()) return CAny::Reel(json.Number());
    if (json.IsBoolean()) return CAny::Booleen(json.Boolean());
    if (IsText(json)) return CAny::Chaine(json.Text("text"));
    return std::nullopt;
}

// A pattern says by its own wildcards how it matches.
stOptionsLike LikeOptions(const Json& pattern, bool negated) {
    // A pattern that is not a literal, a parameter for example, counts as empty and sets no
    // wildcard flag.
    const CTString text = IsText(pattern) ? pattern.Text("text") : CTString();
    const bool leading = text.starts_with(u'%');
    // An escaped final % is no wildcard, and the length test keeps a lone "%" from counting at
    // both ends. So "abc%" sets the second flag, "%abc%" the third and "%abc" the fourth; "50\%"
    // sets none of them.
    const bool trailing = text.size() > 1 && text.ends_with(u'%') && !text.ends_with(u"\\%");
    return {false, trailing && !leading, leading && trailing, leading && !trailing, negated, u'\\'};
}

// "name", or "name AS alias".
std::pair<CTString, CTString> NameAndAlias(CTStringView text) {
    constexpr CTStringView kAs = u" AS ";
    // Only the first " AS " in capitals splits: "Total AS T" gives "Total" and "T", while "Total
    // as T" stays whole with an empty alias.
    const size_t as = text.find(kAs);
    return {CTString(text.substr(0, as)), CTString(as == kIntrouvable ? u"" : text.substr(as + kAs.size()))};
}

// A node with a list of elements.
QueryNode ListOf(const QueryNode& make, const Nodes& elements) {
    // The list node is asked for before its elements are described, and they are added in the
    // order given.
    return [=](Out& out) {
        Name list = make(out);
        for (const QueryNode& element : elements) out.AjouteElement(list, element(out));
        return list;
    };
}

// Reads one description and is then spent, as Read moves the tree out. Aliases are collected while
// sources are read, so a source must be read before the items that use its alias.
class Reader {
public:
    QueryTree Read(const Json& json) {
        if (IsQuery(json)) {
            tree_.root = ReadSelect(json);
        } else if (json.Find("update")) {
            json.AllowOnly({"sql", "update", "set", "where"});
            tree_.root = ReadChange(ETypeRequete::Update, json["update"], json);
        } else if (json.Find("insert")) {
            json.AllowOnly({"sql", "insert", "set"});
            tree_.root = ReadChange(ETypeRequete::Insert, json["insert"], json);
        } else if (json.Find("delete")) {
            json.AllowOnly({"sql", "delete", "where"});
            tree_.root = ReadChange(ETypeRequete::Delete, json["delete"], json);
        } else {
            json.AllowOnly({"sql"});
        }
        return std::move(tree_);
    }

private:
    using ReadOne = QueryNode (Reader::*)(const Json&);

    QueryNode Nested(ReadOne read, const Json& json) {
        // Counted up before the test and down after the read: level 100 is still read, level 101
        // fails, and neighbours on one level do not add up.
        if (++depth_ > kMaxDepth) json.Fail(u"nested too deeply");
        QueryNode node = (this->*read)(json);
        --depth_;
        return node;
    }

    Nodes Each(ReadOne read, std::span<const Json> items) {
        Nodes nodes;
        for (const Json& item : items) nodes.push_back(Nested(read, item));
        return nodes;
    }

    static QueryNode QueryOf(ETypeRequete type, Nodes clauses) {
        return [type, clauses = std::move(clauses)](Out& out) {
            std::vector<Name> names;
            // The clauses are described before the query node itself is made, and attached
            // afterwards in the order of the list.
            for (const QueryNode& clause : clauses) names.push_back(clause(out));
            Name query = out.Requete(type);
            for (const Name& name : names) out.AjouteClause(query, name);
            return query;
        };
    }

    QueryNode ReadChange(ETypeRequete type, const Json& file, const Json& json) {
        // The target is read first, so that an alias it declares is known to the items of "set"
        // and "where". It goes out as From for all three types.
        Nodes clauses{ListOf(&Out::From, {ReadSource(file)})};
        if (type != ETypeRequete::Delete) {
            Nodes pairs;
            for (const auto& [item, value] : json["set"].Members()) {
                // Items and values alternate in one flat list: two members give item, value, item,
                // value.
                pairs.insert(pairs.end(), {Item(item), ReadExpression(value)});
            }
            clauses.push_back(ListOf(&Out::Set, pairs));
        }
        AddCondition(clauses, json.Find("where"), &Out::Where);
        return QueryOf(type, clauses);
    }

    QueryNode ReadSelect(const Json& json) {
        json.AllowOnly({"sql", "select", "distinct", "from", "where", "groupBy", "having", "orderBy", "limit", "offset",
                        "union", "unionAll"});
        // The sources come first: they name the files of the items.
        const QueryNode from = ListOf(&Out::From, Each(&Reader::ReadSource, json["from"].Items()));
        const int type = json.Boolean("distinct") ? kDistinct : kAll;
        Nodes clauses{
            ListOf([=](Out& out) { return out.Select(type); }, Each(&Reader::ReadExpression, json.Items("select"))),
            from};
        AddCondition(clauses, json.Find("where"), &Out::Where);
        if (const auto items = json.Find("groupBy")) {
            clauses.push_back(ListOf(&Out::GroupBy, Each(&Reader::ReadExpression, items->Items())));
        }
        AddCondition(clauses, json.Find("having"), &Out::Having);
        if (json.Find("orderBy")) clauses.push_back(ReadOrder(json.Texts("orderBy"), json.Items("select")));
        if (json.Find("limit")) {
            clauses.push_back([count = json.Integer("limit"), offset = json.Integer("offset")](Out& out) {
                return out.Limit(kAll, count, offset);
            });
        }
        const QueryNode query = QueryOf(ETypeRequete::Select, std::move(clauses));
        // With both keys present, the "union" query is attached first and the "unionAll" one
        // second, both to this query's node.
        return WithUnion(WithUnion(query, json.Find("union"), false), json.Find("unionAll"), true);
    }

    void AddCondition(Nodes& clauses, const std::optional<Json>& json, Name (Out::*clause)(const Name&)) {
        if (!json) return;
        clauses.push_back(
            [clause, condition = ReadExpression(*json)](Out& out) { return (out.*clause)(condition(out)); });
    }

    QueryNode WithUnion(QueryNode query, const std::optional<Json>& json, bool all) {
        if (!json) return query;
        return [=, other = Nested(&Reader::ReadSelect, *json)](Out& out) {
            Name first = query(out);
            out.AjouteUnion(first, other(out), all);
            return first;
        };
    }

    QueryNode ReadOrder(const std::vector<CTString>& items, const std::vector<Json>& selected) {
        struct Sort {
            QueryNode item;
            bool descending;
            int index;
        };
        std::vector<Sort> sorts;
        for (const CTString& item : items) {
            const CTStringView name = sRogneDebut(item, u"-");
            // Compares the whole text of a selected item. With "Name" and "Total" selected,
            // "-Total" sorts descending with index 1; an item not selected, or selected as "Total
            // AS T", gets -1.
            const auto place =
                std::ranges::find_if(selected, [&](const Json& json) { return json.IsText() && json.Text() == name; });
            sorts.push_back({Item(name), name != item, place == selected.end() ? -1 : int(place - selected.begin())});
        }
        return [=](Out& out) {
            Name order = out.OrderBy();
            for (const Sort& sort : sorts) out.AjouteTri(order, sort.item(out), sort.descending, sort.index);
            return order;
        };
    }

    QueryNode ReadSource(const Json& json) {
        if (!json.IsText()) return ReadJoin(json);
        const auto [name, alias] = NameAndAlias(json.Text());
        // An empty alias is not stored, since Item looks up an empty source for a name without a
        // file.
        if (!alias.empty()) files_by_alias_[alias] = name;
        return [=](Out& out) { return out.Fichier(name, alias); };
    }

    QueryNode ReadJoin(const Json& json) {
        json.AllowOnly({"join", "left", "right", "on"});
        const auto kind = std::ranges::find(kJoins, json["join"].Text());
        if (kind == std::end(kJoins)) json["join"].Fail(Formate(u"expected one of {0}", sJoint(kJoins, u", ")));
        const QueryNode left = Nested(&Reader::ReadSource, json["left"]);
        const QueryNode right = Nested(&Reader::ReadSource, json["right"]);
        // Read after both sides, whose aliases the condition may use.
        const QueryNode condition = ReadExpression(json["on"]);
        return [=, left_is_file = json["left"].IsText(), right_is_file = json["right"].IsText()](Out& out) {
            // Join numbers start at 1, so "left", at index 1 of kJoins, is passed as 2.
            Name join = out.Jointure(1 + int(kind - kJoins));
            // Described in a statement of its own: as two arguments of one call, left and right
            // could be described in either order.
            const Name left_name = left(out);
            out.FixePartiesJointure(join, left_name, left_is_file, right(out), right_is_file);
            out.FixeConditionJointure(join, condition(out));
            return join;
        };
    }

    // "Item", "File.Item" or "File.Item AS Alias".
    QueryNode Item(CTStringView text) {
        const auto [path, alias] = NameAndAlias(text);
        const size_t point = path.find(u'.');
        const CTString name = point == kIntrouvable ? path : path.substr(point + 1);
        const CTString source = point == kIntrouvable ? CTString() : path.substr(0, point);
        // With "Customer AS C" as a source, "C.Name" gives the file Customer and the source C; an
        // unaliased "Customer.Name" gives Customer for both, and "Name" leaves both empty.
        const CTString file = files_by_alias_.contains(source) ? files_by_alias_.at(source) : source;
        return [=](Out& out) { return out.Rubrique(name, alias.empty() ? name : alias, file, source); };
    }

    QueryNode ReadExpression(const Json& json) {
        if (const auto value = LiteralOf(json)) return [=](Out& out) { return out.Litteral(*value); };
        if (json.IsText()) return Item(json.Text());
        if (json.IsList()) return ReadOperation(json);
        if (IsQuery(json)) return ReadSelect(json);
        if (json.Find("parameter")) return [name = json.Text("parameter")](Out& out) { return out.Parametre(name); };
        json.AllowOnly({"value", "as"});
        return [value = Nested(&Reader::ReadExpression, json["value"]), alias = json["as"].Text()](Out& out) {
            Name name = value(out);
            out.FixeAlias(name, alias);
            return name;
        };
    }

    // [operator, operand...]
    QueryNode ReadOperation(const Json& json) {
        const std::vector<Json> items = json.Items();
        const CTString text = items.empty() ? CTString() : items.front().Text();
        const bool negated = text.starts_with(u"NOT ");
        // The prefix needs its space: "NOT IN" is looked up as IN, while "NOT" alone is the
        // operator itself. "NOT SUM" is refused by the test on the form.
        const auto op = std::ranges::find(kOperators, negated ? text.substr(4) : text, &Operator::word);
        if (op == std::end(kOperators) || (negated && (op->form < Form::Like || op->form > Form::Null))) {
            json.Fail(Formate(u"unknown operator \"{0}\"", CValeurAffichee::Texte(text).sTexte()));
        }
        const auto operands = std::span(items).subspan(1);
        if (operands.size() < op->min_operands) json.Fail(Formate(u"too few operands for {0}", text));
        // Recorded without "NOT ", so IN and NOT IN ask the exporter about the same code.
        tree_.operators[op->code] = op->word;

        const Nodes nodes = Each(&Reader::ReadExpression, operands);
        // The count test above makes operands.back() valid here, as EXISTS needs one operand and
        // IN two. IN followed by plain values goes on to the general case.
        if (op->form == Form::Exists || (op->form == Form::In && IsQuery(operands.back()))) {
            if (!IsQuery(operands.back())) json.Fail(u"expected a query");
            return SubQuery(op->code, text, nodes);
        }
        const stOptionsLike like = op->form == Form::Like ? LikeOptions(operands.back(), negated) : stOptionsLike();
        // The kind of an operand matters only for a pattern, which comes last.
        const int last_kind = !operands.empty() && LiteralOf(operands.back()) ? kGenreLitteral : kOtherOperand;
        return [=](Out& out) {
            Name name = op->form == Form::Aggregate ? out.Agregat(op->code, op->word, text, kAll)
                                                    : out.Expression(op->code, op->word, text);
            if (op->form == Form::Between) out.OptionBetween(name, negated);
            // The first operand is the value looked for: ["IN", "Id", 1, 2, 3] has four nodes and
            // passes 3.
            if (op->form == Form::In) out.OptionsIn(name, int(nodes.size()) - 1, negated);
            if (op->form == Form::Null) out.OptionNull(name, negated);
            if (op->form == Form::Match) out.OptionMatchAgainst(name, true);
            if (op->form == Form::Like) out.OptionsLike(name, like);
            for (const QueryNode& node : nodes) {
                // The address tells the last operand apart, which is why the loop takes the nodes
                // by reference.
                out.AjouteOperande(name, op->code, node(out), &node == &nodes.back() ? last_kind : kOtherOperand);
            }
            return name;
        };
    }

    // The query is the last operand; what it is compared with, if anything, is the first.
    static QueryNode SubQuery(int type, const CTString& text, const Nodes& operands) {
        return [=](Out& out) {
            // ["IN", "Id", query] passes Id and the word; ["EXISTS", query] passes an empty name
            // and an empty word. As NOT IN has the same code as IN, the word alone carries the
            // negation.
            const Name compared = operands.size() > 1 ? operands.front()(out) : Name();
            Name query = operands.back()(out);
            out.SousRequete(query, type, compared, compared.empty() ? CTString() : text);
            return query;
        };
    }

    QueryTree tree_;
    std::map<CTString, CTString> files_by_alias_;
    int depth_ = 0;
};

}  // namespace

QueryTree ReadQueryTree(const Json& description) {
    return Reader().Read(description);
}

}  // namespace devhost
