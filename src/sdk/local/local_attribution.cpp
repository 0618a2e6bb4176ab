/*
 * Plays the attribution service by writing the start and the events to a journal.
 */
#include "sdk/analytics/attribution.hpp"
#include "sdk/local/journal.hpp"

namespace sdk {
namespace {

Json AsParams(const Attribution::Texts& texts) {
    Json params = Json::object();
    for (const auto& [key, text] : texts) params[key] = text;
    // The texts get an object of their own under "params", so a key such as "type" cannot replace
    // the journal's member of that name.
    return {{"params", params}};
}

class LocalAttribution final : public Attribution {
public:
    // Replaces the former data as a whole. Only Start writes it, so it must be set before that.
    void SetAdditionalData(Texts data) override { m_additionalData = std::move(data); }
    void Start() override { m_journal.Write("start", {}, AsParams(m_additionalData)); }
    void SendEvent(std::string_view name, const Texts& values) override {
        m_journal.Write("event", name, AsParams(values));
    }

private:
    Journal m_journal{"attribution"};
    Texts m_additionalData;
};

}  // namespace

std::unique_ptr<Attribution> Attribution::CreateLocal() { return std::make_unique<LocalAttribution>(); }

}  // namespace sdk
