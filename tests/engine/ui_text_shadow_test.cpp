// Text shadows: drawn under each line, once (a drop shadow) or four times around it (an
// outline), moved by the offset at the canvas' scale.
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using enginetest::UiTest;

namespace {

struct ShadowCase {
    const char* name;
    const char* props;
    std::vector<Vec2> shadowOffsets;  // pixels from the line, in drawing order
};

const ShadowCase kShadows[] = {
    {"no shadow by default", "", {}},
    {"a drop shadow", R"(,"shadowColor":[0,0,0,0.5],"shadowOffset":[2,-3])", {{4, -6}}},
    {"an outline", R"(,"shadowColor":[0,0,0,1],"shadowOffset":[1,1],"shadowOutline":true)", {{2, 2}, {-2, 2}, {2, -2}, {-2, -2}}},
    {"a clear shadow draws nothing", R"(,"shadowColor":[0,0,0,0],"shadowOutline":true)", {}},
};

TEST_F(UiTest, TextShadowsAreDrawnUnderEachLine) {
    Screen::setSize(2560, 1440);  // two pixels per canvas unit
    for (const ShadowCase& c : kShadows) {
        SCOPED_TRACE(c.name);
        eng().scenes().openEmpty("Shadows");
        canvas((std::string(R"([{"name":"Label","components":[{"type":"RectTransform","size":[200,40]},{"type":"Text","text":"-14","color":[1,1,0,1])") +
                c.props + "}]}]")
                   .c_str());
        std::vector<const UiTextRun*> runs;
        for (const UiDrawCommand& d : UiSystem::get().rebuildDrawList().commands())
            if (d.kind == UiDrawKind::Text) runs.push_back(&d.text);
        ASSERT_EQ(runs.size(), c.shadowOffsets.size() + 1);
        const UiTextRun& line = *runs.back();
        EXPECT_EQ(line.color.g, 1.0f) << "the line itself comes last, on top";
        for (std::size_t i = 0; i < c.shadowOffsets.size(); ++i) {
            EXPECT_EQ(runs[i]->text, "-14");
            EXPECT_EQ(runs[i]->color.g, 0.0f);
            EXPECT_NEAR(runs[i]->rect.x - line.rect.x, c.shadowOffsets[i].x, 1e-3);
            EXPECT_NEAR(runs[i]->rect.y - line.rect.y, c.shadowOffsets[i].y, 1e-3);
        }
    }
}

}  // namespace
