// A run whose lesson plays itself (--autoplay lesson): the lesson bot joins the first village
// that opens, and the run's exit status is the bot's.
#pragma once

#include "app/Options.h"

namespace engine {
class SceneManager;
}

namespace app {

// Nothing without --autoplay lesson.
void prepareLessonBot(const Options& options, engine::SceneManager& scenes);

// The run's exit status once its frames are over: the bot's (0 when it finished the lesson
// and the hunt, 1 when it gave up), 1 with one line on standard error when the run ended
// before the bot did; `code` unchanged without --autoplay lesson.
int lessonBotExit(const Options& options, int code);

}  // namespace app
