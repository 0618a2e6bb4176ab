/*
 * Loads a kind's template on first use, places copies under a parent, and fits the box under a
 * road to its length. Generate must come before ChangeCollider, which works on the last object
 * placed.
 */
#include "legacy_modes/ball_runner/obstacle_gen.hpp"

#include "engine/physics/collider.hpp"
#include "framework/game_log.hpp"

namespace game::ball {

SceneObject* IObstacleGen::Generate(SceneObject& parent, std::vector<Handle<SceneObject>>& obsList) {
    const std::string name{EnumName(m_obstacleType)};
    if (!m_template) m_template = Template::Load("InMap/" + name);
    if (!m_template) {
        GameLog::Error("撞击点预制体为空，类型 {0}，是不是预制体名字没配！", name);
        return nullptr;
    }
    SceneObject& placed = m_template.Instantiate(&parent);
    placed.SetLocalPosition({m_pos.x, m_pos.y + GetObsHight(), m_pos.z});
    obsList.emplace_back(&placed);
    m_go = &placed;
    return &placed;
}

void RoadFallGen::ChangeCollider(float length, int offset) {
    BoxCollider* box = m_go ? m_go->Get<BoxCollider>() : nullptr;
    if (!box) return;
    const Vec3 centre = box->Centre();
    const Vec3 size = box->Size();
    // Centring at half the length less the offset makes the box start at -offset: length 10 and
    // offset 2 give centre 3, from -2 to 8.
    box->SetCentre({centre.x, centre.y, length * 0.5f - static_cast<float>(offset)});
    box->SetSize({size.x, size.y, length});
}

}  // namespace game::ball
