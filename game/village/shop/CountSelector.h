// A counter from 1 to 20 with Minus and Plus buttons; tells its listeners each time it shows
// its count anew (the quantity dialog then reprices the purchase).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class CountSelector : public engine::Component {
public:
    static constexpr int kMin = 1;
    static constexpr int kMax = 20;

    std::vector<std::function<void()>> Refresh;

    // Finds the label "Count", binds "Plus" and "Minus" and shows the count. Runs once.
    void Init();
    int Count() const { return _count; }
    // Stores the value as it is (no clamping) and shows it.
    void SetCount(int value);
    void OnPlus();
    void OnMinus();
    // Tells the listeners, then writes the count into the label.
    void RefreshInfo();

protected:
    void awake() override { Init(); }

private:
    int _count = 1;
    engine::Handle<engine::ui::Text> _countInfo;
    bool bound_ = false;
};

}  // namespace game
