/*
 * Works out falls and ramp flights ahead of the ball by appending step actions to the
 * GameManager's list. Each action's handler carries its own flight state, adds Time::Delta per
 * call and clears CanFixedUpdate when its work is done. The handlers hang on one shared Owner,
 * whose life is renewed on a fresh start.
 */
#include "legacy_modes/ball_runner/flights.hpp"

#include "engine/core/fresh_start.hpp"
#include "engine/core/time.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"

namespace game::ball {
namespace {

/// The simulations are dropped with their entries; nothing else needs to end them.
Owner& Simulations() {
    static Owner owner;
    return owner;
}

const bool kFresh = FreshStart::Add([] { Simulations().RenewLife(); });

// The list holds shared pointers, so the returned reference stays good when later additions make
// the list grow. The handlers below rely on this, as they keep the action's address.
StepActionData& AddStepAction(SceneObject* ts) {
    auto& list = GameManager::Instance().FixesdUpdateActionList;
    auto& action = *list.emplace_back(std::make_shared<StepActionData>());
    action.Index = static_cast<int>(list.size()) - 1;
    action.Ts = ts;
    return action;
}

void SetLocalY(SceneObject& object, float y) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

/// A pick-up's drop into the gap after its road.
struct AirFall {
    float fallTime = 0;
    float posTime = 0;
    float gravity = 0;
};

/// The flight off a ramp, with the ball's own numbers, in its own order.
struct RampFlight {
    float totalTime = 0;
    float halfNeedTime = 0;
    float height = 1.1f;
    float flySpeed = 0;
    float flyUpTime = 0;
    float rampwayNeedTime = 0;
    float downForce = 0;
    float posTime = 0;
    bool seted = false;
    Handle<Rampway> current;
    float flyGravity = 0;
    float flyDownTime = 0;
};

}  // namespace

void ComputeAirHeight(float distanceZ, float posTime, SceneObject& ts) {
    // Gravity is solved from height = g * t * t / 2 over the time the gap takes. A gap of 10 units
    // at speed 5 lasts 2 s, so gravity is half of RoadHorizontalDis.
    const float tFall = distanceZ / ForwardSpeed();
    AirFall fall{.posTime = posTime, .gravity = 2 * GameManager::RoadHorizontalDis / (tFall * tFall)};
    StepActionData& action = AddStepAction(&ts);
    action.Event.Connect(Simulations(), [fall, action = &action]() mutable {
        fall.fallTime += static_cast<float>(Time::Delta());
        // Nothing moves until posTime; then the whole drop is applied in one step and the action
        // ends, even if the pick-up has gone.
        if (fall.fallTime < fall.posTime) return;
        if (SceneObject* object = action->Ts.Get()) {
            const float down = 0.1f + 0.5f * fall.gravity * fall.fallTime * fall.fallTime;
            SetLocalY(*object, object->LocalPosition().y - down);
        }
        action->CanFixedUpdate = false;
    });
}

void ComputeAfterRampHeight(float flySpeed, SceneObject* ts, float posTime, Rampway& rampway) {
    const RingData& row = *rampway.GetRingData();
    // A ramp that ends where it starts would take no time to rise and fall; it throws nothing.
    if (row.EndTime == row.StartTime) return;
    const float speed = ForwardSpeed();
    // Row times are in milliseconds and the handler counts seconds: a row from 4000 to 5000 gives
    // a half time of 0.5.
    RampFlight flight{.halfNeedTime = static_cast<float>(row.EndTime - row.StartTime) * 0.5f * 0.001f,
                      .flySpeed = flySpeed,
                      .rampwayNeedTime = rampway.Length() / speed,
                      .posTime = posTime,
                      .current = &rampway};
    StepActionData& action = AddStepAction(ts);
    // Without a pick-up the flight still runs, because the ramp's own data must be written.
    const bool placesPickUp = ts != nullptr;
    action.Event.Connect(Simulations(), [flight, placesPickUp, speed, action = &action]() mutable {
        const float dt = static_cast<float>(Time::Delta());
        SceneObject* object = placesPickUp ? action->Ts.Get() : nullptr;
        flight.totalTime += dt;
        if (flight.totalTime < flight.halfNeedTime) {
            // Height uses the speed from before this step's pull. The pull stays zero until the
            // ramp's length is covered, and is then taken off once per step, not scaled by dt.
            flight.height += dt * flight.flySpeed;
            flight.flyUpTime += dt;
            if (flight.totalTime >= flight.rampwayNeedTime && flight.downForce == 0) {
                flight.downForce = GameManager::Instance().GetFlyMG();
            }
            flight.flySpeed = std::max(flight.flySpeed - flight.downForce, 0.0f);
            if (flight.totalTime >= flight.posTime && !flight.seted) {
                // If the pick-up's moment falls in the rising half, MaxHeight is the height at
                // that moment, and seted keeps the falling half from overwriting it.
                if (flight.current) flight.current->MaxHeight = flight.height;
                if (object) SetLocalY(*object, flight.height);
                flight.seted = true;
            }
            return;
        }
        // Runs only on the first falling step, since the handle is cleared at the end. The gravity
        // brings the ball down to 0.5 plus its radius in the second half: a drop of 2 units in 0.5
        // s needs 16.
        if (Rampway* ramp = flight.current.Get()) {
            if (!flight.seted) ramp->MaxHeight = flight.height;
            const float h = flight.height - (0.5f + PlayerMgr::Instance().Radius());
            const float t = UnitDistance(flight.halfNeedTime * 1000) / speed;
            flight.flyGravity = 2 * h / (t * t);
            ramp->FlyGravity = flight.flyGravity;
            ramp->FlyUpTime = flight.flyUpTime;
            flight.current = nullptr;
        }
        flight.flyDownTime += dt;
        if (flight.totalTime >= flight.posTime) {
            if (!flight.seted && object) {
                SetLocalY(*object, flight.height - 0.5f * flight.flyGravity * flight.flyDownTime * flight.flyDownTime);
            }
            action->CanFixedUpdate = false;
        }
    });
}

}  // namespace game::ball
