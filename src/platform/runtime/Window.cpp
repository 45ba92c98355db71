/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the runtime's input
 * events. The constructor starts SDL's video, then creates window and context; close() undoes
 * this, also after a failed start. pollEvents() first records the drawable size in fittedSize_,
 * which translate() and mouseAt() then use to turn positions into stage points. Off screen there
 * is no cursor, icon or waiting for events.
 */
#include "platform/runtime/Window.h"

#include "platform/core/Error.h"
#include "platform/display/Display.h"
#include "platform/render/ImageCodec.h"
#include "platform/runtime/KeyEvent.h"
#include "platform/runtime/Package.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <limits>
#include <thread>

namespace platform {
namespace {

// The mouse travels as one more touch under this id, which has to differ from those of the
// fingers.
constexpr std::int64_t MOUSE_TOUCH_ID = std::numeric_limits<std::int64_t>::min();

void startVideo(bool offScreen) {
    // SDL turns SIGTERM and SIGINT into a request to quit, which a tool or a test should not swallow.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    // Otherwise a tap would arrive twice, as a finger and as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override priority is needed to win over a driver named in the environment.
    if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Taken back at once, so that a later window in the same process can choose a visible driver.
    if (offScreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
}

/// With no display server SDL falls back to a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Such a driver is accepted when it was asked for by name, as with SDL_VIDEODRIVER=dummy.
    return (driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted);
}

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list ends with an entry without a language; if there is no list, the loop does not
    // start. "de" with country "AT" becomes "de-AT".
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale)
        languages.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                            : locale->language);
    SDL_free(locales);
    return languages;
}

bool isTouchScreen(SDL_TouchID device) { return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT; }

std::optional<InputEvent> translateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowChange::MINIMIZED;
    // Not every window manager reports a restored window as such.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::RESTORED;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FOCUS_LOST;
    case SDL_WINDOWEVENT_LEAVE: return WindowChange::MOUSE_LEFT;
    default: return std::nullopt;
    }
}

/// GL drivers lose memory each time they are unloaded, which a leak checker would blame on the game. Kept in place,
/// they also make the next window of the same process open sooner.
void keepDriversLoaded() {
    // The names are copied first and the libraries opened after the walk, because the loader holds
    // a lock while it calls back.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE marks it to stay. dlclose()
    // then gives back just the reference taken here.
    for (const std::string& name : libraries)
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
}

} // namespace

Window::Window(const Params& params) {
    // Stands outside the try: when it throws, video has not started and there is nothing to close.
    startVideo(params.offScreen);
    try {
        open(params);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup is
        // done here.
        close();
        throw;
    }
}

Window::~Window() { close(); }

void Window::open(const Params& params) {
    offScreen_ = params.offScreen;
    if (!params.offScreen && fellBackToNoDisplay()) throw Error("There is no display to open a window on");
    // These attributes affect only what is created after them, so they come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr color : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(color, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect bounds{0, 0, params.width, params.height};
    if (params.fullscreen && !params.offScreen) {
        // The stage is cut to the first size, which must not wait for the window manager.
        SDL_GetDisplayBounds(0, &bounds);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(params.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bounds.w, bounds.h,
                               flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // One check covers both failures, since no context is tried without a window.
    if (!context_) throw Error(fmt::format("Cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
    // SDL may start with text input on; it stays off until setTextInput() asks for it.
    SDL_StopTextInput();
    if (params.offScreen) return;

    // Makes present() wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    showIcon();
}

void Window::close() {
    // Has to come while the context still exists and its drivers are loaded. The handles below are
    // tested one by one, because open() may have failed before creating them.
    keepDriversLoaded();
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::showIcon() {
    try {
        Bitmap icon = loadPng(packagePath("icon.png"));
        // The surface borrows the bitmap's pixels, so `icon` must live until SDL has copied them
        // in SDL_SetWindowIcon(). A missing or broken icon is reported and the window opens
        // without it.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.bytes().data(), icon.width(), icon.height(), Bitmap::BYTES_PER_PIXEL * 8,
            icon.width() * Bitmap::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    } catch (const Error& error) {
        reportProblem(error.what());
    }
}

Window::Size Window::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Device Window::describeDevice() const {
    Device device{.languages = preferredLanguages()};
    SDL_DisplayMode screen{};
    // A negative index means that SDL could not tell the window's display; the first one is used
    // then.
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen);
    device.fullScreenWidth = screen.w;
    device.fullScreenHeight = screen.h;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) device.hasTouchScreen |= isTouchScreen(SDL_GetTouchDevice(i));
    return device;
}

void Window::pollEvents(Display& display, std::vector<InputEvent>& events) {
    SDL_PumpEvents();
    // The size is compared on every poll and updated before any event is translated, so positions
    // are scaled by the current size.
    if (const Size size = pixelSize(); size.width != fittedSize_.width || size.height != fittedSize_.height) {
        fittedSize_ = size;
        display.setWindowSize(size.width, size.height);
    }
    // Takes what the one pump above has queued, without pumping again between events.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
        if (auto translated = translate(event, display)) events.push_back(std::move(*translated));
}

std::optional<InputEvent> Window::translate(const SDL_Event& event, const Display& display) const {
    const auto finger = [&](TouchPhase phase) -> std::optional<InputEvent> {
        // A touchpad's fingers are the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        // SDL gives finger positions as fractions of the window: 0.5 in a drawable 1280 pixels
        // wide is pixel 640.
        const Point pixel{event.tfinger.x * fittedSize_.width, event.tfinger.y * fittedSize_.height};
        return TouchChange{event.tfinger.fingerId, phase, display.toStage(pixel)};
    };
    switch (event.type) {
    case SDL_QUIT: return WindowChange::CLOSED;
    case SDL_WINDOWEVENT: return translateWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto code = KeyCode::fromScancode(event.key.keysym.scancode))
            return KeyChange{*code, event.type == SDL_KEYDOWN};
        return std::nullopt;
    case SDL_TEXTINPUT: return TypedText{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return mouseAt(event.button.x, event.button.y,
                       event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::BEGAN : TouchPhase::ENDED, display);
    case SDL_MOUSEMOTION:
        // Motion with the left button down is a drag; without it, the pointer only hovers.
        return mouseAt(event.motion.x, event.motion.y,
                       (event.motion.state & SDL_BUTTON_LMASK) != 0 ? TouchPhase::MOVED : TouchPhase::HOVER, display);
    case SDL_FINGERDOWN: return finger(TouchPhase::BEGAN);
    case SDL_FINGERMOTION: return finger(TouchPhase::MOVED);
    case SDL_FINGERUP: return finger(TouchPhase::ENDED);
    default: return std::nullopt;
    }
}

TouchChange Window::mouseAt(int x, int y, TouchPhase phase, const Display& display) const {
    Size units;
    SDL_GetWindowSize(window_, &units.width, &units.height);
    // The mouse is reported in window units, which are larger than pixels on a high-density
    // screen. With 820 units over 1640 pixels, x = 100 becomes pixel 200. A width of 0 counts as
    // 1.
    const double pixelsPerUnit = static_cast<double>(fittedSize_.width) / std::max(units.width, 1);
    return {MOUSE_TOUCH_ID, phase, display.toStage({x * pixelsPerUnit, y * pixelsPerUnit}), true};
}

void Window::waitForEvent(double seconds) {
    // Nothing comes to a window that nobody sees, and SDL would look for events every millisecond.
    if (offScreen_) return std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Rounded up, because a wait of 0.4 ms cut to 0 would return at once and keep the loop
    // spinning. With a null event SDL leaves what arrives in the queue for pollEvents().
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void Window::setTextInput(bool enabled) {
    // Asked every turn, so SDL is called only when the state really changes.
    if (enabled != (SDL_IsTextInputActive() == SDL_TRUE)) enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::showHandCursor(bool hand) {
    // The remembered state spares SDL a call for each picture drawn with the same cursor.
    if (std::exchange(showsHand_, hand) != hand) SDL_SetCursor(hand ? handCursor_ : SDL_GetDefaultCursor());
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::string Window::clipboardText() const {
    // SDL hands over a buffer of its own, which is copied and then has to go back through
    // SDL_free().
    char* text = SDL_GetClipboardText();
    std::string copy = text;
    SDL_free(text);
    return copy;
}

void Window::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        reportProblem(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
}

} // namespace platform
