/*
 * Serves remote configuration from a local JSON file in two stages. Fetch reads the file into
 * m_fetched on a later turn, and Activate copies that to m_active, the one set the readers look
 * at. Numbers are parsed from the text form of a value.
 */
#include <charconv>

#include "engine/core/wall_clock.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "sdk/local/json.hpp"
#include "sdk/local/later.hpp"
#include "sdk/remote_config.hpp"

namespace sdk {
namespace {

using namespace engine;

// from_chars leaves the number untouched when it can't parse or the result overflows, so both give
// 0. It stops at the first unfit character: "2.5" read as int64_t is 2.
template <class Number>
Number NumberIn(const std::string& text) {
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

class LocalRemoteConfig final : public RemoteConfig {
public:
    void Fetch(Callback<> onEnded) override {
        m_lastFetch = {};
        Later(*this, [this, onEnded] {
            // A missing file counts as an empty object and so as a success, while malformed text
            // parses to a non-object, which fails and keeps the values fetched before.
            const std::string text = ReadFile(DataFolder::Path("remote_config.json")).value_or("{}");
            const Json values = Json::parse(text, nullptr, false);
            if (values.is_object()) m_fetched = values;
            m_lastFetch = {values.is_object() ? FetchStatus::Success : FetchStatus::Failure, WallClock::Now()};
            onEnded();
        });
    }

    FetchInfo LastFetch() const override { return m_lastFetch; }
    void Activate() override { m_active = m_fetched; }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& member : m_active.items()) keys.push_back(member.key());
        return keys;
    }

    std::string Text(const std::string& key) const override {
        const auto value = m_active.find(key);
        if (value == m_active.end()) return {};
        return value->is_string() ? value->get<std::string>() : Dump(*value);
    }

    double Double(const std::string& key) const override { return NumberIn<double>(Text(key)); }
    int64_t Integer(const std::string& key) const override { return NumberIn<int64_t>(Text(key)); }

private:
    FetchInfo m_lastFetch;
    Json m_fetched = Json::object();
    Json m_active = Json::object();
};

}  // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::CreateLocal() { return std::make_unique<LocalRemoteConfig>(); }

}  // namespace sdk
