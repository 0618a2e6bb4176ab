#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback.hpp"
#include "sdk/service.hpp"

namespace sdk {

/// Values that can be changed from afar. A fetch gets them, and they can be read once they are activated.
class RemoteConfig : public Service<RemoteConfig> {
public:
    enum class FetchStatus { Pending, Success, Throttled, Failure };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;

        /// Seconds since 1970: when the fetch succeeded, or until when fetches are throttled.
        double time = 0;
    };

    /// Reads the JSON object in "remote_config.json" in the data folder. Without that file it has no keys.
    static std::unique_ptr<RemoteConfig> CreateLocal();

    /// Never answers from a cache.
    virtual void Fetch(engine::Callback<> onEnded) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string Text(const std::string& key) const = 0;

    /// 0 for a value that is no number.
    virtual double Double(const std::string& key) const = 0;
    virtual int64_t Integer(const std::string& key) const = 0;
};

}  // namespace sdk
