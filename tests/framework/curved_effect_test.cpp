/*
 * Renders small scenes through CurvedEffect and reads single pixels back, once with a working
 * shader and then with unusable ones.
 */
#include "framework/curved_effect.hpp"

#include "support/picture.hpp"

namespace game {
namespace {

using namespace support;

TEST(FrameworkCurvedEffect, ItsShaderGetsThePictureAndTheDepth) {
    UseFixtures("render");
    const Bitmap picture = Render(R"(
Camera: {backgroundColor: '#00F'}
CurvedEffect: {motionBlurShader: DepthProbe}
children: [{position: [0, 1, 3], MeshRenderer: {mesh: {shape: Quad}, material: {shader: Unlit, color: '#F00'}}}])");
    // The quad is red, so cyan can only come from the effect's shader. Lower down there is just
    // background, which stays blue.
    EXPECT_THAT(ColorAt(picture, 0.5f, 0.8f), LooksLike("#0FF"));
    EXPECT_THAT(ColorAt(picture, 0.5f, 0.2f), LooksLike("#00F"));
}

TEST(FrameworkCurvedEffect, AMissingOrUnsupportedShaderChangesNothing) {
    UseFixtures("render");
    auto& camera = Build("Camera: {backgroundColor: '#00F'}").Require<Camera>();
    camera.depthTextureMode = kDepthNormalsTexture;
    auto& effect = camera.Object().Add<CurvedEffect>();
    // The depth flag is added to the mode the camera already had, which another effect may depend
    // on.
    EXPECT_EQ(camera.depthTextureMode, kDepthNormalsTexture | kDepthTexture);

    // The cast gives the list one element type, which nullptr alone could not.
    for (const Shader* shader : {static_cast<const Shader*>(nullptr), &Shader::Require("Broken")}) {
        effect.motionBlurShader = shader;
        EXPECT_THAT(ColorAt(Picture(), 0.5f, 0.5f), LooksLike("#00F"));
        EXPECT_EQ(effect.EffectMaterial(), nullptr);
    }
}

}  // namespace
}  // namespace game
