#include "gameplay/effects/rt_event.hpp"

namespace game {

REGISTER_COMPONENT(RTEvent);

}  // namespace game
