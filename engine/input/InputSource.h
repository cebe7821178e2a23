// A back end that feeds the input system: the desktop window's event loop, or the scripted
// source of tests. Sources either push events into the InputSystem whenever they receive
// them (between frames), or push them from poll(), which the input system calls at the
// start of every frame's input phase before it latches the frame's pointer state.
#pragma once

namespace engine {

class InputSystem;

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(InputSystem& input) = 0;
};

}  // namespace engine
