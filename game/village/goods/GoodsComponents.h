// Registers the goods slots and their panels by the names content uses.
#pragma once

namespace game {
void registerGoodsComponents();
}
