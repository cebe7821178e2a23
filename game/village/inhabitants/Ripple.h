// A ring of ripples on still water: it grows from `from` to `to` times its size over
// `period` seconds while it fades out, then starts again; `phase` (0..1) staggers rings
// so a pond always has one spreading. Only the object's scale and its renderers' alpha change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class Ripple : public engine::Component {
public:
    float period = 3.0f;
    float phase = 0.0f;
    float from = 0.2f;
    float to = 1.0f;
    float alpha = 0.6f;

    // Properties: "period", "phase", "from", "to", "alpha".
    void load(const engine::Json& props) override;

protected:
    void awake() override;
    void update() override;

private:
    std::vector<engine::Handle<engine::MeshRenderer>> renderers_;
    float time_ = 0;
};

}  // namespace game
