// What a label looks like once drawn: the lines the interface draws for it, measured with
// letters as wide as the game's own font draws them (the tests' stand-in measure is
// narrower, so a label that overflows on screen would still fit in a test).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace gametest {

// About 0.6 of the font size a letter, as the game's face at interface sizes.
struct GameFontWidths : engine::ui::TextMetrics {
    float width(std::string_view utf8, float fontSize, engine::ui::FontStyle) const override {
        return static_cast<float>(engine::ui::utf8Length(utf8)) * 0.6f * fontSize;
    }
    float lineHeight(float fontSize, engine::ui::FontStyle) const override { return 1.2f * fontSize; }
};

inline void UseGameFontWidths(engine::Engine& engine) {
    engine.setService<engine::ui::TextMetrics>(std::make_unique<GameFontWidths>());
}

// The lines drawn for `label` in this frame's interface, top to bottom: runs in the label's
// own colour (its shadow is skipped) that are pieces of its text and start inside its box.
inline std::vector<engine::ui::UiTextRun> DrawnLines(const engine::ui::Text& label) {
    const engine::ui::UiRect box = label.gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
    std::vector<engine::ui::UiTextRun> lines;
    for (const auto& cmd : engine::ui::UiSystem::get().rebuildDrawList().commands()) {
        const engine::ui::UiTextRun& run = cmd.text;
        if (run.text.empty() || run.color.r != label.color.r || run.color.g != label.color.g ||
            run.color.b != label.color.b || label.text().find(run.text) == std::string::npos)
            continue;
        if (run.rect.x < box.x - 1 || run.rect.x > box.xMax() || run.rect.yMax() < box.y - run.rect.height ||
            run.rect.y > box.yMax() + run.rect.height)
            continue;
        lines.push_back(run);
    }
    return lines;
}

}  // namespace gametest
