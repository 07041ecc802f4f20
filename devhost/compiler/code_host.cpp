/*
 * Answers the module's requests about a project's code: open elements, descriptions of classes and
 * structures, types by name, and compiled routines. The constructor does the checking, so a
 * request meets a program without diagnostics. bActiveContexte chooses the element whose names
 * eTypeParNom looks through, until SuspendContexte or another call changes it.
 */
#include "devhost/compiler/code_host.h"

#include "devhost/common/failure.h"
#include "devhost/compiler/services/open_element.h"
#include "devhost/compiler/syntax/expression_parser.h"
#include "support/text/shown_value.h"

namespace devhost::zelkan {

using namespace vxjava;

CodeHost::CodeHost(std::vector<ElementSource> sources, ErrorPane::Printer print, bool locals_end_with_block)
    : program_(std::move(sources), locals_end_with_block),
      errors_(program_, std::move(print)),
      locals_end_with_block_(locals_end_with_block) {
    // Every diagnostic goes into one Failure, a line for each, so that a user sees them together.
    std::vector<CTString> lines;
    for (const Diagnostic& diagnostic : program_.Diagnostics()) lines.push_back(sDepuisUtf8(diagnostic.ToString()));
    if (!lines.empty()) throw Failure::Placed(sJoint(lines, u"\n"));

    for (const Element& element : program_.Elements()) {
        for (const auto& [routine, settings] : element.source.automatisms) {
            // The declarations count as a routine too, so automatisms may name them. Case is
            // ignored, as for element names.
            const auto named = [&](const ast::Routine& tree) { return bEgalSansCasse(NameOf(tree), routine); };
            if (!named(element.tree.declarations) && std::ranges::none_of(element.tree.routines, named)) {
                throw Failure(Formate(u"project.json: automatisms: {0} has no routine named '{1}'", element.source.name,
                                      CValeurAffichee::Texte(routine).sTexte()));
            }
        }
    }
    // Built after the checks, so a project that is refused above never has anything to lower.
    ahead_.emplace(program_.Elements(), types_);
}

std::unique_ptr<IElementHote> CodeHost::pOuvreElement(ETypeElement type, CTStringView name) {
    const Element* element = program_.Find(type, name);
    if (!element) return nullptr;
    // The element's index is its distance from the first: the third gets 2. This needs Find to
    // point into the same array that Elements() gives.
    return std::make_unique<OpenElement>(*element, static_cast<int>(element - program_.Elements().data()));
}

const CZKCommunClass* CodeHost::pDescriptionClasse(CTStringView name) {
    const Element* element = program_.Find(ETypeElement::Classe, name);
    return element ? types_.DescribeInFull(*element->symbol).get() : nullptr;
}

// An unknown element gives an empty list, just as one without structures does.
std::vector<const CZKCommunClass*> CodeHost::tabStructures(ETypeElement type, CTStringView name) {
    std::vector<const CZKCommunClass*> described;
    if (const Element* element = program_.Find(type, name)) {
        for (const ast::Record& structure : element->tree.structures) {
            described.push_back(types_.DescribeInFull(*structure.symbol).get());
        }
    }
    return described;
}

bool CodeHost::bActiveContexte(ITraitementHote& routine) {
    const auto* ours = dynamic_cast<const HostRoutine*>(&routine);
    // A routine of another kind clears the context instead of leaving the previous element active.
    active_ = ours ? &ours->element() : nullptr;
    return active_ != nullptr;
}

std::shared_ptr<const UstTraitementCompile> CodeHost::pCompile(ITraitementHote& routine) {
    const auto* ours = dynamic_cast<const HostRoutine*>(&routine);
    return ours ? Compile(ours->tree()) : nullptr;
}

// Without an active context even a simple type is unknown. Simple types are tried first, by the
// word's singular form, and so win over a type of the project, which is looked up by the word as
// given. On Inconnu, `type` is left as it was.
EReponseType CodeHost::eTypeParNom(const UstNomType& name, std::uint32_t, UstValeurTypee& type) {
    if (!active_) return EReponseType::Inconnu;
    const NameContext names = program_.NamesOf(*active_);
    const Word& word = names.table.words.Intern(name.sNom);
    if (const std::optional<ECodeType> code = SimpleTypeCode(names.table.words.Singular(word).key)) {
        type = {*code};
    } else if (const Symbol* named = names.FindType(word)) {
        type = types_.Describe(*named);
    } else {
        return EReponseType::Inconnu;
    }
    return EReponseType::Trouve;
}

}  // namespace devhost::zelkan
