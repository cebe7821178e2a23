// Application-level notifications: the player quitting, and the game being sent to the
// background (focus lost, window minimised) or brought back. The platform layer reports
// them; the game listens (the save component saves on both).
#pragma once

#include <functional>
#include <vector>

namespace engine {

class Application {
public:
    using QuitListener = std::function<void()>;
    using PauseListener = std::function<void(bool paused)>;

    static int onQuit(QuitListener listener);
    static int onPause(PauseListener listener);
    static void removeListener(int id);

    // Called by the platform layer (and by the headless runner when it stops).
    static void notifyQuit();
    static void notifyPause(bool paused);
    static bool paused() { return paused_; }

private:
    struct Entry {
        int id;
        QuitListener quit;
        PauseListener pause;
    };
    static std::vector<Entry>& listeners();
    static inline int nextId_ = 1;
    static inline bool paused_ = false;
};

}  // namespace engine
