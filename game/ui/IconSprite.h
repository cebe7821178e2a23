// Shows an icon of the content registry ("Pumpkin", "IconFalgrim", "WarriorHit") on an
// interface image, sharing the registry's picture.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "game/core/Content.h"

namespace game {

// Puts the icon named exactly `name` on `image` at its native size when `nativeSize`;
// false, with the "Icon: <name> not founded" warning, when the registry has none.
inline bool ShowIcon(engine::ui::Image& image, std::string_view name, bool nativeSize = false) {
    for (const auto& icon : Content::Icons()) {
        if (icon->name != name) continue;
        image.setSprite(icon);
        if (nativeSize) image.setNativeSize();
        return true;
    }
    Content::GetIcon(name);  // the registry's warning
    return false;
}

}  // namespace game
