#include "engine/interaction/InputRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/interaction/PlayScript.h"
#include "engine/scene/Screen.h"

namespace engine::script {
namespace {

// A gesture with events in more frames than this is written in parts, so a long drag
// reaches the file before it ends.
constexpr std::size_t kMaxBufferedFrames = 600;

bool samePoint(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, const std::vector<std::string>& header)
    : out_(file, std::ios::out | std::ios::trunc) {
    if (!out_) {
        Log::error("cannot write the recording " + file.string());
        return;
    }
    for (const std::string& h : header) out_ << h << '\n';
    out_.flush();
    input_ = &InputSystem::get();
    input_->setObserver(this);
}

InputRecorder::~InputRecorder() { finish(); }

void InputRecorder::finish() {
    if (finished_) return;
    finished_ = true;
    if (input_ && Engine::exists() && Engine::get().service<InputSystem>() == input_) input_->setObserver(nullptr);
    if (!out_) return;
    arriving_.clear();  // events after the last frame never reached the game
    flush();
    // A replay runs one more frame as its script ends, as the recorded run did when it ended.
    stepTo(latched_ - 1);
    if (idleFrames_ > 0) out_ << "frames " << idleFrames_ << '\n';
    idleFrames_ = 0;
    out_.flush();
}

void InputRecorder::add(Event e) {
    switch (e.kind) {
        case Kind::Down: held_ = true; break;
        case Kind::Up: held_ = false; break;
        case Kind::Move:
            // Hovering without a press is not kept: a press carries its own position.
            if (!held_) {
                wheelAt_ = e.position;
                return;
            }
            break;
        default: break;
    }
    if (e.kind != Kind::Back && e.kind != Kind::Key && e.kind != Kind::Wheel) wheelAt_ = e.position;
    arriving_.push_back(e);
}

void InputRecorder::latched() {
    ++latched_;
    if (!arriving_.empty()) {
        frames_.push_back({latched_, std::move(arriving_)});
        arriving_ = {};
        if (frames_.size() >= kMaxBufferedFrames) flush();
    } else if (!held_ && !frames_.empty()) {
        flush();  // the gesture is over
    }
}

std::string InputRecorder::point(Vec2 screen) const {
    return formatNumber(screen.x) + " " + formatNumber(static_cast<float>(Screen::height()) - screen.y);
}

void InputRecorder::line(const std::string& text) {
    if (idleFrames_ > 0) out_ << "frames " << idleFrames_ << '\n';
    idleFrames_ = 0;
    out_ << text << '\n';
}

void InputRecorder::stepTo(long framesDone) {
    if (framesDone > written_) idleFrames_ += framesDone - written_;  // joined with the frames next to it
    written_ = std::max(written_, framesDone);
}

void InputRecorder::flush() {
    std::size_t i = 0;
    while (i < frames_.size()) {
        stepTo(frames_[i].number - 1);
        std::size_t used = writeDrag(i);
        if (!used) used = writeTap(i);
        if (!used) {
            writeFrame(frames_[i]);
            used = 1;
        }
        i += used;
    }
    frames_.clear();
    out_.flush();
}

// press P in frame f, release at P in frame f+h (nothing between): "tap X Y [h]"; two such
// taps in a row, each held one frame: "double-tap X Y".
std::size_t InputRecorder::writeTap(std::size_t i) {
    auto pressAt = [&](std::size_t k, Vec2& at) {
        const auto& e = frames_[k].events;
        if (e.size() != 1 || e[0].kind != Kind::Down) return false;
        at = e[0].position;
        return true;
    };
    auto releaseAt = [&](std::size_t k, Vec2 at) {
        const auto& e = frames_[k].events;
        for (std::size_t j = 0; j < e.size(); ++j)
            if (e[j].kind != (j + 1 == e.size() ? Kind::Up : Kind::Move)) return false;
        return !e.empty() && samePoint(e.back().position, at);
    };
    Vec2 at, again;
    if (i + 1 >= frames_.size() || !pressAt(i, at) || !releaseAt(i + 1, at)) return 0;
    const long f = frames_[i].number;
    const long hold = frames_[i + 1].number - f;
    if (hold == 1 && i + 3 < frames_.size() && frames_[i + 2].number == f + 2 && frames_[i + 3].number == f + 3 &&
        pressAt(i + 2, again) && samePoint(again, at) && releaseAt(i + 3, at)) {
        line("double-tap " + point(at));
        written_ = f + 3;
        return 4;
    }
    std::string tap = "tap " + point(at);
    if (hold != 1) {
        tap += ' ';
        tap += std::to_string(hold);
    }
    line(tap);
    written_ = f + hold;
    return 2;
}

// press A in frame f, one move a frame along the straight line to B, release at B in the
// next frame: "drag AX AY BX BY n".
std::size_t InputRecorder::writeDrag(std::size_t i) {
    const auto& first = frames_[i].events;
    if (first.size() != 1 || first[0].kind != Kind::Down) return 0;
    const Vec2 a = first[0].position;
    const long f = frames_[i].number;
    std::size_t k = i + 1;
    while (k < frames_.size() && frames_[k].number == f + static_cast<long>(k - i) && frames_[k].events.size() == 1 &&
           frames_[k].events[0].kind == Kind::Move)
        ++k;
    const std::size_t moves = k - i - 1;
    if (moves == 0 || k >= frames_.size() || frames_[k].number != f + static_cast<long>(moves) + 1) return 0;
    const auto& last = frames_[k].events;
    const Vec2 b = frames_[k - 1].events[0].position;
    if (last.size() != 1 || last[0].kind != Kind::Up || !samePoint(last[0].position, b)) return 0;
    // Every move must sit where a drag of that many frames puts it.
    for (std::size_t m = 1; m <= moves; ++m) {
        const float t = static_cast<float>(m) / static_cast<float>(moves);
        const Vec2 expected = a + (b - a) * t;
        if (!samePoint(frames_[i + m].events[0].position, expected)) return 0;
    }
    line("drag " + point(a) + " " + point(b) + " " + std::to_string(moves));
    written_ = f + static_cast<long>(moves) + 1;
    return moves + 2;
}

// Any other frame: its pointer events as they came, then the frame itself (a key or a wheel
// turn lets it pass; each more of them is written one frame later).
void InputRecorder::writeFrame(const Frame& f) {
    float wheelSteps = 0;
    Vec2 wheelAt;
    bool back = false, wheel = false;
    std::string keys;  // keyboard keys in the order they came, each once
    const auto passesAFrame = [](Kind k) { return k == Kind::Back || k == Kind::Key || k == Kind::Wheel; };
    for (std::size_t j = 0; j < f.events.size(); ++j) {
        const Event& e = f.events[j];
        switch (e.kind) {
            case Kind::Down: line("press " + point(e.position)); break;
            case Kind::Up: line("release " + point(e.position)); break;
            case Kind::Move:
                // Only the last move before another pointer event counts.
                if (j + 1 < f.events.size() && f.events[j + 1].kind == Kind::Move) break;
                if (j + 1 < f.events.size() && !passesAFrame(f.events[j + 1].kind)) break;
                line("move " + point(e.position));
                break;
            case Kind::Back: back = true; break;
            case Kind::Key:
                if (keys.find(e.key) == std::string::npos) keys += e.key;
                break;
            case Kind::Wheel:
                wheel = true;
                wheelSteps += e.steps;
                wheelAt = e.position;
                break;
        }
    }
    if (wheel) line("wheel " + formatNumber(wheelSteps) + " " + point(wheelAt));
    if (back) line("key back");
    for (const char k : keys) line("key " + keyName(k));
    const long passing = (wheel ? 1 : 0) + (back ? 1 : 0) + static_cast<long>(keys.size());
    written_ = f.number + std::max(passing - 1, 0L);
    if (passing == 0) ++idleFrames_;
}

}  // namespace engine::script
