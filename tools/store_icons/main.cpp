// Photographs the outfits for the store, so that an icon always shows what the player gets.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"

using namespace engine;

namespace {

constexpr int kShotWidth = 630;
constexpr int kShotHeight = 1120;
constexpr int kIconSize = 256;
constexpr int kSamples = 3;
constexpr float kMargin = 1.06f;

/// A subject before black and before white. How much the two differ is how much shows through it.
class Cutout {
public:
    // Takes both pictures at once. The subject must look the same in both, or movement would be
    // read as transparency.
    Cutout() : m_onBlack(Shoot(kBlack)), m_onWhite(Shoot(kWhite)) {}

    /// Premultiplied.
    Vec4 At(glm::ivec2 pixel) const {
        // Outside the picture counts as fully transparent, because the square around a subject may
        // reach past the edge.
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= kShotWidth || pixel.y >= kShotHeight) return {};
        const Color dark = m_onBlack.At(pixel.x, pixel.y);
        // White adds to a pixel just what the subject lets through. A green of 0.3 on black and
        // 0.8 on white differs by 0.5, which leaves an opacity of 0.5.
        return {dark.r, dark.g, dark.b, 1 - (m_onWhite.At(pixel.x, pixel.y).g - dark.g)};
    }

private:
    static Bitmap Shoot(Color backdrop) {
        Camera::Main()->backgroundColor = backdrop;
        return Display::Capture(kShotWidth, kShotHeight);
    }

    Bitmap m_onBlack, m_onWhite;
};

struct Square {
    Vec2 corner;
    float side;
};

Square AroundSubject(const Cutout& cutout) {
    // The bounds start out crossed, so if no pixel is opaque enough they stay crossed and the
    // check below throws.
    Vec2 low(kShotWidth, kShotHeight), high(0);
    for (int y = 0; y < kShotHeight; ++y) {
        for (int x = 0; x < kShotWidth; ++x) {
            if (cutout.At({x, y}).w < 0.5f) continue;
            low = glm::min(low, Vec2(x, y));
            high = glm::max(high, Vec2(x, y));
        }
    }
    if (low.x > high.x) throw std::runtime_error("a subject is out of the picture");
    const float side = std::max(high.x - low.x, high.y - low.y) * kMargin;
    // Centres the square on the subject. Bounds of 100 to 300 across and 200 to 700 down give a
    // side of 530 and a corner at (-65, 185).
    return {(low + high - side) / 2.0f, side};
}

// Averages nine samples. The colours must still be premultiplied here, or those of nearly
// transparent pixels would count too much and tint the edges.
Vec4 Average(const Cutout& cutout, Square area) {
    Vec4 sum{};
    for (int y = 0; y < kSamples; ++y) {
        for (int x = 0; x < kSamples; ++x) sum += cutout.At(area.corner + Vec2(x, y) * (area.side / kSamples));
    }
    return sum / static_cast<float>(kSamples * kSamples);
}

Bitmap IconOf(const Cutout& cutout) {
    const Square frame = AroundSubject(cutout);
    const float step = frame.side / kIconSize;
    Bitmap icon{kIconSize, kIconSize, {}};
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const Vec4 pixel = Average(cutout, {frame.corner + Vec2(x, y) * step, step});
            // PNG stores colours that are not premultiplied, so the opacity is divided out again.
            // The lower bound of 0.001 avoids dividing by zero where nothing covers the pixel.
            const Vec4 straight = glm::clamp(Vec4(Vec3(pixel) / std::max(pixel.w, 0.001f), pixel.w), 0.0f, 1.0f);
            for (int channel = 0; channel < 4; ++channel) icon.bytes.push_back(std::lround(straight[channel] * 255));
        }
    }
    return icon;
}

void Run(const std::string& studioFile, const std::string& folder) {
    if (!Resources::AddBuiltInRoots()) throw std::runtime_error("the built-in assets are missing");
    SceneObject& studio = Template::Parse(ReadFile(studioFile).value(), studioFile).Instantiate();

    std::vector<SceneObject*> subjects;
    for (SceneObject* group : studio.Find("Subjects")->Children()) {
        for (SceneObject* subject : group->Children()) {
            // Every subject is hidden before the first picture, so that each one is photographed
            // alone.
            subject->SetActive(false);
            subjects.push_back(subject);
        }
    }
    for (SceneObject* subject : subjects) {
        subject->SetActive(true);
        // Steps the scene once after the subject is shown and before Cutout takes its two
        // pictures.
        Frame::Step(Time::kLongestStep);
        // The name leaves out the group, so subjects in different groups need different names or
        // the later icon replaces the earlier.
        const std::string path = fmt::format("{}/{}.png", folder, subject->Name());
        if (!IconOf(Cutout()).SavePng(path)) throw std::runtime_error("cannot write " + path);
        subject->SetActive(false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: store_icons STUDIO.yaml FOLDER\n");
        return 2;
    }
    const Owner console;
    Log::AddSink(console, [](Severity severity, std::string_view line) {
        if (severity != Severity::Info) fmt::print(stderr, "{}\n", line);
    });
    Guarded([&] { Run(argv[1], argv[2]); });
    Display::Close();
    // Exits with 0 only if the log has counted no fault. Wrong arguments have already returned 2.
    return Log::FaultCount() == 0 ? 0 : 1;
}
