#include <algorithm>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Whenever its object is activated, shows some others one after another. Otherwise they are hidden.
class StaggeredReveal : public Component {
protected:
    using Objects = std::vector<Handle<SceneObject>>;

    /// With no seconds between two, it shows one a frame.
    explicit StaggeredReveal(double secondsApart) : m_secondsApart(secondsApart) {}

private:
    virtual Objects Members() const = 0;

    void OnCreate() override { HideAll(); }
    void OnEnable() override { Start(Reveal(Members())); }
    void OnDisable() override { HideAll(); }

    void HideAll() const {
        for (SceneObject* member : Members()) {
            if (member) member->SetActive(false);
        }
    }

    Routine Reveal(Objects members) {
        for (SceneObject* member : members) {
            if (member) member->SetActive(true);
            co_await Seconds{m_secondsApart};
        }
    }

    double m_secondsApart;
};

/// The objects of a list, ten a second.
class ModelDelayActive final : public StaggeredReveal {
public:
    ModelDelayActive() : StaggeredReveal(0.1) {}
    void Fields(FieldList& fields) override { fields("gameObjects", gameObjects); }

private:
    Objects Members() const override { return gameObjects; }

    Objects gameObjects;
};

/// Its children from `index` on, one a frame.
class ModelChildDelayActive final : public StaggeredReveal {
public:
    ModelChildDelayActive() : StaggeredReveal(0) {}
    void Fields(FieldList& fields) override { fields("index", index); }

private:
    Objects Members() const override {
        const auto& children = Object().Children();
        return {children.begin() + std::clamp(index, 0, Object().ChildCount()), children.end()};
    }

    int index = 0;
};

REGISTER_COMPONENT(ModelDelayActive);
REGISTER_COMPONENT(ModelChildDelayActive);

}  // namespace game
