/*
 * Plays the cloud's analytics, dependency check and file storage on local folders. The journal's
 * folder serves as the dependency: the check tells whether it exists, and the fix creates it.
 * Answers come a frame later, while events go straight to the journal.
 */
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "sdk/analytics/cloud_analytics.hpp"
#include "sdk/local/journal.hpp"
#include "sdk/local/later.hpp"

namespace sdk {
namespace {

using namespace engine;

class LocalCloud final : public CloudAnalytics, CloudStorage {
public:
    void CheckDependencies(Callback<void(DependencyStatus)> onChecked) override {
        // Looked up now and not when the answer goes out, so a fix called right after the check
        // does not change its result.
        const bool available = FolderExists(DataFolder::Path(Journal::kFolder));
        Later(*this, [=] { onChecked(available ? DependencyStatus::Available : DependencyStatus::Missing); });
    }

    void FixDependencies(Callback<> onDone) override {
        CreateFolders(DataFolder::Path(Journal::kFolder));
        Later(*this, onDone);
    }

    // The storage base is private, so callers outside reach it through this method.
    CloudStorage& DefaultStorage() override { return *this; }

    void GetDownloadUrl(const std::string& path, Callback<void(std::string)> onAnswer) override {
        const std::string file = DataFolder::Path("cloud_storage/" + path);
        // A path that fails the folder check is answered like a missing file, with an empty text,
        // and the disk is not asked about it.
        const bool stored = StaysInsideFolder(path) && FileExists(file);
        Later(*this, [=] { onAnswer(stored ? "file://" + file : ""); });
    }

    // This line has no "params" member, whereas an empty list of parameters writes an empty
    // object.
    void LogEvent(std::string_view name) override { m_journal.Write("event", name); }
    void LogEvent(std::string_view name, const EventParams& params) override {
        m_journal.Write("event", name, {{"params", AsJson(params)}});
    }

private:
    Journal m_journal{"cloud"};
};

}  // namespace

std::unique_ptr<CloudAnalytics> CloudAnalytics::CreateLocal() { return std::make_unique<LocalCloud>(); }

}  // namespace sdk
