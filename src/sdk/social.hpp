#pragma once

#include "engine/core/callback.hpp"
#include "sdk/service.hpp"

namespace sdk {

/// The social network's kit, which only wants to know when the app is in use.
class Social : public Service<Social> {
public:
    /// Writes "analytics/social.jsonl" in the data folder.
    static std::unique_ptr<Social> CreateLocal();

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(engine::Callback<> onInitialized) = 0;

    virtual void ActivateApp() = 0;
    virtual void SetAutoAppEvents(bool enabled) = 0;
};

}  // namespace sdk
