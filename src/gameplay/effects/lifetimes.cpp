// Components for templates that say how long their object, or an effect of it, lasts.

#include "engine/scene/delay.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Destroys its object that many seconds after its first frame. With 0 it never does.
class DelayDestory final : public Component {
public:
    void Fields(FieldList& fields) override { fields("delayTime", delayTime); }

private:
    void OnFirstFrame() override {
        if (delayTime != 0) After(delayTime, *this, [this] { Destroy(&Object()); });
    }

    float delayTime = 1;
};

/// Switches its object off, or destroys it, that many seconds after each activation.
class AutoDisableObject final : public Component {
public:
    void Fields(FieldList& fields) override { fields("destroy", destroy)("delay", delay); }

private:
    void OnEnable() override { Start(Expire()); }

    Routine Expire() {
        co_await Seconds{delay};
        destroy ? Destroy(&Object()) : Object().SetActive(false);
    }

    bool destroy = false;
    float delay = 1;
};

/// Its object survives scene loads.
class DontDestory final : public Component {
    void OnCreate() override { KeepAcrossScenes(Object()); }
};

/// Keeps an effect at the top of the scene, where its object began, which is active whenever that object is.
class CreateEffect final : public Component {
public:
    void Fields(FieldList& fields) override { fields("resEff", resEff); }

private:
    void OnCreate() override {
        Eff = &resEff.Instantiate(Object().Position(), kNoRotation);
        Show(false);
    }

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

    void Show(bool shown) const {
        if (Eff) Eff->SetActive(shown);
    }

    Template resEff;
    Handle<SceneObject> Eff;
};

REGISTER_COMPONENT(DelayDestory);
REGISTER_COMPONENT(AutoDisableObject);
REGISTER_COMPONENT(DontDestory);
REGISTER_COMPONENT(CreateEffect);

}  // namespace game
