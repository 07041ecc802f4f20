#include "devhost/compiler/program.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <thread>
#include <tuple>

#include "devhost/common/parallel.h"
#include "devhost/compiler/syntax/file_parser.h"
#include "support/text/string.h"

namespace devhost::zelkan {
namespace {

// No element has an empty name, so that key is free for the project.
std::u16string ElementKey(vxjava::ETypeElement type, std::u16string_view name) {
    return type == vxjava::ETypeElement::Projet ? u"" : vxjava::sCleSansCasse(name);
}

}  // namespace

Program::Program(std::vector<ElementSource> sources, bool locals_end_with_block)
    : locals_end_with_block_(locals_end_with_block) {
    elements_.reserve(sources.size());
    for (ElementSource& source : sources) {
        Element& element = elements_.emplace_back(Element{std::move(source)});
        by_name_.emplace(ElementKey(element.source.type, element.source.name), &element);
        files_.emplace_back(&words_before_parsing_);
    }
    // Names are looked at only in trees that are whole.
    if (Parse()) Resolve();
    std::ranges::stable_sort(diagnostics_, {}, [](const Diagnostic& found) { return std::tie(found.file, found.at); });
    int told = 0;
    for (Diagnostic& found : diagnostics_) {
        if (found.nearest && told++ < kMostNearest) found.message += found.nearest();
        found.nearest = nullptr;  // it looks at the tables of the program
    }
}

bool Program::Parse() {
    // While the files are parsed, this thread takes each one's new words over as soon as it and those before it are.
    std::vector<std::vector<Diagnostic>> found(elements_.size());
    std::vector<std::atomic<bool>> parsed(elements_.size());
    std::atomic<bool> all_whole = true;
    std::exception_ptr failure;
    {
        std::jthread parsing([&] {
            try {
                ForEachInParallel(elements_.size(), [&](size_t i) {
                    Element& element = elements_[i];
                    const Reporter reporter{element.source.file, found[i]};
                    std::vector<CompileError> noted;
                    if (!reporter.Guard([&] {
                            element.tree = ParseFile(element.source.text, files_[i].words, files_[i].arena, noted);
                        })) {
                        all_whole = false;
                    }
                    for (CompileError& error : noted) reporter.Note(std::move(error));
                    parsed[i] = true;
                    parsed[i].notify_one();
                    // Off the generator's thread, and after the words, which that thread is waiting for.
                    element.lines = vxjava::DecoupeLignes(element.source.text);
                });
            } catch (...) {
                failure = std::current_exception();
            }
            for (std::atomic<bool>& file : parsed) {  // a file left unparsed has no words
                file = true;
                file.notify_one();
            }
        });
        for (std::size_t i = 0; i < files_.size(); ++i) {
            parsed[i].wait(false);
            table_.words.Adopt(files_[i].words);
        }
    }
    if (failure) std::rethrow_exception(failure);
    for (std::vector<Diagnostic>& file : found) std::ranges::move(file, std::back_inserter(diagnostics_));
    return all_whole;
}

void Program::Resolve() {
    const auto resolver = [&](std::size_t i, WordTable& words, Builtins& builtins,
                              std::vector<Diagnostic>& diagnostics) {
        return ElementResolver(table_, builtins, {words, files_[i].arena}, elements_[i], diagnostics,
                               locals_end_with_block_);
    };
    // What an element declares can depend on what those before it declared.
    const auto run = [&](void (ElementResolver::*pass)()) {
        for (std::size_t i = 0; i < elements_.size(); ++i) (resolver(i, table_.words, builtins_, diagnostics_).*pass)();
    };
    const std::size_t before = diagnostics_.size();
    run(&ElementResolver::DeclareTypes);
    if (diagnostics_.size() != before) return;  // the other passes trust the shape of each file
    run(&ElementResolver::ResolveBases);
    run(&ElementResolver::DeclareMembers);
    run(&ElementResolver::ResolveDeclarationCode);
    // A routine declares only locals, so those of different elements are resolved at the same time, each thread with
    // built-in names of its own in front of the project's. The words and the problems that each element adds are joined
    // afterwards in its order, as if the elements had been resolved one by one.
    std::vector<std::vector<Diagnostic>> found(elements_.size());
    std::deque<Builtins> builtins_of_thread;
    for (std::size_t n = 0; n < ThreadsFor(elements_.size()); ++n) builtins_of_thread.emplace_back(builtins_);
    ForEachInParallel(elements_.size(), [&](std::size_t i, std::size_t thread) {
        resolver(i, files_[i].words, builtins_of_thread[thread], found[i]).ResolveRoutines();
    });
    for (File& file : files_) table_.words.Adopt(file.words);
    for (std::vector<Diagnostic>& element : found) std::ranges::move(element, std::back_inserter(diagnostics_));
}

const Element* Program::Find(vxjava::ETypeElement type, std::u16string_view name) const {
    const auto found = by_name_.find(ElementKey(type, name));
    if (found == by_name_.end()) return nullptr;
    const bool is_class_or_collection =
        type == vxjava::ETypeElement::Classe || type == vxjava::ETypeElement::Collection;
    return is_class_or_collection && found->second->source.type != type ? nullptr : found->second;
}

}  // namespace devhost::zelkan
