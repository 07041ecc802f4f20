// The numbered functions of the stand-in runtime, one row each.
#include <cstdlib>

#include "devhost/runtime/window_runtime.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"

namespace devhost::runtime {
namespace {

// One call: its arguments, read as what they designate.
struct Call {
    WindowRuntime& runtime;
    const Values& arguments;

    bool Has(std::size_t index) const { return index < arguments.size(); }
    const Value& At(std::size_t index) const {
        if (!Has(index)) throw Error("a runtime function lacks an argument");
        return arguments[index];
    }
    int Int(std::size_t index) const { return At(index).Int(); }
    std::string Text(std::size_t index) const { return At(index).Text(); }
    Values From(std::size_t index) const {
        At(index - 1);
        return {std::next(arguments.begin(), index), arguments.end()};
    }

    Element& element() const { return runtime.Find(Text(0)); }
    List& list() const { return element().As<List>(); }
    Table& table() const { return element().As<Table>(); }
    Column& column() const { return element().As<Column>(); }
    Desktop& desktop() const { return runtime.desktop(); }
};

// A function's body; one that returns nothing answers the empty value.
struct Function {
    template <typename Body>
    Function(Body body)
        : run([body](const Call& call) -> Value {
              if constexpr (std::is_void_v<decltype(body(call))>) {
                  return body(call), Value();
              } else {
                  return body(call);
              }
          }) {}

    std::function<Value(const Call&)> run;
};

void Nothing(const Call&) {}

// Answers a setting, and changes it when the call has an argument at `index`.
int Setting(const Call& call, std::size_t index, int& setting) {
    if (call.Has(index)) setting = call.Int(index);
    return setting;
}

int Handle(const Call& call) {
    const Window* window = call.Has(0) ? call.runtime.FindWindow(call.Text(0)) : call.runtime.TryCurrent();
    if (!window && call.Has(0)) throw Declined("window " + Quoted(call.Text(0)) + " is not open");
    return window ? window->handle : 0;
}

void Open(const Call& call) {
    call.runtime.Open(call.Text(0));
}

void Focus(const Call& call) {
    call.runtime.Current().focus = &call.element();
}

// Drops the groups' braces, the control words and the font and colour tables of a rich text.
std::string PlainText(const Call& call) {
    const Element* field = call.runtime.TryFind(call.Text(0));
    std::string text = field ? field->Read(Property::Valeur).Text() : call.Text(0);
    if (!text.starts_with("{\\rtf")) return text;
    std::string plain;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{' || text[at] == '}') {
            depth += text[at] == '{' ? 1 : -1;
        } else if (text[at] == '\\') {
            at = std::min(text.find_first_of(" \\{}", at + 1), text.size());
            if (text[at] != ' ') --at;
        } else if (depth == 1) {
            plain += text[at];
        }
    }
    return plain;
}

int AddRow(const Call& call) {
    return call.table().Add(call.From(1));
}

void RemoveRow(const Call& call) {
    call.table().Remove(call.Has(1) ? call.Int(1) : call.table().Selected());
}

void ClearRows(const Call& call) {
    call.table().Clear();
}

int CountRows(const Call& call) {
    return call.table().size();
}

int SelectedRow(const Call& call) {
    return call.table().Selected(call.Int(1));
}

void SelectRow(const Call& call) {
    call.table().Select({call.Int(1)});
}

int FindRow(const Call& call) {
    Table& table = call.column().table();
    return table.Find(call.column().index(), call.At(1), table.AllRows());
}

void SortRows(const Call& call) {
    Table* table = nullptr;
    std::vector<Table::SortKey> keys;
    for (const std::string& key : Split(call.Text(0), "\t")) {
        const bool has_sign = key.starts_with('+') || key.starts_with('-');
        const Column& column = call.runtime.Find(key.substr(has_sign ? 1 : 0)).As<Column>();
        table = &column.table();
        keys.push_back({column.index(), key.starts_with('-')});
    }
    table->Sort(keys);
}

int WalkTree(const Call& call) {
    if (call.Text(2) == "+") return call.table().NextSibling(call.Int(1));
    const std::vector<int> children = call.table().Children(call.Int(1));
    return children.empty() ? kNone : children.front();
}

int FindChild(const Call& call) {
    Table& tree = call.column().table();
    return tree.Find(call.column().index(), call.At(1), tree.Children(call.Int(3)));
}

void CollapseTree(const Call& call) {
    for (const int row : call.table().AllRows()) call.table().Expand(row, false);
}

// A file into a folder, or to the path given; or, for a source that ends in "\\*" or "/*", each file of that folder.
bool CopyFiles(const Call& call) {
    using namespace vxjava;
    const CTString source = sDepuisUtf8(call.Text(0));
    const CTString destination = sDepuisUtf8(call.Text(1));
    const bool into_folder = bRepertoireExiste(stLieu::HorsProjet(destination));
    const auto copy = [&](CTStringView file) {
        return bCopieFichier(
            stLieu::HorsProjet(into_folder ? sJointChemin(destination, sFichierDe(file)) : destination),
            stLieu::HorsProjet(file));
    };
    if (!source.ends_with(u"\\*") && !source.ends_with(u"/*")) return copy(source);
    if (!into_folder) return false;
    bool copied = true;
    for (const CTString& name : ListeNomsFichiers(stLieu::HorsProjet(sDossierDe(source)))) {
        copied &= copy(sJointChemin(sDossierDe(source), name));
    }
    return copied;
}

std::string HomeFolder(const Call&) {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

using enum vxjava::EFonctionMoteur;
using C = const Call&;

// clang-format off
const std::map<vxjava::EFonctionMoteur, Function> kFunctions = {
  {Traitement,            [](C c) { return c.runtime.Run(c.Text(0), vxjava::ETraitement{c.Int(1)}, c.From(2)); }},
  {Langue,                [](C c) { return Setting(c, 0, c.desktop().language); }},
  {ElementExiste,         [](C c) { return c.runtime.TryFind(c.Text(0)) != nullptr; }},

  {OuvreFenetre,          Open},
  {OuvreFenetreFille,     Open},
  {FermeFenetre,          [](C c) { c.runtime.Close(c.Text(0)); }},
  {RedessineFenetres,     Nothing},
  {HandleFenetre,         Handle},
  {DonneFocus,            Focus},
  {Sablier,               Nothing},
  {TitreMessage,          [](C c) { c.desktop().message_title = c.Text(0); }},
  {MetEnEvidence,         Focus},
  {SourisX,               [](C c) { return c.desktop().mouse_x; }},
  {SourisY,               [](C c) { return c.desktop().mouse_y; }},
  {TexteBrut,             PlainText},
  {FichierAide,           [](C c) { c.desktop().help_file = c.Text(1); }},
  {ChargeFenetreInterne,  [](C c) { c.runtime.Embed(c.element(), c.Text(1)); }},
  {LangueSaisie,          [](C c) { return Setting(c, 1, c.desktop().input_language); }},
  {AfficheMessage,        [](C c) { c.runtime.script().Tell(c.Text(0)); }},

  {ListeAjoute,           [](C c) { c.list().Append(c.Text(1)); }},
  {ListeSelection,        [](C c) { return c.list().selection(); }},
  {ListeInsere,           [](C c) { c.list().Insert(c.Int(2), c.Text(1)); }},
  {ListeVide,             [](C c) { c.list().Clear(); }},
  {ListeSelectionne,      [](C c) { c.list().Select(c.Int(1)); }},
  {ListeDeselectionne,    [](C c) { c.list().Select(kNone); }},
  {ListeNombre,           [](C c) { return c.list().size(); }},
  {ListeCherche,          [](C c) { return c.list().Find(c.At(1)); }},
  {ListeNombreSelections, [](C c) { return c.list().selection() == kNone ? 0 : 1; }},

  {TableSupprime,         RemoveRow},
  {TableAjoute,           AddRow},
  {TableVide,             ClearRows},
  {TableNombre,           CountRows},
  {TableSelection,        SelectedRow},
  {TableSelectionne,      SelectRow},
  {TableAjouteLigne,      AddRow},
  {TableTrie,             SortRows},
  {TableCherche,          FindRow},
  {TableLigneSous,        [](C c) { return c.desktop().row_under_mouse; }},
  {TableValideSaisie,     [](C c) { c.table(); }},

  {ArbreAjoute,           [](C c) { return c.table().Add(c.From(2), c.Int(1)); }},
  {ArbreInsere,           [](C c) { return c.table().Add(c.From(3), c.Int(1), c.Int(2)); }},
  {ArbreEnrouleTout,      CollapseTree},
  {ArbreDeroule,          [](C c) { c.table().Expand(c.Int(1), true); }},
  {ArbreParcourt,         WalkTree},
  {ArbreParent,           [](C c) { return c.table().Parent(c.Int(1)); }},
  {ArbreCherche,          FindChild},

  {ZoneAjoute,            AddRow},
  {ZoneSupprime,          RemoveRow},
  {ZoneVide,              ClearRows},
  {ZoneNombre,            CountRows},
  {ZoneSelection,         SelectedRow},
  {ZoneSelectionne,       SelectRow},
  {ZoneDeselectionne,     [](C c) { c.table().Select({}); }},
  {ZoneCherche,           FindRow},
  {ZoneTrie,              SortRows},

  {RepertoireSysteme,     HomeFolder},
  {OuvreAdresse,          [](C c) { c.runtime.script().Tell("Opening " + c.Text(0)); }},
  {CopieFichiers,         CopyFiles},
  {PressePapiers,         [](C c) { return c.desktop().clipboard; }},
};
// clang-format on

}  // namespace

Value CallFunction(WindowRuntime& runtime, vxjava::EFonctionMoteur function, const Values& arguments) {
    const auto found = kFunctions.find(function);
    if (found == kFunctions.end()) {
        throw Error("unknown runtime function " + std::to_string(static_cast<int>(function)));
    }
    return found->second.run({runtime, arguments});
}

}  // namespace devhost::runtime
