/*
 * Holds the single tutorial record, built on the first call.
 */
#include "game/player/TutorialRecord.h"

namespace game {

TutorialRecord& TutorialRecord::Instance() {
    static TutorialRecord record;
    return record;
}

}  // namespace game
