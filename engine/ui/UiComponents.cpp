/*
 * A plain list of calls that registers the interface's component classes with ComponentTypes, each
 * under its own string name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

// The strings are tied to content files, not to the C++ names: renaming a class must leave its
// string alone, or content using the old name no longer matches. A new type needs a line here and
// its header above, since add takes the class as a template argument.
void registerUiComponents() {
    ComponentTypes::add<RectTransform>("RectTransform");
    ComponentTypes::add<Canvas>("Canvas");
    ComponentTypes::add<CanvasGroup>("CanvasGroup");
    ComponentTypes::add<Mask>("Mask");
    ComponentTypes::add<Image>("Image");
    ComponentTypes::add<Text>("Text");
    ComponentTypes::add<Button>("Button");
    ComponentTypes::add<Toggle>("Toggle");
    ComponentTypes::add<ToggleGroup>("ToggleGroup");
    ComponentTypes::add<Slider>("Slider");
    ComponentTypes::add<ScrollRect>("ScrollRect");
    ComponentTypes::add<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::add<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::add<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::add<LayoutElement>("LayoutElement");
}

}  // namespace engine::ui
