#pragma once

#include "engine/core/signal.hpp"
#include "framework/base_scene.hpp"

namespace game {

/// Starts the game: updates the resources, loads the tables, and hands over to the scene "Game".
class HomeScene final : public BaseScene {
public:
    void Fields(FieldList& fields) override { fields("MaxTaskCount", m_maxTaskCount)("SongLoader", m_songLoader); }

    /// The language is loaded, so the start-up window can open.
    static inline Signal<> Started;

    /// In each frame that still waits for tables: the share of them that has arrived.
    static inline Signal<float> TablesProgressed;

    /// Places a copy of the template at `path`, named after the path.
    SceneObject& loadOne(const std::string& path) const;

private:
    void OnAwake() override;
    Routine LoadAllTables();
    void OnFinishLoadTables();

    /// Downloads at a time.
    int m_maxTaskCount = 5;

    /// The object that carries `GameScene`, which goes on into the next scene.
    Handle<SceneObject> m_songLoader;
    int m_tablesPending = 0;
};

}  // namespace game
