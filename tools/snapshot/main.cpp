// Draws templates to a PNG file, for working on their look without playing up to them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"

using namespace engine;

namespace {

struct Options {
    std::vector<std::string> templates;
    std::vector<std::string> assets;
    std::string out = "snapshot.png";
    double seconds = 0.1;
    int width = 540;
    float yaw = 25;
    float pitch = 20;
    bool time = false;
};

// A name that ends in .yaml is tried as a file first. If that gives no text, it is looked up as a
// resource like any other name.
void Build(const std::string& name) {
    const auto file = name.ends_with(".yaml") ? ReadFile(name) : std::nullopt;
    (file ? Template::Parse(*file, name) : Template::Require(name)).Instantiate();
}

// Joins the world bounds of all active meshes and sets a camera back from their centre, against
// its own line of sight. The distance grows with the diagonal, so small and large subjects fill
// the picture alike.
void FrameEverything(const Options& options) {
    std::optional<Bounds> all;
    for (Renderer* renderer : Renderer::AllActive()) {
        const auto* meshes = dynamic_cast<MeshRenderer*>(renderer);
        if (!meshes || !meshes->mesh) continue;
        const Bounds bounds = meshes->WorldBounds();
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    // With no mesh to show, a box from -2 to 2 stands in. Its diagonal is about 6.9, which puts
    // the camera about 15 units away.
    const Bounds subject = all.value_or(Bounds{Vec3(-2), Vec3(2)});
    const float distance = glm::length(subject.Size()) * 2.2f;

    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 40;
    // Both planes scale with the distance, so far to near stays at 300 to 1 for a subject of any
    // size.
    camera.nearClip = distance / 100;
    camera.farClip = distance * 3;
    // The turn comes before the position, which is worked out from `Forward()`.
    object.SetLocalEuler({options.pitch, options.yaw, 0});
    object.SetPosition(subject.Centre() - object.Forward() * distance);

    RenderSettings& settings = RenderSettings::Current();
    if (!settings.sky) settings.sky = Material::Create("Sky");
    settings.fog = false;
    // The subject reaches at most about 1.23 distances from the camera, so it ends well before
    // this range begins.
    settings.hazeRange = {distance * 2, distance * 3};
}

/// The median and the best of many frames, in milliseconds.
std::pair<double, double> TimeFrames(int width, int height) {
    std::vector<double> times(60);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        Display::DrawOffscreen(width, height);
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Sorting puts the best time in front. Of 60 times the median taken is the one at index 30,
    // the upper of the middle two.
    std::ranges::sort(times);
    return {times[times.size() / 2], times.front()};
}

// The order matters: templates are looked up in the roots, and the steps move what the templates
// built. Any missing folder stops the run before something is drawn.
void Run(const Options& options) {
    if (!Resources::AddBuiltInRoots()) throw std::runtime_error("the built-in assets are missing");
    for (const std::string& folder : options.assets) {
        if (!Resources::AddRoot(folder)) throw std::runtime_error("there is no folder " + folder);
    }
    for (const std::string& name : options.templates) Build(name);
    // Runs whole steps only, so it may pass the asked time by a part of one. Zero seconds runs
    // none.
    for (double time = 0; time < options.seconds; time += Time::kLongestStep) Frame::Step(Time::kLongestStep);
    // Comes after the steps, so that the framing fits the meshes where they stand when drawn.
    if (!Camera::Main()) FrameEverything(options);

    // An upright 9 to 16 picture: a width of 540 gives a height of 960, and the least width
    // allowed, 9, gives 16.
    const int height = options.width * 16 / 9;
    if (!Display::Capture(options.width, height).SavePng(options.out))
        throw std::runtime_error("cannot write " + options.out);
    // Printed before the timing, which draws further frames.
    fmt::print("{}: {} draw calls, {} triangles\n", options.out, Display::LastFrame().drawCalls,
               Display::LastFrame().triangles);
    if (options.time) {
        const auto [median, best] = TimeFrames(options.width, height);
        fmt::print("{:.1f} ms a frame, {:.1f} ms at best\n", median, best);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws templates to a PNG file. Without a camera among them, it frames all their meshes.");
    app.add_option("templates", options.templates, "Resource names, or paths of YAML files")->required();
    app.add_option("-o,--out", options.out, "The file to write");
    // Each --assets takes one folder, so a template name that follows is not swallowed as another.
    // Several folders need the option repeated.
    app.add_option("--assets", options.assets, "A folder to search before the built-in assets")
        ->allow_extra_args(false);
    app.add_option("--seconds", options.seconds, "How long to run first");
    app.add_option("--width", options.width, "In pixels")->check(CLI::Range(9, 4096));
    app.add_option("--yaw", options.yaw, "Of the framing camera: 0 looks along +z");
    app.add_option("--pitch", options.pitch, "Of the framing camera: 90 looks down");
    app.add_flag("--time", options.time, "Measure how long a frame takes");
    CLI11_PARSE(app, argc, argv);

    const Owner console;
    Log::AddSink(console, [](Severity severity, std::string_view line) {
        if (severity != Severity::Info) fmt::print(stderr, "{}\n", line);
    });
    Guarded([&] { Run(options); });
    Display::Close();
    // The exit code goes by the faults in the log, not by whether `Run` came to its end.
    return Log::FaultCount() == 0 ? 0 : 1;
}
