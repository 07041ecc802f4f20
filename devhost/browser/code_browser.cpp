/*
 * Reports to a visitor the controls of a window, then the functions and advanced types used by an
 * element's code, directly or through the procedures and classes that it reaches. Parcourt puts
 * the first routines in a Walk's queue, and Run empties it. The Read overloads go down the syntax
 * tree and hand each symbol to Use, which either reports it or queues more routines.
 */
#include "devhost/browser/code_browser.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "devhost/compiler/program.h"
#include "devhost/compiler/services/open_element.h"
#include "devhost/windows/window_store.h"
#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/functions.h"

namespace devhost {
namespace {

using namespace vxjava;
using namespace zelkan;

// Reads each routine that is reached once. Routines wait in a queue, so a long chain of calls needs no deep stack.
class Walk {
public:
    Walk(const Program& program, IBrowserVisiteur& visitor) : program_(program), visitor_(visitor) {}

    void Reach(const ast::Routine& routine) {
        // Marked when queued, not when read: two procedures that call each other are each queued
        // once, and the walk ends.
        if (reached_.insert(&routine).second) waiting_.push_back(&routine);
    }

    void ReachAll(const ast::File& file) {
        Reach(file.declarations);
        for (const ast::Routine& routine : file.routines) Reach(routine);
    }

    // Queues what runs without a call: the declarations and event routines of the elements other
    // than windows and queries. Their remaining routines are read only if something reaches them.
    void ReachStartUpCode() {
        for (const zelkan::Element& element : program_.Elements()) {
            if (element.symbol->IsWindow() || element.symbol->kind == Symbol::Kind::Query) continue;
            Reach(element.tree.declarations);
            for (const ast::Routine& routine : element.tree.routines) {
                if (routine.kind == ast::Routine::Kind::Event) Reach(routine);
            }
        }
    }

    void Run() {
        // Reading a routine may append to the queue; the loop goes on until nothing new is
        // reached.
        for (; !waiting_.empty(); waiting_.pop_front()) Read(*waiting_.front());
    }

private:
    const zelkan::Element& ElementOf(const ast::Routine& routine) const {
        // An event routine may belong to a control, and a control to another one; the climb stops
        // at the element that holds them. The search below expects to find that owner among the
        // program's elements.
        const Symbol* owner = routine.owner;
        while (owner->kind == Symbol::Kind::Control) owner = owner->owner;
        return *std::ranges::find(program_.Elements(), owner, &zelkan::Element::symbol);
    }

    void Read(const ast::Routine& routine) {
        const zelkan::Element& element = ElementOf(routine);
        // Each visit carries this place. It stays right for the whole routine because Use queues a
        // called procedure and does not read it at once.
        place_ = {element.source.name, NameOf(routine), element.source.type};
        for (const ast::Parameter& parameter : routine.parameters) Read(parameter.type, parameter.default_value);
        Read(routine.result, routine.constructions, routine.body);
        // The class record and the structures belong to the element, not to a routine. Tied to its
        // declarations, they are read once, and reported under that place.
        if (&routine == &element.tree.declarations) Read(element.tree.class_record, element.tree.structures);
    }

    void Use(const Symbol* symbol) {
        // A type or a step may have no symbol, which leaves nothing to report.
        if (!symbol) return;
        if (const auto* function = std::get_if<const stFonction*>(&symbol->detail)) {
            const CTStringView name = (*function)->sNom;
            // Uses are not gathered: a function named twice in a routine is visited twice, with
            // the same place.
            visitor_.VisiteFonction({(*function)->nNumero, {name, name, name}, place_});
        } else if (const auto* advanced = std::get_if<const stTypeAvance*>(&symbol->detail)) {
            const stTypeAvance& type = **advanced;
            visitor_.VisiteTypeAvance(
                {type.nFamille, type.nNumero, {type.sNom, type.sNomAnglais, type.sNomAnglais}, place_});
        } else if (symbol->kind == Symbol::Kind::Procedure) {
            Reach(symbol->Routine());
        } else if (symbol->kind == Symbol::Kind::Class) {
            // Naming a class reaches all its routines, called or not, and those of its base
            // classes, one level at each call until there is no base.
            ReachAll(*symbol->file);
            Use(symbol->base);
        }
    }

    // Any number of nodes, optional nodes, lists and variants.
    template <class First, class Second, class... Others>
    void Read(const First& first, const Second& second, const Others&... others) {
        // Takes off one argument at a time; the type of each then chooses its overload, so a
        // node's parts can be listed in one call.
        Read(first);
        Read(second, others...);
    }
    template <class Node>
    void Read(Node* node) {
        // A null pointer is an optional part that the source leaves out, such as a parameter's
        // default value.
        if (node) Read(*node);
    }
    template <class Node>
    void Read(std::span<Node> nodes) {
        for (const Node& node : nodes) Read(node);
    }
    template <class... Nodes>
    void Read(const std::variant<Nodes...>& node) {
        // Each alternative needs an overload that accepts it, if only an empty one as for
        // literals; a new kind of node does not compile without it.
        std::visit([this](const auto& alternative) { Read(alternative); }, node);
    }

    void Read(const ast::Type& type) {
        Use(type.symbol);
        // Goes into the inner types too, so an array of a class reaches the class.
        Read(type.element, type.arguments);
    }
    void Read(const ast::Step& step) {
        Use(step.symbol);
        Read(step.arguments);
    }
    void Read(const ast::Record& record) { Read(record.members); }
    void Read(const ast::Member& member) { Read(member.type, member.initial_value); }

    void Read(const ast::Expression& expression) { Read(expression.node); }
    void Read(const ast::Literal&) {}
    void Read(const ast::Operation& operation) { Read(operation.operands); }
    void Read(const ast::Allocation& allocation) { Read(allocation.type); }
    void Read(const ast::Path& path) { Read(path.steps); }

    void Read(const ast::Statement& statement) { Read(statement.node); }
    void Read(const ast::Declaration& declaration) { Read(declaration.type, declaration.value); }
    void Read(const ast::Constants&) {}
    void Read(const ast::Assignment& assignment) { Read(assignment.target, assignment.value); }
    void Read(const ast::Command& command) { Read(command.operand); }
    void Read(const ast::If& choice) { Read(choice.branches); }
    void Read(const ast::Branch& branch) { Read(branch.condition, branch.body); }
    void Read(const ast::Switch& choice) { Read(choice.selector, choice.cases); }
    void Read(const ast::Case& branch) { Read(branch.tests, branch.body); }
    void Read(const ast::CaseTest& test) { Read(test.first, test.second); }
    void Read(const ast::Loop& loop) { Read(loop.operand, loop.body); }
    void Read(const ast::For& loop) { Read(loop.first, loop.last, loop.step, loop.body); }
    void Read(const ast::ForEach& loop) { Read(loop.source, loop.other, loop.body); }
    void Read(const ast::Try& guarded) { Read(guarded.body, guarded.handler, guarded.otherwise); }

    const Program& program_;
    IBrowserVisiteur& visitor_;
    std::unordered_set<const ast::Routine*> reached_;
    std::deque<const ast::Routine*> waiting_;
    stEmplacement place_;
};

}  // namespace

void CodeBrowser::Parcourt(ETypeElement type, CTStringView name, IBrowserVisiteur& visitor) const {
    const zelkan::Element* element = program_.Find(type, name);
    if (!element) return;
    if (element->symbol->IsWindow()) {
        // Expects a window that the program knows to be in the store under the same name.
        for (const Control& control : windows_.Find(name)->controls()) {
            // Controls without a parent are not reported.
            if (control.parent) visitor.VisiteChamp(control.kind, control.name);
        }
    }

    Walk walk(program_, visitor);
    // The queue is filled before Run. For the project, the start-up code may name routines already
    // queued, which Reach ignores.
    walk.ReachAll(element->tree);
    if (type == ETypeElement::Projet) walk.ReachStartUpCode();
    walk.Run();
}

}  // namespace devhost
