// The run's tables, filled in their load-bearing order every time the village is entered, a
// fight starts or a fight is opened straight from the command line: Content, FriendlyData,
// SkillData, HeroData, Mission, Skills, Hero (whose rows point into the skill table), then the
// audio service. Each table fills itself once and keeps what it has on a later call.
#pragma once

namespace game {

void InitGameTables();

}  // namespace game
