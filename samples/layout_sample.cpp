// Layout sample: a shop-like list in a scroll view (a column of rows that grows with its
// rows), a grid of inventory slots and a row of flag buttons, on the 1280x720 reference
// canvas; a scripted finger scrolls the list and taps a row. Set up, a loop of frames that
// prints what a player would see, tear down.
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

GameObject& add(GameObject& parent, const std::string& name, const char* rectJson) {
    GameObject& o = GameObject::create(name, &parent);
    o.addComponent<RectTransform>().load(Json::parse(rectJson));
    return o;
}

void print(const char* what, GameObject& o) {
    const UiRect r = rectOf(o).screenRect();
    std::printf("%-10s x %6.1f  y %6.1f  w %6.1f  h %6.1f\n", what, r.x, r.y, r.width, r.height);
}

}  // namespace

int main() {
    // Set up: a headless engine and one canvas.
    registerEngineComponents();
    Engine engine;
    engine.scenes().openEmpty("Sample");
    ScriptedInput finger;
    GameObject& canvas = GameObject::create("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();

    // The shop list: a scroll view whose content column grows with its twelve rows.
    GameObject& scroll = add(canvas, "Shop", R"({"anchor":"left","size":[400,500],"position":[40,0]})");
    scroll.addComponent<Image>().setColor({0.22f, 0.15f, 0.1f, 1});
    scroll.addComponent<ScrollRect>().inertia = false;
    GameObject& viewport = add(scroll, "Viewport", R"({"anchor":"stretch","size":[-20,-20]})");
    viewport.addComponent<Image>();
    viewport.addComponent<Mask>().showGraphic = false;
    GameObject& content = add(viewport, "Content", R"({"anchor":"stretch-top","size":[0,0]})");
    auto& column = content.addComponent<VerticalLayoutGroup>();
    column.spacing = 6;
    column.childControlWidth = true;
    content.addComponent<ContentSizeFitter>().fitHeight = true;
    int tapped = -1;
    for (int i = 0; i < 12; ++i) {
        GameObject& row = add(content, "Row" + std::to_string(i), R"({"size":[0,64]})");
        row.addComponent<Image>().setColor({0.45f, 0.31f, 0.18f, 1});
        row.addComponent<Button>().onClick.add([&tapped, i] { tapped = i; });
        GameObject& label = add(row, "Text", R"({"anchor":"stretch"})");
        label.addComponent<Text>().setText("Pumpkin seeds " + std::to_string(i + 1));
    }

    // Inventory slots: a grid of four columns.
    GameObject& slots = add(canvas, "Inventory", R"({"anchor":"right","size":[420,320],"position":[-40,0]})");
    auto& grid = slots.addComponent<GridLayoutGroup>();
    grid.cellSize = {96, 96};
    grid.cellSpacing = {8, 8};
    grid.constraintCount = 4;
    for (int i = 0; i < 10; ++i) add(slots, "Slot" + std::to_string(i), R"({})").addComponent<Image>();

    // Three flags in a centred row.
    GameObject& flags = add(canvas, "Flags", R"({"anchor":"top","size":[480,110],"position":[0,-20]})");
    auto& row = flags.addComponent<HorizontalLayoutGroup>();
    row.spacing = 24;
    row.childAlignment = TextAnchor::MiddleCenter;
    for (const char* f : {"EN", "PL", "DE"}) add(flags, f, R"({"size":[128,96]})").addComponent<Image>();

    // The loop: lay out, scroll a little each second, then tap the row under the finger.
    engine.frame();
    print("Content", content);
    print("Slot 5", *slots.find("Slot5"));
    print("Flag DE", *flags.find("DE"));
    for (int second = 1; second <= 3; ++second) {
        finger.drag({240, 200}, {240, 320}, 30);
        std::printf("after %d drags: list scrolled to %.1f\n", second, scroll.getComponent<ScrollRect>()->contentPosition().y);
    }
    finger.tap({240, 500});
    std::printf("tapped row %d, %zu things to draw\n", tapped, UiSystem::get().drawList().size());

    // Tear down: the engine goes with its scene. The list scrolls to its end (12 rows of 64
    // with spacing, 480 visible) and the tap lands on a row.
    return tapped >= 0 && scroll.getComponent<ScrollRect>()->contentPosition().y > 0 ? 0 : 1;
}
