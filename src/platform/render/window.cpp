/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into the game's input.
 * PollEvents passes each event to Handle, which sorts it by type. Touches and the left mouse
 * button meet in Feed, which gives each finger a small slot number and has ToScreen convert its
 * place. Letterbox fits the game's screen into the window, and ToScreen relies on the same
 * rectangle.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/device/device.h"
#include "platform/render/gl/gl_name.h"
#include "platform/scene/world.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded: unloaded, all that its globals hold would be reported as our leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace fb {
namespace {

// Stands for the mouse among the finger ids, so that it can share their slots.
constexpr std::int64_t kMouseFinger = INT64_MIN;

// Scancodes name the place of a key, so these stay put on other keyboard layouts.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_1, Key::One},       {SDL_SCANCODE_2, Key::Two},         {SDL_SCANCODE_3, Key::Three},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_LEFT, Key::Left},   {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}};

[[noreturn]] void FailWithoutDisplay() {
  throw std::runtime_error(
      "There is no display to open a window on. Start the game from a desktop, or with --headless.");
}

// Passes a pointer through or throws, so that each step in the constructor's initialiser list is
// checked before the next uses it.
template <class T>
T* Required(T* made) {
  if (made) return made;
  throw std::runtime_error(fmt::format(
      "OpenGL ES 3.0 is not available ({}). Install Mesa or your graphics driver.", SDL_GetError()));
}

// The attributes have to be set before the window is made, because SDL chooses its pixel format
// then.
SDL_Window* Open(bool shown) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  return SDL_CreateWindow(
      "Five Blades", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(), Screen::Height(),
      SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN));
}

void OpenLink(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) != 0) Log::Error("Cannot open {}: {}", link, SDL_GetError());
}

void HandleKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // A held key repeats its event; only the first press is fed.
    if (code == event.keysym.scancode && !event.repeat) Input::FeedKey(key, event.state == SDL_PRESSED);
  }
}

void HandleFocus(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().NotifyFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Current().NotifyFocus(false);
}

}  // namespace

// Takes the smaller scale, so the whole screen fits and bars fill the rest: 200 by 100 in a window
// of 400 by 300 gives 400 by 200 at corner (0, 50). The least size of 1 keeps ToScreen from
// dividing by zero in an empty window.
Rect Letterbox(IVec2 screen, IVec2 window) {
  const Vec2 scales = Vec2(window) / Vec2(screen);
  const Vec2 size = glm::max(glm::round(Vec2(screen) * std::min(scales.x, scales.y)), 1.f);
  const Vec2 corner = glm::floor((Vec2(window) - size) / 2.f);
  return {corner.x, corner.y, size.x, size.y};
}

struct Window::Video {
  explicit Video(bool shown) {
    // Otherwise SDL would repeat each touch as a mouse event, and it would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a window to close, an interrupt ends the process in the usual way instead of
    // becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
    // Clears what an earlier hidden window set with override priority, which the plain SDL_SetHint
    // below could not replace.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!shown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself SDL would fall back on a driver that shows nothing.
    if (shown)
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutDisplay();
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL's video must be running before the window is made, and the context needs the window.
Window::Window(bool shown)
    : video_(std::make_unique<Video>(shown)),
      window_(Required(Open(shown)), SDL_DestroyWindow),
      context_(Required(SDL_GL_CreateContext(window_.get())), SDL_GL_DeleteContext) {
  // Needs a current context, which SDL_GL_CreateContext has just provided.
  Device::Facts().graphicsVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  if (!shown) return;
  if (!Device::Facts().linkOpener) Device::Facts().linkOpener = OpenLink;
  // Tries adaptive sync first, where a late frame is shown at once, and falls back on plain
  // vertical sync.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// The body runs before the members are destroyed, so the count has changed by the time the context
// is deleted.
Window::~Window() { ++gl::contextsEnded; }

Rect Window::ScreenPlace() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return Letterbox(Device::Facts().screenSize, size);
}

void Window::Swap() { SDL_GL_SwapWindow(window_.get()); }

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Device::Quit();
    case SDL_WINDOWEVENT: return HandleFocus(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: return HandleMouse(event);
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  // A touch pad moves the mouse as well.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  // SDL gives a finger's place as shares of the window already.
  Feed(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
}

void Window::HandleMouse(const SDL_Event& event) {
  IVec2 size;
  // Mouse places are in window units, which on a dense display differ from the drawable's pixels;
  // as shares of the window they fit both.
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // Motion without the button held ends in Feed, as the mouse has no slot then.
  if (event.type == SDL_MOUSEMOTION)
    return Feed(kMouseFinger, TouchPhase::Moved, Vec2(event.motion.x, event.motion.y) / Vec2(size));
  if (event.button.button != SDL_BUTTON_LEFT) return;
  Feed(kMouseFinger, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
       Vec2(event.button.x, event.button.y) / Vec2(size));
}

void Window::Feed(std::int64_t finger, TouchPhase phase, const Vec2& share) {
  auto slot = std::ranges::find(fingers_, finger);
  if (slot == fingers_.end()) {
    // A move or an end without a beginning is ignored.
    if (phase != TouchPhase::Began) return;
    // Slots are emptied, not removed, so the other fingers keep their numbers: when the finger in
    // slot 0 lifts, the one in slot 1 stays there and the next to land takes 0.
    slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  }
  *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger);
  Input::Feed(static_cast<int>(slot - fingers_.begin()), phase, ToScreen(share));
}

Vec2 Window::ToScreen(const Vec2& share) const {
  const Rect place = ScreenPlace();
  const Vec2 margin{place.x, place.y}, size{place.width, place.height};
  // SDL counts y from the top, so it is turned over first. With a screen of 200 by 100 at (0, 50)
  // and 400 by 200 in size, the window's middle becomes (100, 50), and its top edge gets a y of
  // 125: places on the bars lie outside the screen.
  return (Vec2(share.x, 1 - share.y) * (size + 2.f * margin) - margin) / size *
         Vec2(Device::Facts().screenSize);
}

}  // namespace fb
