#include "app/home_scene.hpp"

#include <algorithm>

#include "app/main_script.hpp"
#include "content/text_asset_manager.hpp"
#include "content/update_helper.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/device/device.hpp"
#include "engine/scene/template.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/song_config.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "framework/tables/table_checks.hpp"
#include "framework/utils.hpp"
#include "services/analytics/shushu_sdk_mgr.hpp"

namespace game {

REGISTER_COMPONENT(HomeScene);

namespace {

int TargetFrameRate() { return Utils::DeviceLevel() <= 2 ? 30 : 60; }

std::vector<std::string> ReadTableList() {
    const std::string file = "LocalData/Tables.json";
    return ReadAs<std::vector<std::string>>({DataNode::Parse(Resources::Read(file).value_or(""), file)});
}

void InitAllTables() {
    SongDataManager::Instance().Init();
    SongConfigManager::Instance().Init();
}

}  // namespace

void HomeScene::OnAwake() {
    Time::SetTargetFrameRate(TargetFrameRate());

    UpdateHelper& update = UpdateHelper::Instance();
    update.BeginUpdate(UpdateHelper::ServerPattern(), {Const::RES_GROUP, Const::RES_GROUP1}, m_maxTaskCount,
                       Device::NetworkReachable());
    if (MainScript* mainScript = MainScript::Instance()) mainScript->Initialize();
    update.OnDownLoadFinish.Connect(*this, [this] { Start(LoadAllTables()); });

    LanguagesManager::Instance().InitLanguage();
    Started();
}

Routine HomeScene::LoadAllTables() {
    // Those that the group publishes beside the game's own are read too: a channel may name one in place of another.
    std::vector<std::string> names = ReadTableList();
    for (std::string& published : TextAssetManager::PublishedBeyondBuiltIn()) {
        if (std::ranges::find(names, published) == names.end()) names.push_back(std::move(published));
    }
    m_tablesPending = static_cast<int>(names.size());

    // A table that fails counts as done too: the loader has logged it, and its manager will be empty.
    const auto countDown = [this](int) {
        --m_tablesPending;
        GameLog::Debug("Preload Config Files Count {0}", m_tablesPending);
    };
    TextAssetManager::Instance().Preload(names, {*this, countDown});

    while (m_tablesPending > 0) {
        TablesProgressed(1 - static_cast<float>(m_tablesPending) / names.size());
        co_await NextFrame{};
    }
    // A download must hold what its table needs before anything reads it, even a table this start never reads, so
    // that one of no use is asked for again.
    for (const std::string& name : names) {
        if (TextAssetManager::Instance().IsDownloaded(name)) TableChecks::Check(name);
    }
    OnFinishLoadTables();
}

SceneObject& HomeScene::loadOne(const std::string& path) const {
    SceneObject& object = Instantiate(path);
    object.SetName(path);
    return object;
}

void HomeScene::OnFinishLoadTables() {
    InitAllTables();
    KeepAcrossScenes(*m_songLoader);
    ShushuSdkMgr::Instance().Initialize(MyDataManager::OtherChannel.Get());
    Scene::Load("Game");
    if (MainScript* mainScript = MainScript::Instance()) mainScript->OnFinishLoadTables();
}

}  // namespace game
