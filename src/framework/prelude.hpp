#pragma once

namespace engine {}

/// Every layer above the engine and the SDKs lives in this namespace, and uses the engine's names as its own.
namespace game {
using namespace engine;
}
