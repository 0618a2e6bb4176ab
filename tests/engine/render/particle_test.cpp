/*
 * Builds particle systems from template text, lets game time pass and counts the live particles.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using namespace support;

TEST(RenderParticles, BurstsComeOnTimeAndAgainWithEachActivation) {
    SceneObject& object = Build("ParticleSystem: {burst: 5, bursts: [{time: 0.5, count: 3}], life: 0.75}");
    const auto& system = object.Require<ParticleSystem>();
    // The samples fall at about 0.33, 0.66, 0.99 and 1.32 s. The first 5 particles live until 0.75
    // and the 3 of the later burst until 1.25, which gives 5, 5 + 3, 3 and 0.
    for (const int expected : {5, 8, 3, 0}) {
        RunSeconds(0.33);
        EXPECT_EQ(system.ParticleCount(), expected);
    }
    EXPECT_FALSE(system.IsPlaying());

    object.SetActive(false);
    object.SetActive(true);
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST(RenderParticles, PlayAndStopReachTheChildren) {
    SceneObject& object = Build(R"(
ParticleSystem: {playOnEnable: false}
children: [{ParticleSystem: {playOnEnable: false, loop: true, rate: 20, life: 1}}])");
    const auto& child = object.Child(0).Require<ParticleSystem>();
    RunSeconds(1);
    EXPECT_EQ(child.ParticleCount(), 0);

    object.Require<ParticleSystem>().Play();
    RunSeconds(3);
    // A rate of 20 and a life of 1 s settle at 20 alive; half a second after the stop about half
    // have aged out.
    EXPECT_NEAR(child.ParticleCount(), 20, 1);

    object.Require<ParticleSystem>().Stop();
    RunSeconds(0.5);
    EXPECT_NEAR(child.ParticleCount(), 10, 1);
}

}  // namespace
}  // namespace engine
