/*
 * Answers the generator's questions about the host's error codes from a fixed table, and turns the
 * error items it receives into printed lines. Items arrive through PrendErreur, which unpacks
 * groups, drops repeats by their text, prints the rest and keeps them for Items.
 */
#include "devhost/compiler/services/error_pane.h"

#include <algorithm>
#include <utility>

namespace devhost::zelkan {
namespace {

using namespace vxjava;

constexpr int kErrorLevel = 6;
constexpr std::uint32_t kErrorFlags = 0x20000001;
constexpr std::uint32_t kWarningFlag = 0x02000000;

// A message has the number of its code.
struct HostError {
    constexpr HostError(int code, CTStringView text) : row{code, kErrorLevel, code, kErrorFlags}, text(text) {}

    UstDefinitionErreur row;
    CTStringView text;
};

constexpr HostError kHostErrors[] = {
    {46, u"Cette instruction n'est pas disponible en %1!s!."},
    {55, u"Cette syntaxe n'est pas disponible pour cette cible."},
    {103, u"Le type <%1!s!> est inconnu."},
    {134, u"Le type <%1!s!> n'est pas disponible en %2!s!."},
    {135, u"Les énumérations ne sont pas disponibles en %1!s!."},
    {136, u"Les combinaisons ne sont pas disponibles en %1!s!."},
    {502, u"Cette expression ne donne pas de valeur du type attendu."},
    {1051, u"<%1!s!> n'est ni une classe de base ni un membre de la classe."},
    {1052, u"Le membre <%1!s!> n'est pas un objet : il n'a pas de constructeur."},
    {1055, u"Le constructeur de la classe de base <%1!s!> est déjà appelé."},
    {1056, u"Le constructeur du membre <%1!s!> est déjà appelé."},
    {1076, u"Un nom de classe est attendu."},
    {1181, u"Dans le code compilé <%1!s!>, ligne %2!d!."},
};

const HostError* FindHostError(int code) {
    // A linear search, as the table is short. The pointer leads into static data and stays valid,
    // and null means that the code is not one of these.
    const auto found = std::ranges::find(kHostErrors, code, [](const HostError& error) { return error.row.nCode; });
    return found == std::end(kHostErrors) ? nullptr : found;
}

}  // namespace

const UstDefinitionErreur* ErrorPane::pDefinitionErreur(int code) const {
    const HostError* error = FindHostError(code);
    return error ? &error->row : nullptr;
}

CTString ErrorPane::sModeleMessage(int id) const {
    const HostError* error = FindHostError(id);
    // An unknown number gives an empty text.
    return CTString(error ? error->text : u"");
}

void ErrorPane::PrendErreur(UstErreurHote item) {
    // The parts are handled before the group itself, which is then dropped: it is neither printed
    // nor kept.
    for (UstErreurHote& part : item.tabSousErreurs) PrendErreur(std::move(part));
    if (item.bEstGroupe()) return;
    // Items are compared by their printed line alone, so two that differ only in something
    // Describe leaves out count as one. The line must be made before the item is moved away below.
    const auto [line, is_new] = printed_.insert(Describe(item));
    if (!is_new) return;
    print_(*line);
    items_.push_back(std::move(item));
}

// As much of "file:line:column: message" as the item knows.
std::string ErrorPane::Describe(const UstErreurHote& item) const {
    std::string place;
    if (const int element = item.stOrigine.nIdElement;
        element >= 0 && std::cmp_less(element, program_.Elements().size())) {
        place = program_.Elements()[element].source.file + ':';
        for (const int number : {item.stPosition.nLigne, item.stPosition.nColonne}) {
            if (number > 0) place += std::to_string(number) + ':';
        }
        place += ' ';
    }
    return place + (item.nDrapeaux & kWarningFlag ? "warning: " : "") + sVersUtf8(item.sMessage);
}

}  // namespace devhost::zelkan
