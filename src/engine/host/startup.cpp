/*
 * Opens the engine's services for the life of one object and closes them in its destructor. The
 * log's verbosity and echo come first, so they are in place for the steps that follow. The data
 * folder must be open before the log file and the preferences, which take their paths from it. If
 * the constructor throws, the destructor does not run.
 */
#include "engine/host/startup.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/frame.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/log_file.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/settings.hpp"

namespace engine {
namespace {

void IndexAssets(const std::vector<std::string>& extraFolders) {
    // The built-in roots go in first, since the root added last is searched first.
    if (!Resources::AddBuiltInRoots())
        throw std::runtime_error("the assets are missing from " + Resources::ShareFolder());
    for (const std::string& folder : extraFolders) {
        if (!Resources::AddRoot(folder)) throw std::runtime_error("there is no asset folder " + folder);
    }
}

void EchoLog(Severity severity, std::string_view line) { fmt::print(stderr, "[{}] {}\n", Log::Label(severity), line); }

}  // namespace

EngineScope::EngineScope(const StartupOptions& options) {
    Log::SetVerbose(options.verbose);
    if (options.verbose) Log::AddSink(Owner::Process(), EchoLog);

    IndexAssets(options.assetFolders);
    if (options.readSettingsFile) Settings::LoadFile(Settings::DefaultFile());
    for (const std::string& assignment : options.settings) Settings::Assign(assignment);

    DataFolder::Open(options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder);
    LogFile::Open(DataFolder::Path("log.txt"));
    Preferences::Open(DataFolder::Path("preferences.sqlite"));
}

EngineScope::~EngineScope() {
    // The game hears of the end while its preferences are still open, so it can write to them.
    Frame::NotifyQuit();
    Frame::Shutdown();
    // A game started after this one in the same process must not meet this one's colliders.
    Contacts::Clear();
    // Must come before the display closes, since a problem is put to the user through it.
    Preferences::Close([](const std::string& problem) { return Display::AskToRetry("Tempotide", problem); });
    Display::Close();
}

}  // namespace engine
