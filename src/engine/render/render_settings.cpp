/*
 * Holds the one current set of settings, which an Environment replaces with its own when enabled
 * and a fresh start returns to the defaults. Disabling an Environment leaves its settings in
 * force.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/fresh_start.hpp"
#include "engine/scene/component.hpp"

namespace engine {
namespace {

/// Makes its settings the current ones whenever it is enabled.
class Environment final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields("sky", m_settings.sky)("fog", m_settings.fog)("fogColor", m_fogColor);
        fields("fogRange", m_settings.fogRange)("hazeRange", m_settings.hazeRange);
        fields("bend", m_settings.bend)("bendStart", m_settings.bendStart);
    }

private:
    void OnEnable() override {
        // The fog takes the component's own "fogColor" if given, else the sky's horizon, else the
        // default colour.
        const Color horizon = m_settings.sky ? m_settings.sky->GetColor("_Horizon") : m_settings.fogColor;
        m_settings.fogColor = m_fogColor.value_or(horizon);
        // A copy, so later changes to the current settings do not reach the component.
        RenderSettings::Current() = m_settings;
    }

    RenderSettings m_settings;
    std::optional<Color> m_fogColor;
};

REGISTER_COMPONENT(Environment);

}  // namespace

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

namespace {
const bool kFresh = FreshStart::Add([] { RenderSettings::Current() = {}; });
}

}  // namespace engine
