/*
 * Keeps quit and pause listeners in one list and tells them when either happens. Both kinds share
 * one run of ids, so a single removal function serves them; an unknown id removes nothing.
 */
#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

std::vector<Application::Entry>& Application::listeners() {
    static std::vector<Entry> l;
    return l;
}

int Application::onQuit(QuitListener listener) {
    listeners().push_back({nextId_, std::move(listener), {}});
    return nextId_++;
}

int Application::onPause(PauseListener listener) {
    listeners().push_back({nextId_, {}, std::move(listener)});
    return nextId_++;
}

void Application::removeListener(int id) {
    std::erase_if(listeners(), [id](const Entry& e) { return e.id == id; });
}

void Application::notifyQuit() {
    // Listeners may remove themselves while being told: walk a copy.
    const std::vector<Entry> copy = listeners();
    for (const Entry& e : copy)
        if (e.quit) e.quit();
}

void Application::notifyPause(bool paused) {
    // Repeating the current state tells nobody; listeners hear changes only.
    if (paused_ == paused) return;
    paused_ = paused;
    // A listener added during the round is first told at the next change.
    const std::vector<Entry> copy = listeners();
    for (const Entry& e : copy)
        if (e.pause) e.pause(paused);
}

}  // namespace engine
