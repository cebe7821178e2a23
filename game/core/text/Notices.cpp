/*
 * Keeps two lists for the whole run: a queue of notices still to be shown and a record of those
 * ever posted. Post checks the record and adds to both, while Take removes from the queue alone,
 * so a notice already shown still blocks its repeat.
 */
#include "game/core/text/Notices.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"
#include "game/core/text/Language.h"

namespace game {

namespace {

struct NoticeQueue {
    std::deque<Notice> waiting;
    std::vector<Notice> posted;  // every notice of the run, shown or not
};

NoticeQueue& Queue() {
    static NoticeQueue queue;
    return queue;
}

}  // namespace

void Notices::Post(Notice notice) {
    NoticeQueue& queue = Queue();
    if (std::find(queue.posted.begin(), queue.posted.end(), notice) != queue.posted.end()) return;
    // Logged past the duplicate check, so a repeated failure writes one line per run.
    engine::Log::info("Notice for the player: " + EnumName(notice.Text) + (notice.First.empty() ? "" : " " + notice.First) +
                      (notice.Second.empty() ? "" : " " + notice.Second));
    queue.posted.push_back(notice);
    queue.waiting.push_back(std::move(notice));
}

std::optional<Notice> Notices::Take() {
    NoticeQueue& queue = Queue();
    if (queue.waiting.empty()) return std::nullopt;
    Notice notice = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    return notice;
}

bool Notices::Waiting() { return !Queue().waiting.empty(); }

std::string Notices::TextOf(const Notice& notice) {
    // An empty value still counts: its placeholder is replaced by nothing.
    return Language::GetString(notice.Text, notice.First, notice.Second);
}

void Notices::Reset() {
    Queue().waiting.clear();
    Queue().posted.clear();
}

}  // namespace game
