// Registers the recruitment and training panels and their entries so content can name them.
#pragma once

namespace game {

void registerRecruitmentComponents();

}  // namespace game
