/*
 * Gives the names in one element's tree their symbols and checks its declarations and routines, in
 * passes: DeclareTypes, ResolveBases, DeclareMembers, ResolveDeclarationCode, ResolveRoutines.
 * Each pass looks up what earlier ones put into the shared table_, also for other elements, so a
 * pass has to be finished for the whole project before the next begins. DeclareTypes sets
 * element_.symbol, which the others dereference. An error is thrown as a CompileError and caught
 * by the nearest Guard, so one bad declaration does not keep its neighbours from being checked.
 */
#include "devhost/compiler/semantics/element_resolver.h"

#include <algorithm>
#include <set>

#include "devhost/compiler/semantics/routine_resolver.h"
#include "hostapi/code/routine.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;
using Kind = Symbol::Kind;

// Name and owner together select the code, as the same name stands for different events on
// different owners.
struct NamedEvent {
    std::u16string_view name;
    Kind owner;
    TypeTraitement code;
};

// Keeps message numbers apart from the small codes in the table below: DoubleClic is 65536 + 515 =
// 66051.
constexpr TypeTraitement kSystemMessage = 0x10000;

// "Initialisation" is kFinInitialisation on a window but kInitialisationChamp on an internal
// window or a control. ResolveEvent takes the first row that matches, so a second row with the
// same name and owner would never be reached. Kinds without a row, such as Query, have no named
// events.
constexpr NamedEvent kNamedEvents[] = {
    {u"Fermeture", Kind::Project, kTerminaisonProjet},
    {u"Fermeture", Kind::Collection, kTerminaisonCollection},
    {u"Fermeture", Kind::Class, kTerminaisonClasse},
    {u"Fermeture", Kind::Window, kFermetureFenetre},
    {u"Initialisation", Kind::Window, kFinInitialisation},
    {u"PriseDeFocus", Kind::Window, 11},
    {u"PerteDeFocus", Kind::Window, 12},
    {u"Redimensionnement", Kind::Window, 13},
    {u"Initialisation", Kind::InternalWindow, kInitialisationChamp},
    {u"Fermeture", Kind::InternalWindow, kFermetureFenetre},
    {u"Initialisation", Kind::Control, kInitialisationChamp},
    {u"FinInitialisation", Kind::Control, kFinInitialisation},
    {u"Entrée", Kind::Control, 15},
    {u"Sortie", Kind::Control, 16},
    {u"Modification", Kind::Control, 17},
    {u"Clic", Kind::Control, 18},
    {u"AffichageLigne", Kind::Control, 21},
    {u"ClicDroit", Kind::Control, 30},
    {u"SélectionMenu", Kind::Control, kSelectionMenu},
    {u"Sélection", Kind::Control, 33},
    {u"DoubleClic", Kind::Control, kSystemMessage + 515},
};

// The default covers queries and whatever type has no case, so a new type of element becomes a
// Query until it gets a case of its own.
Kind KindOf(ETypeElement type) {
    switch (type) {
        case ETypeElement::Projet: return Kind::Project;
        case ETypeElement::Collection: return Kind::Collection;
        case ETypeElement::Classe: return Kind::Class;
        case ETypeElement::Fenetre:
        case ETypeElement::FenetreAndroid: return Kind::Window;
        case ETypeElement::FenetreInterne:
        case ETypeElement::FenetreInterneAndroid: return Kind::InternalWindow;
        default: return Kind::Query;
    }
}

// Relies on the numeric order of the codes: those up to ZKDSTRA qualify, apart from the two named
// here.
bool TakesInitialValue(const ast::Type& type) {
    return type.code <= ZKDSTRA && type.code != ZKCY && type.code != ZKDECIMAL;
}

}  // namespace

// The symbol is made outside the Guard, so that it exists for the later passes even when
// DeclareElement fails.
void ElementResolver::DeclareTypes() {
    element_.symbol =
        &table_.New({.kind = KindOf(element_.source.type), .name = element_.source.name, .file = &element_.tree});
    reporter_.Guard([&] { DeclareElement(); });
    for (ast::Record& record : element_.tree.structures) {
        const Symbol& structure = table_.New({.kind = Kind::Structure, .name = record.name.text(), .detail = &record});
        // Set before the guarded declaration: DeclareMembers dereferences it even for a structure
        // whose name was refused.
        record.symbol = &structure;
        // Only its window can name the structure of a window.
        const Symbol* scope = element_.symbol->IsWindow() ? element_.symbol : kEverywhere;
        reporter_.Guard([&] { table_.types.Declare(scope, record.name, structure); });
    }
}

void ElementResolver::DeclareElement() {
    Symbol& element = *element_.symbol;
    const ast::Name name = NameOf(element.name);
    const ast::Record* record = element_.tree.class_record;
    if (element.kind == Kind::Class) {
        // A class is looked for under the name of its element, so the name in its text must have
        // the same key. The error points at the name in the text if there is one.
        if (!record || record->name.key() != name.key()) {
            throw CompileError{record ? record->name.at : name.at,
                               "this file must declare CLASSE " + sVersUtf8(element.name)};
        }
        element.detail = record;
        table_.types.Declare(kEverywhere, record->name, element);
    } else if (record) {
        throw CompileError{record->name.at, "a class is declared in a file of its own, under classes/"};
    }
    // The project is left out: a class or a window often bears its name.
    if (element.kind != Kind::Project) table_.elements.Declare(kEverywhere, name, element);
    // A heading without a word means that the declarations have no PARAMETRES, which is right for
    // any element.
    if (const ast::Name& heading = element_.tree.declarations.name; heading.word && !element.IsWindow()) {
        throw CompileError{heading.at, "only a window has PARAMETRES"};
    }
}

// Runs once the types of all elements are declared, as a base may stand in any file.
void ElementResolver::ResolveBases() {
    if (!element_.tree.class_record) return;
    Symbol& derived = *element_.symbol;
    for (const ast::Name& name : element_.tree.class_record->bases) {
        reporter_.Guard([&] {
            const Symbol* base = table_.FindType(derived, name.key());
            if (!base || base->kind != Kind::Class)
                throw CompileError{name.at, Quoted(name.text()) + " is not a class"};
            // Keeps the chain of bases finite. If A inherits B and B inherits A, A gets its base
            // first; then, for B, the base A already derives from B, so the link is refused and B
            // stays without a base.
            if (DerivesFrom(base, &derived))
                throw CompileError{name.at, Quoted(derived.name) + " would inherit from itself"};
            // The first base that passes the checks becomes the base; further ones are checked but
            // not linked.
            if (!derived.base) derived.base = base;
        });
    }
}

// Every member is declared before any code is resolved, so code may name what is declared further
// down or in another element.
void ElementResolver::DeclareMembers() {
    DeclareControls(*element_.symbol, element_.source.controls);
    if (element_.symbol->kind == Kind::Class) DeclareRecordMembers(*element_.symbol);
    for (const ast::Record& structure : element_.tree.structures) DeclareRecordMembers(*structure.symbol);
    for (ast::Routine& routine : element_.tree.routines) {
        // An event is not called by name and gets no entry here; ResolveEvent ties it to its owner
        // later.
        if (routine.kind != ast::Routine::Kind::Event) reporter_.Guard([&] { DeclareProcedure(routine); });
    }
    NameContext names = Context();
    element_.tree.declarations.owner = element_.symbol;
    // Declares the globals alone; ResolveDeclarationCode resolves the code of the same
    // declarations later.
    RoutineResolver(names, reporter_, element_.tree.declarations).DeclareGlobals();
}

// Walks the outline from parent to child. With a tab T in window W and a button B in T, T becomes
// a member of W, B a member of T, and B is also offered as a shortcut of W.
void ElementResolver::DeclareControls(const Symbol& parent, const std::vector<ControlOutline>& controls) {
    for (const ControlOutline& outline : controls) {
        const ast::Name name = NameOf(outline.name);
        const Symbol& control = table_.New({.kind = Kind::Control,
                                            .name = outline.name,
                                            .owner = &parent,
                                            .detail = Symbol::ControlKind{outline.kind}});
        // A refused name does not stop the walk: the control's symbol exists already, and its
        // children are still declared under it.
        reporter_.Guard([&] { table_.members.Declare(&parent, name, control); });
        // Direct children of the element are left out, as they are its members already.
        if (&parent != element_.symbol) table_.shortcuts.Offer(element_.symbol, name.key(), control);
        DeclareControls(control, outline.children);
    }
}

void ElementResolver::DeclareRecordMembers(const Symbol& record) {
    NameContext names = Context();
    for (const ast::Member& member : record.Record().members) {
        reporter_.Guard([&] {
            const Symbol& symbol =
                table_.New({Kind::Member, member.name.text(), &record, member.type, member.modifiers});
            // Declared before its type is looked up, so that a wrong type gives one error and not
            // a further one wherever the member is used.
            table_.members.Declare(&record, member.name, symbol);
            ExpressionResolver(names).ResolveTypeName(*member.type);
        });
    }
}

// Checks first and declares last: a refused procedure throws to the Guard in DeclareMembers and
// never enters the table.
void ElementResolver::DeclareProcedure(ast::Routine& routine) {
    const Kind owner = element_.symbol->kind;
    const auto refuse = [&](const char* message) { throw CompileError{routine.name.at, message}; };
    if (owner == Kind::Project) refuse("a procedure belongs to a collection, a class or a window");
    if (owner != Kind::Class && (routine.modifiers.is_static || routine.modifiers.access != ast::Access::Public)) {
        refuse("only the methods of a class have modifiers");
    }
    // These two names are reserved in every element, not just in classes: a window's procedure
    // called so is refused as well.
    const bool is_special = routine.name.key() == Key::Constructeur || routine.name.key() == Key::Destructeur;
    if (is_special && (owner != Kind::Class || routine.modifiers.is_static || routine.returns_value)) {
        refuse("a constructor or a destructor is a method of an object, and returns no value");
    }
    if (owner == Kind::Class && routine.kind == ast::Routine::Kind::JavaProcedure && !routine.modifiers.is_static) {
        refuse("a method written in Java is GLOBAL");
    }
    // Set before the routine is published as the symbol's detail, so whoever finds the symbol can
    // reach the owner.
    routine.owner = element_.symbol;
    NameContext names = Context();
    names.DeclareInElement(routine.name, {.kind = Kind::Procedure,
                                          .name = routine.name.text(),
                                          .type = routine.result,
                                          .modifiers = routine.modifiers,
                                          .detail = &routine});
    if (routine.result) ExpressionResolver(names).ResolveTypeName(*routine.result);
}

// Needs the members of all elements, since a constant or an initial value may refer to them.
void ElementResolver::ResolveDeclarationCode() {
    if (element_.tree.class_record) ResolveRecordMembers(*element_.tree.class_record);
    for (const ast::Record& structure : element_.tree.structures) ResolveRecordMembers(structure);
    NameContext names = Context();
    RoutineResolver(names, reporter_, element_.tree.declarations).Resolve();
}

// A member is described, not executed: everything in its declaration is constant.
void ElementResolver::ResolveRecordMembers(const ast::Record& record) {
    NameContext names = Context();
    ExpressionResolver expressions(names);
    for (const ast::Member& member : record.members) {
        reporter_.Guard([&] {
            // Follows the chain of element types, so for an array of arrays the arguments of both
            // levels are checked. Arguments on a type with a symbol are meant for a constructor
            // and are refused here.
            for (const ast::Type* type = member.type; type != nullptr; type = type->element) {
                if (type->symbol && !type->arguments.empty()) {
                    throw CompileError{type->arguments[0]->at, "a member gets its arguments from the constructor"};
                }
                for (ast::Expression* argument : type->arguments) expressions.ResolveConstant(*argument);
            }
            // Leaves the lambda, not the method: the loop goes on with the next member.
            if (!member.initial_value) return;
            expressions.ResolveConstant(*member.initial_value);
            // Tested on the member's outermost type, after the value itself has been resolved.
            if (!TakesInitialValue(*member.type)) {
                throw CompileError{member.initial_value->at, "a member of this type takes no initial value"};
            }
        });
    }
}

// Needs the bases, members and globals from the earlier passes.
void ElementResolver::ResolveRoutines() {
    if (element_.symbol->kind == Kind::Class) CheckImplicitConstructions();
    // Keyed by code and not by name: an event written without a name but with code 18 collides
    // with "Clic" on the same control.
    std::set<std::pair<const Symbol*, TypeTraitement>> events;
    for (ast::Routine& routine : element_.tree.routines) {
        const bool is_event = routine.kind == ast::Routine::Kind::Event;
        reporter_.Guard([&] {
            if (!is_event) return;
            // When this throws, the routine keeps the last owner found, at least the element, so
            // its body can still be resolved below and its own errors reported.
            ResolveEvent(routine);
            if (!events.emplace(routine.owner, routine.event_code).second) {
                throw CompileError{routine.name.at, "this event already has its code"};
            }
        });
        // True just for a procedure of a class that is not static, the one kind of routine that
        // runs on an object.
        NameContext names = Context(element_.symbol->kind == Kind::Class && !is_event && !routine.modifiers.is_static);
        RoutineResolver(names, reporter_, routine).Resolve();
    }
}

// What the constructor does not construct is constructed without arguments.
void ElementResolver::CheckImplicitConstructions() {
    // Suppose a class has the base A, a member m of class C and a dynamic member d, and its
    // constructor constructs A alone. Then m is checked against C with 0 arguments, and d is
    // skipped.
    const Symbol& type = *element_.symbol;
    const Symbol* constructor = table_.members.Find(&type, Key::Constructeur);
    const bool is_declared = constructor && constructor->kind == Kind::Procedure;
    // Without a constructor the list is empty, so the base and every object member must do without
    // arguments.
    const std::span calls = is_declared ? constructor->Routine().constructions : std::span<ast::Step>();
    NameContext names = Context();
    const auto check = [&](const Symbol& constructed, const ast::Name& name) {
        // Calls are matched by name, the base's or the member's, so the name passed in must be the
        // one that the constructor writes.
        if (std::ranges::count(calls, name.key(), [](const ast::Step& call) { return call.name.key(); }) > 0) return;
        reporter_.Guard([&] { ExpressionResolver(names).CheckConstruction(constructed, 0, name.at); });
    };
    // The error is placed at the first base in the text, which is type.base when ResolveBases
    // reported nothing.
    if (type.base) check(*type.base, type.Record().bases[0]);
    for (const ast::Member& member : type.Record().members) {
        if (member.type->symbol && !member.type->dynamic) check(*member.type->symbol, member.name);
    }
}

// Starts from the element and moves the owner one control further for each name of the path. An
// empty path leaves the element itself as owner.
void ElementResolver::ResolveEvent(ast::Routine& routine) {
    routine.owner = element_.symbol;
    for (const ast::Name& name : routine.control) {
        const Symbol* control = table_.members.Find(routine.owner, name.key());
        // DeclareControls offers shortcuts for the element, not for a control. The first name may
        // therefore skip levels, while a later one has to be a direct child of the control before
        // it.
        if (!control) control = table_.shortcuts.Find(routine.owner, name.key());
        if (!control || control->kind != Kind::Control) {
            throw CompileError{name.at,
                               Quoted(name.text()) + " names no single control of " + Quoted(routine.owner->name)};
        }
        routine.owner = control;
    }
    // An event without a name keeps the code that it already has.
    if (!routine.name.word) return;
    const auto event = std::ranges::find_if(kNamedEvents, [&](const NamedEvent& row) {
        // The row's name goes through this file's words, as the routine's name may be new to the
        // project and its key known just there. Testing the kind first spares the other rows that
        // step.
        return row.owner == routine.owner->kind && own_.words.Intern(row.name).key == routine.name.key();
    });
    if (event == std::end(kNamedEvents)) {
        throw CompileError{routine.name.at,
                           Quoted(routine.name.text()) + " is not an event of " + Quoted(routine.owner->name)};
    }
    routine.event_code = event->code;
}

}  // namespace devhost::zelkan
