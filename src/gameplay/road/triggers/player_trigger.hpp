#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A script on a box, which answers whenever the living player enters it.
class PlayerTrigger : public Component {
protected:
    virtual void OnPlayerEnter() = 0;

private:
    void OnTriggerEnter(Collider& other) final;
};

/// One that belongs to a piece or an item, and answers only once until `Enter` is cleared.
template <class Holder>
class LatchedTrigger : public PlayerTrigger {
public:
    void Fields(FieldList& fields) override { fields("Owner", Owner); }

    Handle<Holder> Owner;
    bool Enter = false;

protected:
    virtual void Fire() = 0;

private:
    void OnPlayerEnter() final {
        if (!std::exchange(Enter, true)) Fire();
    }
};

/// The rider's poses at the two ends of a hop. A long or rising one has a flip.
void PlayTakeOff(bool flip);
void PlayLanding();

inline constexpr float kHopGravity = 20;
inline constexpr char kSplashEffect[] = "WaterSplashSharp";

}  // namespace game
