#include "engine/render/display.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/core/fresh_start.hpp"
#include "engine/device/screen.hpp"
#include "engine/render/draw_now.hpp"
#include "engine/render/gl/frame_drawer.hpp"
#include "engine/render/gl/name.hpp"
#include "engine/render/gpu_slot.hpp"

namespace engine {
namespace {

constexpr int kTallestFirstWindow = 960;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
std::optional<gl::FrameDrawer> drawer;

const bool kFresh = FreshStart::Add([] {
    if (window || context || drawer) Display::Close();
});

[[noreturn]] void Fail(std::string_view problem) {
    const std::string line = fmt::format("{}: {}", problem, SDL_GetError());
    Display::Close();
    throw std::runtime_error(line);
}

/// A software renderer frees and allocates blocks of several megabytes in every frame. Were they handed back to the
/// system and mapped afresh each time, a busy frame would take about a hundred more page faults. So blocks of up to
/// this size come from the heap, and as much freed memory stays with it, several frames' worth; anything beyond goes
/// back, so that a passing peak does not stay resident for good.
constexpr int kLargestReusedBlock = 32 << 20;
constexpr int kFreedMemoryKept = 32 << 20;

void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
    mallopt(M_TRIM_THRESHOLD, kFreedMemoryKept);
}

/// The GL driver keeps its allocations in statics of its own. Were it unloaded, at exit or when SDL closes and reopens
/// its libraries, the leak checker could no longer see those and would report every one; so it stays for good.
void KeepGraphicsLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

void CreateSurface(const std::string& title, int width, int height, Uint32 flags) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("cannot draw with OpenGL ES 3");
    KeepGraphicsLibrariesLoaded();
    drawer.emplace();
}

void SetIcon() {
    const TextureRef icon = Texture::Load("icon");
    if (!icon) return;
    Bitmap pixels = icon->Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), pixels.width, pixels.height, 32,
                                                              4 * pixels.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

const gl::Target& DrawFrame(int width, int height) {
    Display::EnsureOpen();
    return drawer->Draw(std::max(width, 1), std::max(height, 1));
}

}  // namespace

void Display::OpenWindow(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
    // With no display SDL falls back on a driver that shows nothing, which nobody wants unless they asked for it.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("there is no display");
        Fail("cannot open a window");
    }

    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int height = known ? std::min(kTallestFirstWindow, desktop.h * 9 / 10) : kTallestFirstWindow;
    const int width = height * 9 / 16;
    CreateSurface(title, width, height, SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(window, 180, 320);
    SetIcon();
    SDL_GL_SetSwapInterval(1);
    Screen::SetWindowSize(width, height);
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0)
        Screen::SetDpi(dpi);
}

void Display::ShowFatalError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window);
}

bool Display::AskToRetry(const std::string& title, const std::string& text) {
    // Without a window of its own the game runs unattended, and a dialog would wait for nobody.
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) != 0) return false;
    enum Answer { kGiveUp, kRetry };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kGiveUp, "Quit"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kRetry, "Try again"},
    };
    const SDL_MessageBoxData dialog{
        .flags = SDL_MESSAGEBOX_WARNING,
        .window = window,
        .title = title.c_str(),
        .message = text.c_str(),
        .numbuttons = 2,
        .buttons = buttons,
        .colorScheme = nullptr,
    };
    int answer = kGiveUp;
    return SDL_ShowMessageBox(&dialog, &answer) == 0 && answer == kRetry;
}

void Display::EnsureOpen() {
    if (drawer) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
    CreateSurface("", 16, 16, SDL_WINDOW_HIDDEN);
}

void Display::Present() {
    if (!drawer) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    Screen::SetWindowSize(width, height);

    const Rect viewport = Screen::Viewport();
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    DrawFrame(pixels(viewport.width), pixels(viewport.height)).Show(pixels(viewport.x), pixels(viewport.y));
    SDL_GL_SwapWindow(window);
}

Bitmap Display::Capture(int width, int height) { return DrawFrame(width, height).Read(); }

void Display::DrawOffscreen(int width, int height) {
    DrawFrame(width, height);
    glFinish();
}

Display::FrameStats Display::LastFrame() { return drawer ? drawer->GetPainter().Stats() : FrameStats{}; }

void Display::Close() {
    drawer.reset();
    if (context) {
        SDL_GL_DeleteContext(context);
        GpuSlot::ContextEnded();
        gl::Name::ForgetContext();
    }
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DrawMeshNow(const Mesh& mesh, const Material& material, Vec3 position, Quat rotation) {
    if (!drawer) return;
    const Mat4 matrix = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    drawer->GetPainter().DrawNow(mesh, material, Instance::At(matrix, material.GetColor()));
}

}  // namespace engine
