/*
 * Replaces the rider over several frames: the old one is destroyed, a new one is built on the
 * first road piece, and the cameras are then turned to it. LoadPlayerComplete is true only once
 * all of that is done.
 */
#include "gameplay/player/player_manager.hpp"

#include "framework/global_func.hpp"
#include "gameplay/cameras/camera_manager.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/road_obj.hpp"

namespace game::QV {

Routine PlayerManager::LoadPlayer(int id) {
    LoadPlayerComplete = false;
    if (CurrentPlayer) Destroy(&CurrentPlayer->Object());
    co_await NextFrame{};

    // Loaded once and kept for later levels.
    if (!Res) Res = Template::Require("GamePrefab/Player/" + GlobalFunc::GetParamForChannel("Player_2"));
    Log::Info("LoadPlayerLoadPlayerLoadPlayerLoadPlayerLoadPlayer" + std::to_string(id));
    // The road must already have its first piece, whose height the rider takes.
    const float height = RoadManager::Instance().FirstRoad->Height();
    SceneObject& object = Res.Instantiate({0, height, 0}, kNoRotation);
    CurrentPlayer = &object.Require<Player>();
    object.Add<PlayerMove>();
    co_await NextFrame{};

    CameraManager::Instance().SetFollow(&object);
    co_await NextFrame{};

    // After an earlier run the running view still outranks this one, and stays until the run starts.
    CameraManager::Instance().SwithCamera(ECamera::GameStart, true, 1);
    LoadPlayerComplete = true;
}

}  // namespace game::QV
