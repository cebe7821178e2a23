// The size of the drawing surface in pixels. Screen positions have their origin at the
// bottom-left corner with y growing upwards (the platform converts window coordinates).
// Headless runs keep the default 1280x720 so layout and ray tests behave as in a window.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    static void setSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
