#pragma once

#include <string>

#include "engine/core/callback.hpp"
#include "sdk/event_params.hpp"
#include "sdk/service.hpp"

namespace sdk {

enum class DependencyStatus { Available, Missing };
ENUM_NAMES(DependencyStatus, Available, Missing)

class CloudStorage {
public:
    virtual ~CloudStorage() = default;

    /// Answers the empty text if there is no such file.
    virtual void GetDownloadUrl(const std::string& path, engine::Callback<void(std::string)> onAnswer) = 0;
};

/// The cloud's analytics and file storage. Use neither before its dependencies have been found available.
class CloudAnalytics : public Service<CloudAnalytics> {
public:
    /// Writes "analytics/cloud.jsonl" in the data folder, and depends on the folder "analytics" being there.
    /// Its storage is the folder "cloud_storage".
    static std::unique_ptr<CloudAnalytics> CreateLocal();

    virtual void CheckDependencies(engine::Callback<void(DependencyStatus)> onChecked) = 0;
    virtual void FixDependencies(engine::Callback<> onDone) = 0;

    /// Throws if the storage cannot be reached.
    virtual CloudStorage& DefaultStorage() = 0;

    virtual void LogEvent(std::string_view name) = 0;

    /// It takes doubles, 64-bit integers and texts only.
    virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
};

}  // namespace sdk
