/*
 * Records in a journal what the app tells the social kit. Initialize sets its flag on a later
 * turn, just before onInitialized runs, and an activation before that is dropped. The auto events
 * setting doesn't depend on the flag.
 */
#include "sdk/local/journal.hpp"
#include "sdk/local/later.hpp"
#include "sdk/social.hpp"

namespace sdk {
namespace {

class LocalSocial final : public Social {
public:
    bool IsInitialized() const override { return m_initialized; }

    void Initialize(engine::Callback<> onInitialized) override {
        Later(*this, [this, onInitialized] {
            m_initialized = true;
            onInitialized();
        });
    }

    void ActivateApp() override {
        if (m_initialized) m_journal.Write("event", "activate_app");
    }

    void SetAutoAppEvents(bool enabled) override {
        // Writes changes alone: the flag starts false, so a first call with false leaves no entry.
        if (std::exchange(m_autoAppEvents, enabled) == enabled) return;
        m_journal.Write("setting", "auto_app_events", {{"enabled", enabled}});
    }

private:
    Journal m_journal{"social"};
    bool m_initialized = false;
    bool m_autoAppEvents = false;
};

}  // namespace

std::unique_ptr<Social> Social::CreateLocal() { return std::make_unique<LocalSocial>(); }

}  // namespace sdk
