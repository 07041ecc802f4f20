/*
 * Builds Java source text from the module's catalogues of functions, variables, types and
 * properties. DeclareFramework makes one temporary Declarations and consumes it at once. Its
 * passes collect members in classes_, a map from class name to package, head and members, and
 * Write then renders that map into sources_, which is the result. The passes share that map, so
 * their order counts: Properties replaces the whole entry of VXObjet, and Types changes the head
 * of a class that an earlier pass may have opened. The property enum skips the map and goes
 * straight into sources_.
 */
#include "devhost/framework/declarations.h"

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/builtin_members.h"
#include "hostapi/catalog/functions.h"
#include "hostapi/catalog/properties.h"

namespace devhost {

using namespace vxjava;

namespace {

// Static methods that generated code calls, beyond the built-in functions.
struct Call {
    CTStringView type;
    CTStringView result;
    CTStringView name;
    // Defaults to the member above, so it has to stay declared after name. An entry gives it only
    // where the name in messages differs: dPolygone is shown as it is, dRectangleDegrade with its
    // accent.
    CTStringView shown_name = name;
};

// Functions declares each of these with the parameter list (Object... p), so one declaration
// accepts whatever arguments the generated code passes.
constexpr Call kCalls[] = {
    {u"VXAPIDessin", u"void", u"dPolygone"},  // the short forms, which no syntax describes
    {u"VXAPIDessin", u"void", u"dRectangleDegrade", u"dRectangleDégradé"},
    {u"VXAPINX", u"VXObjet", u"getConnexion"},
    {u"VXAPINX", u"VXObjet", u"getFichierSansCasseNiAccent"},
    {u"VXAPINX", u"VXObjet", u"getRequeteSansCasseNiAccent"},
    {u"VXAPINX", u"VXObjet", u"getRubriqueSansCasseNiAccent"},
    {u"VXContexte", u"VXObjet", u"getMaFenetre"},
    {u"VXContexte", u"VXObjet", u"getMaFenetreFille"},
    {u"VXContexte", u"VXObjet", u"getMaSource"},
    {u"VXContexte", u"VXObjet", u"getMoiMeme"},
    {u"VXContexte", u"VXObjet", u"getMonParent"},
    {u"VXParcoursChamp", u"IVXParcours", u"pourTout"},
    {u"VXParcoursChampSelection", u"IVXParcours", u"pourTout"},
    {u"VXParcoursFichier", u"IVXParcours", u"pourTout"},
    {u"VXWSManager", u"VXObjet", u"getClientWS"},
};

// Types of variables, beyond the advanced types.
constexpr CTStringView kDatabaseTypes[] = {u"VXNX_Connexion", u"VXSourceDonnees"};

// Gives the Java type of a parameter. Kinds without a case of their own fall back to VXObjet.
CTStringView JavaType(EGenreResultat kind) {
    switch (kind) {
        case EGenreResultat::Entier: return u"int";
        case EGenreResultat::Entier8: return u"long";
        case EGenreResultat::Reel: return u"double";
        case EGenreResultat::Booleen: return u"boolean";
        case EGenreResultat::Chaine: return u"String";
        case EGenreResultat::TableauEntiers: return u"int[]";
        case EGenreResultat::TableauObjets: return u"VXObjet[]";
        default: return u"VXObjet";
    }
}

class Declarations {
public:
    // Keeps a reference, not a copy, so the set must outlive this object.
    explicit Declarations(const std::set<CTString>& hand_written) : hand_written_(hand_written) {}

    // Callable on an rvalue only, because it moves sources_ out and leaves the object spent.
    JavaSources Write() && {
        Functions();
        Variables();
        Types();
        Properties();
        for (const auto& [name, type] : classes_) {
            // If VXAPIDate is written by hand, its members go into VXAPIDateDeclarations, so the
            // two sources have different paths and class names and can be compiled together.
            const CTString declared = hand_written_.contains(name) ? name + u"Declarations" : name;
            CTString body;
            for (const auto& [signature, member] : type.members) AjouteFormate(body, u"    {0}\n", member);
            Add(type.package, declared, Formate(type.head, declared), body);
        }
        return std::move(sources_);
    }

private:
    // The defaults suit a class that only holds static members. Types and Properties set another
    // head where a superclass is needed.
    struct Class {
        CTStringView package = u"api";
        CTStringView head = u"class {0}";
        std::map<CTString, CTString> members;  // by signature: several Zelkan names may share one method
    };

    // Creates the class with its defaults on first use, so no pass has to register a class before
    // adding to it.
    Class& Of(CTStringView name) { return classes_[CTString(name)]; }

    // Adds a static method that throws. As the body cannot complete normally, Java accepts it
    // without a return statement whatever the result type is. A signature that is already there
    // stays untouched, so when two names share a method, the error shows the one that came first.
    void Method(CTStringView type, CTStringView result, const CTString& signature, CTStringView shown_name) {
        Of(type).members.emplace(
            signature, Formate(u"public static {0} {1} { throw VXErreurManager.unavailable(\"{2}\"); }", result,
                               signature, shown_name));
    }

    void Functions() {
        for (const stFonction& function : tabFonctions()) {
            for (size_t i = 0; i < function.tabSyntaxes.size(); ++i) {
                const stSyntaxe& syntax = function.tabSyntaxes[i];
                std::vector<CTString> parameters;
                for (const EGenreResultat kind : syntax.tabParametres) {
                    // The size before the insertion numbers the parameter: an integer followed by
                    // a string gives "int p0, String p1".
                    parameters.push_back(Formate(u"{0} p{1}", JavaType(kind), parameters.size()));
                }
                // The parameter types are part of the key, so syntaxes that differ in them become
                // Java overloads, while equal ones fall together.
                const CTString signature = Formate(u"{0}({1})", function.sNomJava, sJoint(parameters, u", "));
                // One framework serves every platform: a syntax is declared wherever some platform calls it.
                for (const MasqueCibles platform : {kCibleBureau, kCibleActivite, kCibleWidget}) {
                    // When the platforms agree on the class, the second and third calls change
                    // nothing. When they differ, each class gets the method. The kind of result
                    // matters only as zero or not: zero gives void, anything else VXObjet.
                    Method(function.sClasseSyntaxe(i, platform), syntax.nTypeResultat ? u"VXObjet" : u"void", signature,
                           function.sNom);
                }
            }
        }
        for (const Call& call : kCalls) {
            Method(call.type, call.result, Formate(u"{0}(Object... p)", call.name), call.shown_name);
        }
        // The body is empty instead of throwing, so a program that declares a web service can go
        // on. The key is no signature and only has to differ from the others of the class.
        Of(u"VXWSManager").members[u"declarer"] = u"public static void declarerWebService(String name, String file) {}";
    }

    void Variables() {
        for (const stVariablePredefinie& variable : tabVariablesPredefinies()) {
            // Unlike functions, variables of a hand-written class do not move to its base class:
            // they are left out, and the hand-written source has to hold those that are used.
            if (hand_written_.contains(CTString(variable.sClasse))) continue;
            Of(variable.sClasse).members[CTString(variable.sMembre)] =
                Formate(u"public static final VXObjet {0} = new VXChaineU();", variable.sMembre);
        }
    }

    void Types() {
        // Changes only the head and the constructor, so static methods that Functions put into the
        // same class remain.
        const auto declare = [&](CTStringView name) {
            Of(name).head = u"class {0} extends VXClasse";
            // The empty key sorts before all others, which puts the constructor first in the
            // class. Its variable parameter list accepts any arguments.
            Of(name).members[u""] = Formate(u"public {0}(Object... p) {}", name);
        };
        for (const stTypeAvance& type : tabTypesAvances()) declare(type.sClasse);
        for (const CTStringView name : kDatabaseTypes) declare(name);
    }

    // Each accessor is a short form of getProp and setProp.
    void Properties() {
        using enum EGroupePropriete;
        // Assigns a whole new Class, which drops members gathered under this name so far.
        // Additions to VXObjet therefore belong after this line.
        Class& object = Of(u"VXObjet") = {u"core", u"abstract class {0} extends Routines"};
        object.members[u"getProp"] = u"public abstract VXObjet getProp(EVXPropriete property);";
        object.members[u"setProp"] = u"public abstract void setProp(EVXPropriete property, Object value);";

        // Each constant with the name of its property, which messages show; the first of the catalogues gives it.
        std::map<CTStringView, CTStringView> constants = {{u"PROP_UNDEF", u"This property"}};
        // emplace keeps an existing entry, so a name from the accessors wins over one that a
        // catalogue gives below for the same constant.
        for (const stAccesseur& accessor : tabAccesseurs()) constants.emplace(accessor.sConstante, accessor.sNom);
        for (const auto catalogue : {tabProprietes(Fichier), tabProprietes(Date), tabProprietes(Champ),
                                     tabProprietes(Element), tabProprietesAvancees()}) {
            for (const stPropriete& property : catalogue) {
                if (!property.sConstante.empty()) constants.emplace(property.sConstante, property.sNom);
                // Such a property has no short form, but its constant has already been taken into
                // the enum above.
                if (property.sAccesseur.empty()) continue;
                // The key is the bare accessor name, so a property found in several catalogues
                // yields one pair of methods, with the constant of the first. An accessor Foo with
                // the constant PROP_FOO gives getFoo() and setFoo(Object v).
                object.members.emplace(property.sAccesseur,
                                       Formate(u"public VXObjet get{0}() { return getProp(EVXPropriete.{1}); }\n"
                                               u"    public void set{0}(Object v) { setProp(EVXPropriete.{1}, v); }",
                                               property.sAccesseur, property.sConstante));
            }
        }
        CTStringArray values;
        // Follows the sorted order of the constants, not that of the catalogues. One value reads
        // PROP_UNDEF("This property").
        for (const auto& [constant, name] : constants) values.push_back(Formate(u"{0}(\"{1}\")", constant, name));
        Add(u"core", u"EVXPropriete", u"enum EVXPropriete",
            Formate(
                u"    {0};\n\n    private final String name;\n\n    EVXPropriete(String name) { this.name = name; }\n\n"
                u"    @Override public String toString() { return name; }\n",
                sJoint(values, u",\n    ")));
    }

    // The head is what follows "public", and the body must end with a line break, since the
    // closing brace comes right after it. The package sets both the folder and the package line,
    // which keeps them in step. A second call for the same path replaces the first text.
    void Add(CTStringView package, CTStringView name, CTStringView head, CTStringView body) {
        sources_[Formate(u"fr/brimlow/vxjava/{0}/{1}.java", package, name)] =
            Formate(u"package fr.brimlow.vxjava.{0};\n\nimport fr.brimlow.vxjava.core.*;\n\npublic {1} {\n{2}}\n",
                    package, head, body);
    }

    const std::set<CTString>& hand_written_;
    std::map<CTString, Class> classes_;
    JavaSources sources_;
};

}  // namespace

JavaSources DeclareFramework(const std::set<CTString>& hand_written_classes) {
    return Declarations(hand_written_classes).Write();
}

}  // namespace devhost
