/*
 * Words each request as a question with both language codes and the text, and for several
 * languages puts one such question after another, all from the text in the source language.
 */
#include "devhost/runtime/translation_tool.h"

#include <algorithm>

#include "support/text/format.h"

namespace devhost::runtime {

using namespace vxjava;

std::optional<CTString> TranslationTool::Traduit(CTStringView text, std::uint32_t from, std::uint32_t to) {
    const std::vector<std::string> answer =
        script_.Ask(sVersUtf8(Formate(u"Translate from {0} to {1}: {2}", sCodeLangue(from), sCodeLangue(to), text)));
    // Only the first word counts, so a translation that holds blanks needs quotes in the script.
    return answer.empty() ? std::nullopt : std::optional(sDepuisUtf8(answer.front()));
}

bool TranslationTool::bTraduitLangues(CXStringArrayLangue& texts, std::uint32_t from, HFenetre) {
    const std::vector<CTStringML> entries = texts.tabEntrees();
    const auto model = std::ranges::find(entries, from, &CTStringML::nLangue);
    if (model == entries.end()) return false;
    for (const CTStringML& entry : entries) {
        const std::optional<CTString> text =
            entry.nLangue == from ? model->sTexte : Traduit(model->sTexte, from, entry.nLangue);
        // Translations stored before the refusal stay in `texts`.
        if (!text) return false;
        texts.AffecteTexte(entry.nLangue, *text);
    }
    return true;
}

}  // namespace devhost::runtime
