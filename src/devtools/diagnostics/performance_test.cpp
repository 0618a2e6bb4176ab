/*
 * Times a burst of draw calls within one frame and logs the outcome. The component names its mesh
 * and material in `Fields`; on its first frame it issues 11 rounds of 8000 draws, 88000 in all,
 * and the call does not return until they are done.
 */
#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/render/draw_now.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// It moves in whole seconds.
class Stopwatch {
public:
    int64_t ElapsedMilliseconds() const { return Now() - m_start; }

private:
    // The cast comes before the multiplication and drops the fraction: 3.9 seconds give 3000, so
    // elapsed times are multiples of 1000.
    static int64_t Now() { return static_cast<int64_t>(WallClock::SinceStartup()) * 1000; }

    int64_t m_start = Now();
};

/// Put it in a scene to log what draw calls cost. It runs to its end in its first frame.
class PerformanceTest final : public Component {
public:
    void Fields(FieldList& fields) override { fields("mesh", mesh)("mat", mat); }

private:
    void OnFirstFrame() override {
        constexpr int kRounds = 11;
        constexpr int kDrawsPerRound = 8000;
        constexpr int kDivisor = 10;
        constexpr Vec3 kOutOfSight{0, 0, -10000};
        // Both references are checked before the first draw dereferences them.
        if (!mesh || !mat) throw std::logic_error("it needs a mesh and a material");

        Log::Info("Performance test begin----------------");
        const Stopwatch stopwatch;
        int64_t totalMilliseconds = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kDrawsPerRound; ++i) DrawMeshNow(*mesh, *mat, kOutOfSight);
            totalMilliseconds += stopwatch.ElapsedMilliseconds();
        }
        Log::Info(fmt::format("Performance test draw mesh time(MS): {0}, draw times: {1}", totalMilliseconds / kDivisor,
                              kRounds * kDrawsPerRound / kDivisor));
    }

    MeshRef mesh;
    MaterialRef mat;
};

REGISTER_COMPONENT(PerformanceTest);

}  // namespace
}  // namespace game
