#include "devhost/compiler/project_sources.h"

#include <algorithm>
#include <optional>

#include "devhost/common/parallel.h"
#include "devhost/compiler/automatisms.h"
#include "devhost/project/project.h"
#include "devhost/windows/window.h"
#include "platform/code_pages.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;

// Some editors end each line with a CR alone, which would otherwise leave the whole file on one line. A CR before
// an LF stays: it is a blank.
void EndLinesAtLoneCarriageReturns(std::u16string& text) {
    for (std::size_t at = 0; (at = text.find(u'\r', at)) != std::u16string::npos; ++at) {
        if (at + 1 == text.size() || text[at + 1] != u'\n') text[at] = u'\n';
    }
}

// "file:line:column: " of the character that follows the text, counted as the lexer counts: in UTF-16 units from
// the start of its line, after the mark.
CTString Place(CTStringView file, CTStringView text) {
    std::u16string before(text);
    EndLinesAtLoneCarriageReturns(before);
    const std::size_t line_start = before.rfind(u'\n') + 1;  // 0 on the first line
    const std::size_t line = std::ranges::count(before, u'\n') + 1;
    return Formate(u"{0}:{1}:{2}: ", file, line, before.size() - line_start + 1);
}

// Code is UTF-8, with or without its mark; a file with the mark of UTF-16, or with the zero bytes of it, is read as
// such. One byte that is neither, or half a character of UTF-16, would turn every accented letter of the file into
// others, or break a text in two, so it stops the run.
void ReadText(const Project& project, ElementSource& source) {
    const CTString file = sDepuisUtf8(source.file);
    if (!bCheminOccupe(project.Place(file))) return;
    std::string bytes;
    if (CXError error; !bChargeFichierBinaire(project.Place(file), bytes, EGenreFichier::Source, error))
        throw Failure(file, error);
    const EEncodage encoding = eDetecteEncodage(bytes);
    if (encoding == EEncodage::Utf16LE || encoding == EEncodage::Utf16BE) {
        source.text = sDecodeTexte(bytes);
        if (const std::optional<std::size_t> half = nPremiereDemiPaireSeule(source.text)) {
            throw Failure::Placed(
                Place(file, CTStringView(source.text).substr(0, *half)) +
                Formate(u"this file is not UTF-16 (unit 0x{0} is half of a character): save it as UTF-8",
                        sHexaMajuscule(source.text[*half], 4)));
        }
        if (bytes.size() % 2 != 0) {
            throw Failure::Placed(
                Place(file, source.text) +
                Formate(u"this file is not UTF-16 (it ends with half a unit, byte 0x{0}): save it as UTF-8",
                        sHexaMajuscule(static_cast<unsigned char>(bytes.back()), 2)));
        }
        EndLinesAtLoneCarriageReturns(source.text);
        return;
    }
    if (const std::optional<std::size_t> bad = nPremierOctetHorsUtf8(bytes)) {
        const std::string_view mark = "\xEF\xBB\xBF";
        std::string_view before = std::string_view(bytes).substr(0, *bad);
        if (before.starts_with(mark)) before.remove_prefix(mark.size());
        throw Failure::Placed(Place(file, sDepuisUtf8(before)) +
                              Formate(u"this file is not UTF-8 (byte 0x{0}): save it as UTF-8",
                                      sHexaMajuscule(static_cast<unsigned char>(bytes[*bad]), 2)));
    }
    source.text = sDecodeTexte(bytes);
    EndLinesAtLoneCarriageReturns(source.text);
}

std::vector<ControlOutline> Outline(const Window& window) {
    // A control comes after its parent, so going backwards finishes the children first.
    const auto& controls = window.controls();
    std::vector<std::vector<ControlOutline>> children(controls.size());
    for (std::size_t id = controls.size() - 1; id > 0; --id) {
        const Control& control = controls[id];
        auto& siblings = children[control.parent->id];
        if (control.IsNameable()) {
            siblings.push_back({control.name, static_cast<int>(control.kind), std::move(children[id])});
        } else {
            std::ranges::move(children[id], std::back_inserter(siblings));
        }
    }
    for (const CTString& group : window.groups) children[0].push_back({group, static_cast<int>(EGenreChamp::Groupe)});
    return std::move(children[0]);
}

}  // namespace

std::vector<ElementSource> ReadSources(const Project& project, const WindowFinder& find_window) {
    std::vector<ElementSource> sources;
    std::vector<std::pair<ElementSource*, const Window*>> with_code;  // a window's code with its window
    const auto add_code = [&](ETypeElement type, CTStringView name, CTStringView file, const Window* window = nullptr) {
        with_code.emplace_back(&sources.emplace_back(type, CTString(name), sVersUtf8(file)), window);
    };
    sources.reserve(project.elements().size() + 1);
    add_code(ETypeElement::Projet, project.sGetNom(), project.Resolve(u"project.zk"));
    for (const auto& [name, type, file, excluded] : project.elements()) {
        if (type == ETypeElement::Collection || type == ETypeElement::Classe) {
            add_code(type, name, file);
        } else if (type == ETypeElement::Requete) {
            sources.push_back({type, name, sVersUtf8(file)});
        } else if (const Window* window = find_window(name)) {
            const CTString code_file = file.substr(0, file.size() - sExtensionDe(file).size()) + u".zk";
            add_code(type, name, code_file, window);
        }
    }
    // A window's controls are outlined by the thread that reads its code.
    ForEachInParallel(with_code.size(), [&](size_t i) {
        const auto [source, window] = with_code[i];
        if (window) source->controls = Outline(*window);
        ReadText(project, *source);
    });
    ReadAutomatisms(project, sources);
    return sources;
}

}  // namespace devhost::zelkan
