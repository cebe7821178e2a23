// Writes the input a run receives as a play script (`emberdeep --record FILE`), so that a
// bug report is a file anyone can replay with --script. It watches the input service: every
// pointer press, move and release, wheel turn, back key and keyboard key, in the frame it
// arrived. Taps,
// double taps, straight drags and keys become the script's own commands; any other pointer
// movement is written frame by frame (press, move, release), so a replay with the same seed
// and the same start (saved game, settings, window size) is exact to the frame. Lines are
// written as soon as each gesture ends, so the file survives a crash.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace engine::script {

class InputRecorder : public InputObserver {
public:
    // Opens `file` for writing and starts watching the running engine's input. `header`
    // lines are written first (comments and "# seed: N" lines, without newlines).
    InputRecorder(const std::filesystem::path& file, const std::vector<std::string>& header);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return static_cast<bool>(out_); }

    // Writes what is left (the frames after the last event) and stops watching.
    void finish();

    void pointerDown(Vec2 position) override { add({Kind::Down, position, 0}); }
    void pointerMove(Vec2 position) override { add({Kind::Move, position, 0}); }
    void pointerUp(Vec2 position) override { add({Kind::Up, position, 0}); }
    void backKey() override { add({Kind::Back, {}, 0}); }
    void key(char key) override { add({Kind::Key, {}, 0, key}); }
    void wheel(float steps) override { add({Kind::Wheel, wheelAt_, steps}); }
    void latched() override;

private:
    enum class Kind { Down, Move, Up, Back, Key, Wheel };
    struct Event {
        Kind kind;
        Vec2 position;  // screen pixels (origin bottom-left)
        float steps;
        char key = 0;   // a keyboard key's character
    };
    struct Frame {
        long number;  // 1 for the run's first frame
        std::vector<Event> events;
    };

    void add(Event e);
    // Writes the buffered frames as commands.
    void flush();
    std::size_t writeTap(std::size_t i);
    std::size_t writeDrag(std::size_t i);
    void writeFrame(const Frame& f);
    void line(const std::string& text);
    void stepTo(long framesDone);
    std::string point(Vec2 screen) const;

    std::ofstream out_;
    InputSystem* input_ = nullptr;
    std::vector<Event> arriving_;  // events of the frame whose input phase comes next
    std::vector<Frame> frames_;    // frames with events not yet written
    long latched_ = 0;             // frames latched so far
    long written_ = 0;             // frames the script written so far lets pass
    bool held_ = false;            // the pointer is down after the events so far
    Vec2 wheelAt_;                 // where the pointer is (the wheel turns there)
    long idleFrames_ = 0;          // frames to let pass before the next line
    bool finished_ = false;
};

}  // namespace engine::script
