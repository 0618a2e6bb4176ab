#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/service.hpp"

namespace sdk {

/// The service that ties what players do to the campaign that brought them.
class Attribution : public Service<Attribution> {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    /// Writes "analytics/attribution.jsonl" in the data folder.
    static std::unique_ptr<Attribution> CreateLocal();

    /// Goes with the report of the start.
    virtual void SetAdditionalData(Texts data) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const Texts& values) = 0;
};

}  // namespace sdk
