#pragma once

#include <optional>

#include "framework/mono_singleton.hpp"
#include "services/platform/quenda_sdk_data.hpp"

namespace game {

/// Reads the services' settings once, then starts the platform layer and the analytics.
class QuendaSdkController final : public MonoSingleton<QuendaSdkController> {
public:
    static const QuendaSdkData& Data() { return Instance().m_data; }

    void Fields(FieldList& fields) override { fields("m_quendaSDkSettings", m_quendaSDkSettings); }

private:
    void Init() override;

    /// What a scene gives in place of the settings asset.
    std::optional<QuendaSdkData> m_quendaSDkSettings;
    QuendaSdkData m_data;
};

}  // namespace game
