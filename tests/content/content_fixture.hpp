/*
 * Gives content tests a small shipped game, a local content server and helpers that run a start-up
 * or a single load to its end. Ship and AddAssets set up what the game brings along, StartUp then
 * updates from the server, and Preload, Table and Cached show what arrived. The managers and the
 * downloader are single shared instances, so StartUp unloads the managers first, and a second call
 * in one test acts as a restart.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/note_asset_manager.hpp"
#include "content/resmgr_native.hpp"
#include "content/sound_asset_manager.hpp"
#include "content/text_asset_manager.hpp"
#include "content/update_helper.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/settings.hpp"
#include "support/content_server.hpp"
#include "support/engine.hpp"

namespace game {

/// A game that ships one table, "prices", and a content server that has nothing yet.
class ContentFixture : public testing::Test, public Owner {
protected:
    using Fault = support::ContentServer::Fault;

    static constexpr char kIndex[] = "config/allver-112.ver.txt";
    static constexpr char kPrices[] = "game-112/tables/prices.txt";

    // The table goes both into the shipped group, with its manifests, and into the built-in
    // resources. The server starts without files, so a test publishes what it wants found there.
    ContentFixture() {
        Ship(1, {{kPrices, "shipped"}});
        AddAssets({{"tables/prices.txt", "shipped"}});
        Settings::Set("content_server", server.Address());
    }

    // ASSERT_TRUE needs a function returning void, and it leaves only this helper: after a failed
    // write the caller carries on.
    static void Write(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(WriteFileAtomically(path, bytes));
    }

    static std::string FolderWith(const support::ContentServer::Files& files) {
        const std::string folder = support::TemporaryFolder();
        for (const auto& [path, bytes] : files) Write(folder + "/" + path, bytes);
        return folder;
    }

    static void AddAssets(const support::ContentServer::Files& files) { Resources::AddRoot(FolderWith(files)); }

    // Each call points localurl at a fresh folder, so a later Ship replaces the earlier shipment
    // instead of adding to it.
    void Ship(int version, const support::ContentServer::Files& files) {
        resources.localurl = FolderWith(support::WithManifests(version, files));
    }

    /// Starts the game, again if need be, and answers how many seconds that took.
    double StartUp(bool online = true) {
        TextAssetManager::Instance().UnloadAll();
        NoteAssetManager::Instance().UnloadAll();
        SoundAssetManager::Instance().UnloadAll();

        // The handler below writes to a local variable, so its connection belongs to an owner that
        // ends with this call.
        const Owner start;
        const double began = Time::Now();
        bool finished = false;
        UpdateHelper::Instance().BeginUpdate(UpdateHelper::ServerPattern(), {"game-112", "resources"}, 5, online);
        UpdateHelper::Instance().OnDownLoadFinish.Connect(start, [&] { finished = true; });
        EXPECT_TRUE(support::RunUntil([&] { return finished; }));
        return Time::Now() - began;
    }

    /// What the loader reports for one name.
    static int Preload(AssetLoader& loader, const std::string& name) {
        const Owner load;
        std::optional<int> report;
        loader.Preload({name}, {load, [&](int index) { report = index; }});
        EXPECT_TRUE(support::RunUntil([&] { return report.has_value(); }));
        // One name is asked for, so success is index 0 and failure is -1. The -2 stands for no
        // report at all, which keeps a timeout apart from a failed load.
        return report.value_or(-2);
    }

    static std::string Table(const std::string& name) {
        TextAssetManager& tables = TextAssetManager::Instance();
        return Preload(tables, name) == 0 ? *tables.Load(name) : "(missing)";
    }

    void Drain() {
        EXPECT_TRUE(support::RunUntil([&] { return resources.taskFinished(); }));
    }

    std::string CachePath(const std::string& path) const { return resources.cacheurl + "/" + path; }
    std::string Cached(const std::string& path) const { return ReadFile(CachePath(path)).value_or("(missing)"); }

    support::ContentServer server;
    ResmgrNative& resources = ResmgrNative::Instance();
};

}  // namespace game
