/*
 * Moves an object along x or y and turns it round at limits measured from where it stood on its
 * first frame.
 */
#include "gameplay/effects/loop_move.hpp"

#include "engine/core/random.hpp"

namespace game {

REGISTER_COMPONENT(LoopMove);

void LoopMove::Fields(FieldList& fields) {
    fields("dis1", dis1)("dis2", dis2)("speed", speed)("flag", flag)("dir", dir)("isStart", isStart);
}

void LoopMove::Slide(float from, float to, float unitsPerSecond) {
    dis1 = from;
    dis2 = to;
    speed = unitsPerSecond;
    flag = isStart = true;
}

void LoopMove::OnFirstFrame() {
    const Vec3 start = Object().Position();
    start_x = start.x;
    start_y = start.y;
    if (!flag) return;

    // `start_x` is taken before this shift, so the limits stay centred on the original place and
    // not on the random one.
    const float offset = Random().Range(dis1, dis2);
    Object().SetPosition(start + kRight * offset);
    dir = offset > 0 ? -1 : 1;
}

void LoopMove::Update(float dt) {
    if (!isStart) return;
    Object().Translate((flag ? kRight : kUp) * (dir * speed * dt));

    if (flag) {
        const float x = Object().Position().x - start_x;
        // Testing just the limit ahead keeps an overshoot from turning it twice.
        if (dir < 0 ? x <= dis1 : x >= dis2) dir = -dir;
    } else {
        const float y = std::abs(Object().Position().y - start_y);
        if (y <= dis1 || y >= dis2) dir = -dir;
    }
}

}  // namespace game
