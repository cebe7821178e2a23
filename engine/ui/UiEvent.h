// A list of actions run when something happens to an element (a click, a changed toggle
// or slider). Actions can be added, removed by the id `add` returned, all removed, or all
// replaced by one. Actions added while the event runs wait for its next run; removed
// ones are not run again. Copies of an element start with no actions, since actions
// usually point at the object they were bound on.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Action = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int add(Action action) {
        const int id = nextId_++;
        actions_.push_back({id, std::move(action)});
        return id;
    }
    void remove(int id) {
        for (auto& a : actions_)
            if (a.id == id) a.id = 0;
        if (running_ == 0) compact();
    }
    void removeAll() {
        for (auto& a : actions_) a.id = 0;
        if (running_ == 0) compact();
    }
    int replace(Action action) {
        removeAll();
        return add(std::move(action));
    }
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& a : actions_) n += a.id != 0;
        return n;
    }
    bool empty() const { return count() == 0; }

    void invoke(Args... args) {
        ++running_;
        const std::size_t n = actions_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (actions_[i].id == 0) continue;
            // Copied, since the action may change this event's list while it runs.
            Action run = actions_[i].action;
            run(args...);
        }
        --running_;
        if (running_ == 0) compact();
    }

private:
    struct Entry {
        int id;
        Action action;
    };
    void compact() { std::erase_if(actions_, [](const Entry& e) { return e.id == 0; }); }
    std::vector<Entry> actions_;
    int nextId_ = 1;
    int running_ = 0;
};

}  // namespace engine::ui
