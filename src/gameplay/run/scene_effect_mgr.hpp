#pragma once

#include <vector>

#include "framework/mono_singleton.hpp"

namespace game {

/// The effects that a scene keeps for the start of a run.
class SceneEffectMgr final : public MonoSingleton<SceneEffectMgr> {
public:
    void StartGame();

    void Fields(FieldList& fields) override { fields("EffectStartGame", EffectStartGame); }

private:
    std::vector<Handle<SceneObject>> EffectStartGame;
};

}  // namespace game
