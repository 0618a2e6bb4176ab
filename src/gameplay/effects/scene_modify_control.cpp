/*
 * Listens for text messages and answers each with flashes of colour in the scene. On creation it
 * gathers lines, boxes and skylines by the names of the children under the configured parents. A
 * message then passes through `ChangeColor`, which picks the groups and colours, and on to
 * `Flash`, which runs the tweens on one object. `boxplayend` and `lastcolor` carry over from one
 * message to the next.
 */
#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/delay.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

const Color kBlack{0, 0, 0, 1};

/// Flashes the guide lines, boxes and skylines of a level scene in colour, when a message names a colour and a side.
class SceneModifyControl final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields("lineshowtime", lineshowtime)("linefadetime", linefadetime)("boxshowtime", boxshowtime);
        fields("boxfadetime", boxfadetime)("linePath", linePath)("boxPath", boxPath)("roadPath", roadPath);
    }

    /// "c/s": colour 0 to 3, and the skylines on the left (0), none (1) or the right (anything else).
    void ChangeColor(const std::string& data) {
        // "2/0" gives colour 2 and side 0. Text without a slash is ignored, but both parts must
        // begin with a number, since `std::stoi` throws otherwise.
        const size_t slash = data.find('/');
        if (slash == std::string::npos) return;
        const int colour = std::stoi(data.substr(0, slash));
        const int side = std::stoi(data.substr(slash + 1));
        // Checked before anything flashes, so "4/0" has no effect at all.
        if (colour < 0 || colour >= static_cast<int>(std::size(colorarr))) return;

        if (side != 1) {
            // The skylines do not follow the message's colour: they get colour 0 or 2 at random,
            // one draw for all of them.
            const Color sky = colorarr[Random().Range(0, 2) == 0 ? 0 : 2];
            for (const Handle<SceneObject>& skyline : skylinearr) {
                if (!skyline || skyline->Name().find(side == 0 ? "left" : "right") == std::string::npos) continue;
                // With the default times a skyline takes 0.2 seconds to reach its colour, holds it
                // for 0.2 and fades for 0.3.
                Flash(*skyline, sky, lineshowtime, lineshowtime, linefadetime);
            }
        }
        // Boxes skip a message that comes while they are still flashing, except for colour 1,
        // which always goes through.
        if (colour == 1 || boxplayend) {
            boxplayend = false;
            for (const Handle<SceneObject>& box : boxarr) {
                if (!box) continue;
                // A box with children is only a holder: its children flash in its place.
                if (box->ChildCount() == 0) {
                    FlashBox(*box, colorarr[colour]);
                } else {
                    for (SceneObject* child : box->Children()) FlashBox(*child, colorarr[colour]);
                }
            }
        }
        Start(FlashLines(colour));
    }

    float lineshowtime = 0.2f, linefadetime = 0.3f, boxshowtime = 0.2f, boxfadetime = 0.3f;
    std::vector<Handle<SceneObject>> linePath, boxPath, roadPath;
    std::vector<Handle<SceneObject>> linearr, boxarr, skylinearr;
    int lastcolor = -1;
    bool boxplayend = true;

private:
    // Indexed by the colour in the message; the components are written as parts of 255.
    static constexpr Color colorarr[] = {{0, 175 / 255.0f, 215 / 255.0f, 1},
                                         {253 / 255.0f, 228 / 255.0f, 0, 1},
                                         {254 / 255.0f, 36 / 255.0f, 131 / 255.0f, 1},
                                         {0, 1, 31 / 255.0f, 1}};

    void OnCreate() override {
        // Looks at direct children only, and keeps those whose names pass the test. Children added
        // later are not found, as this runs once.
        const auto collect = [](const std::vector<Handle<SceneObject>>& parents, auto matches) {
            std::vector<Handle<SceneObject>> found;
            for (const Handle<SceneObject>& parent : parents) {
                if (!parent) continue;
                for (SceneObject* child : parent->Children()) {
                    if (matches(child->Name())) found.emplace_back(child);
                }
            }
            return found;
        };
        const auto has = [](const char* part) {
            return [part](const std::string& name) { return name.find(part) != std::string::npos; };
        };
        linearr = collect(linePath, has("Line"));
        boxarr = collect(boxPath, has("box"));
        skylinearr = collect(roadPath, [](const std::string& name) {
            return name.find("right") != std::string::npos || name.find("left") != std::string::npos;
        });
        MessageBus::AddListener("", *this, [this](const std::any& data) {
            // The pointer form of `any_cast` gives null for data of another type, so such messages
            // are passed over without an exception.
            if (const auto* text = std::any_cast<std::string>(&data)) ChangeColor(*text);
        });
    }

    /// To the colour, a wait, and back to black, on the object's own material.
    void Flash(SceneObject& object, Color colour, float show, float hold, float fade) {
        Renderer* renderer = object.Get<Renderer>();
        // Objects without a renderer are skipped, so callers need not check.
        if (!renderer) return;
        MaterialRef material = renderer->OwnMaterial();
        // Captures the material by value, because the tweens call this long after `Flash` has
        // returned.
        const auto set = [material](Color c) { material->SetColor(c); };
        Sequence(*this)
            .Append(TweenValue(*this, material->GetColor(), colour, show, set))
            .Append(TweenValue(*this, colour, colour, hold, set))
            .Append(TweenValue(*this, colour, kBlack, fade, set));
    }

    void FlashBox(SceneObject& box, Color colour) {
        Flash(box, colour, boxshowtime, 0, boxfadetime);
        // Opens the boxes to new messages when the flash is over, after 0.5 seconds with the
        // default times.
        After(boxshowtime + boxfadetime, *this, [this] { boxplayend = true; });
    }

    Routine FlashLines(int colour) {
        std::string group;
        // Colour 1 leaves the group empty, so the search below is for "Line" alone and every
        // collected line flashes.
        if (colour != 1) {
            int r = Random().Range(1, 5);
            // Draws again, one frame later, until the group differs from the last one. `lastcolor`
            // holds that group's number, not a colour, and its initial -1 lets the first draw
            // stand.
            while (r == lastcolor) {
                co_await NextFrame{};
                r = Random().Range(1, 5);
            }
            lastcolor = r;
            group = std::to_string(r);
        }
        for (const Handle<SceneObject>& line : linearr) {
            // A match anywhere in the name is enough, so group 1 would also light a line named
            // "Line12".
            if (line && line->Name().find("Line" + group) != std::string::npos) {
                Flash(*line, colorarr[colour], lineshowtime, 0, linefadetime);
            }
        }
    }
};

REGISTER_COMPONENT(SceneModifyControl);

}  // namespace
}  // namespace game
