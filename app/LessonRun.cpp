/*
 * Installs the lesson bot before the run's first scene loads and, after the last frame, lets its
 * result decide the exit status.
 */
#include "app/LessonRun.h"

#include "engine/core/Log.h"
#include "game/startup/lessonbot/LessonBot.h"

namespace app {

void prepareLessonBot(const Options& options, engine::SceneManager& scenes) {
    if (options.autoplayLesson) game::LessonBot::Install(scenes);
}

int lessonBotExit(const Options& options, int code) {
    if (!options.autoplayLesson) return code;
    const int status = game::LessonBot::ExitStatus();
    // A negative status means the bot has no result yet; otherwise its status replaces `code`.
    if (status >= 0) return status;
    engine::Log::error("Lesson bot: the run ended before the lesson and its hunt were played to the end");
    return 1;
}

}  // namespace app
