// The windows of the open project, and the IDE's services over them.
#pragma once

#include "devhost/text/text_service.h"
#include "devhost/windows/window.h"

namespace devhost {

class Project;
class ReceivedValues;

class WindowStore final : public vxjava::IServiceElementsHote, public vxjava::IEditeurActionsHote {
public:
    // Reads every window and internal window; throws a Failure when one is malformed. An image that lies outside the
    // project is a restricted value (received_values.h): set aside, the window names it still, but nothing packs it.
    WindowStore(const Project& project, ReceivedValues& received);

    // Null for an unknown name.
    const Window* Find(vxjava::CTStringView name) const;

    std::unique_ptr<vxjava::IFenetreHote> pOuvreElement(vxjava::CTStringView name, vxjava::CTStringView file) override;
    vxjava::CTString sGetNomGenre(vxjava::EGenreChamp kind) const override;
    std::optional<vxjava::stActionPredefinie> GetAction(vxjava::CTStringView owner, std::uint32_t event) const override;

private:
    const Project& project_;
    ByName<Window> windows_;
};

}  // namespace devhost
