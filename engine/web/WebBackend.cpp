#include "engine/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/DebugOverlay.h"
#include "engine/KeyNames.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Redraw.h"
#include "engine/Screen.h"
#include "engine/TouchTracker.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebGlRenderer.h"
#include "engine/web/WebStorage.h"

// The page's safe area (env(safe-area-inset-*), in CSS pixels: top, right, bottom, left), read from a
// probe element padded by it.
// clang-format off (JavaScript)
EM_JS(void, SkerrySafeAreaInsets, (float* out), {
    var probe = document.getElementById('skerry-safe-area');
    if (!probe) {
        probe = document.createElement('div');
        probe.id = 'skerry-safe-area';
        probe.style.cssText =
            'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
            'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
        document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var values = [ style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft ];
    for (var i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = parseFloat(values[i]) || 0;
});
// clang-format on

// pagehide and pageshow have no Emscripten callbacks: a page put in the back-forward cache, or closed, hides.
// clang-format off (JavaScript)
EM_JS(void, SkerryListenToPageLifecycle, (), {
    window.addEventListener(
        'pagehide', function() { Module._skerry_web_page_shown(0); });
    window.addEventListener(
        'pageshow', function() {
            if (!document.hidden) Module._skerry_web_page_shown(1);
        });
    // The right button drags the map; no menu over the game.
    var canvas = document.querySelector('canvas');
    if (canvas)
        canvas.addEventListener(
            'contextmenu', function(e) { e.preventDefault(); });
});
// clang-format on

// clang-format off (JavaScript)
EM_JS(void, SkerryMarkFirstFrame, (), {
    Module.skerryFirstFrameAt = performance.now();
    if (Module.onSkerryFirstFrame) Module.onSkerryFirstFrame();
});
// clang-format on

namespace engine::web {

namespace {

// The mouse is one pointer source; touches use the browser's identifiers, which are never negative.
constexpr std::int64_t MouseSource = -1;

class Page {
public:
    explicit Page(PageOptions options) : options(std::move(options)) {}

    bool Start() {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.alpha = EM_FALSE;
        attributes.antialias = EM_FALSE;
        attributes.depth = EM_FALSE;
        attributes.premultipliedAlpha = EM_TRUE;
        attributes.majorVersion = 2;
        context = emscripten_webgl_create_context(options.canvas, &attributes);
        bool webgl2 = context > 0;
        if (!webgl2) {
            attributes.majorVersion = 1;
            context = emscripten_webgl_create_context(options.canvas, &attributes);
        }
        if (context <= 0) {
            Log::PrintError("(WebBackend.Start) This browser has no WebGL");
            return false;
        }
        emscripten_webgl_make_context_current(context);

        const auto load = [](const std::filesystem::path& file) {
            try {
                return GlyphAtlas::Load(file);
            } catch (const std::exception& e) {
                Log::PrintError("(WebBackend.Start) No text: {0}", e.what());
                return GlyphAtlas{};
            }
        };
        renderer = std::make_unique<WebGlRenderer>(webgl2, load(options.glyphAtlas), load(options.boldGlyphAtlas));
        Log::Print("(WebBackend.Start) WebGL {0}", webgl2 ? 2 : 1);
        UpdateSize();
        Application::SetRenderer(renderer.get());

        const char* c = options.canvas;
        emscripten_set_touchstart_callback(c, this, EM_TRUE, &Page::OnTouch);
        emscripten_set_touchmove_callback(c, this, EM_TRUE, &Page::OnTouch);
        emscripten_set_touchend_callback(c, this, EM_TRUE, &Page::OnTouch);
        emscripten_set_touchcancel_callback(c, this, EM_TRUE, &Page::OnTouch);
        emscripten_set_mousedown_callback(c, this, EM_TRUE, &Page::OnMouse);
        // Moves and releases outside the canvas still belong to a drag that began on it.
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Page::OnMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Page::OnMouse);
        emscripten_set_wheel_callback(c, this, EM_TRUE, &Page::OnWheel);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Page::OnKey);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Page::OnResize);
        emscripten_set_orientationchange_callback(this, EM_FALSE, &Page::OnOrientation);
        emscripten_set_visibilitychange_callback(this, EM_FALSE, &Page::OnVisibility);
        SkerryListenToPageLifecycle();

        if (!WebAudio::Start()) Log::Print("(WebBackend.Start) No Web Audio; running muted");
        emscripten_request_animation_frame_loop(&Page::OnAnimationFrame, this);
        return true;
    }

    // Hidden (another tab, the home screen, the page closed): a pause, which saves; shown again: a resume.
    void SetShown(bool shown) {
        if (!shown) {
            touches.CancelAll();
            mouseDown = rightHeld = false;
            Application::Pause();
            WebAudio::SetSuspended(true);
            WebStorage::Sync(true);
        } else if (Application::IsPaused() && !Application::QuitRequested()) {
            Application::Resume();
            WebAudio::SetSuspended(false);
            Redraw::Request();
            lastTime = -1.0; // the time away is idle time, not one long frame
        }
    }

private:
    // CSS pixels of an event to screen space (output pixels, origin bottom-left, y up).
    Vec2 FromPage(double x, double y) const {
        return {static_cast<float>(x * scaleX), static_cast<float>(Screen::Height()) - static_cast<float>(y * scaleY)};
    }

    void UpdateSize() {
        double cssWidth = 0.0;
        double cssHeight = 0.0;
        emscripten_get_element_css_size(options.canvas, &cssWidth, &cssHeight);
        const double ratio = emscripten_get_device_pixel_ratio();
        const int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
        const int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
        emscripten_set_canvas_element_size(options.canvas, w, h);
        scaleX = cssWidth > 0 ? w / cssWidth : ratio;
        scaleY = cssHeight > 0 ? h / cssHeight : ratio;
        renderer->SetOutputSize(w, h);
        Screen::SetSize(w, h);
        Screen::SetDpi(static_cast<float>(96.0 * ratio)); // a CSS pixel is 1/96 inch
        float insets[4] = {0, 0, 0, 0};                   // top, right, bottom, left
        SkerrySafeAreaInsets(insets);
        const float top = static_cast<float>(insets[0] * scaleY);
        const float right = static_cast<float>(insets[1] * scaleX);
        const float bottom = static_cast<float>(insets[2] * scaleY);
        const float left = static_cast<float>(insets[3] * scaleX);
        Screen::SetSafeArea(Rect{left, bottom, std::max(0.0f, static_cast<float>(w) - left - right),
                                 std::max(0.0f, static_cast<float>(h) - top - bottom)});
        sizeChanged = false;
        Redraw::Request();
    }

    void Frame(double now) {
        if (sizeChanged) UpdateSize();
        if (Application::IsPaused()) {
            lastTime = -1.0;
            return;
        }
        const double elapsed = lastTime < 0.0 ? 1.0 / 60.0 : (now - lastTime) / 1000.0;
        // Nothing changed on screen at the last frame and no input since: let animation frames pass until
        // something is due, rather than running the game 60 times a second for the same picture.
        if (lastTime >= 0.0 && !Redraw::LastFrameDrew() && !inputArrived &&
            elapsed < Redraw::SecondsUntilWake(Redraw::IdleSeconds))
            return;
        inputArrived = false;
        lastTime = now;
        // A stall (a busy tab, a debugger) is not a long frame for the animations: the frame is capped,
        // and the rest goes to the game as a gap it credits like time away.
        const float delta = std::min(static_cast<float>(elapsed), 1.0f / 3.0f);
        InputFrame input;
        input.touches = touches.TakeFrame();
        input.mousePosition = mouse;
        input.mousePresent = mouseSeen;
        input.wheelDelta = wheel;
        input.rightButtonHeld = rightHeld;
        input.rightDragDelta = rightDrag;
        input.keysDown = std::move(keysDown);
        keysDown.clear();
        wheel = 0.0f;
        rightDrag = {};
        Application::RunFrame(delta, std::move(input), std::max(0.0, elapsed - delta));
        if (!firstFrameDone) {
            firstFrameDone = true;
            SkerryMarkFirstFrame();
            if (options.firstFrame) options.firstFrame();
        }
        WebStorage::Sync(false);
    }

    static EM_BOOL OnAnimationFrame(double now, void* self) {
        Page& page = *static_cast<Page*>(self);
        page.Frame(now);
        if (Application::QuitRequested()) {
            Application::Shutdown();
            WebStorage::Sync(true);
            return EM_FALSE;
        }
        return EM_TRUE;
    }

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
        Page& page = *static_cast<Page*>(self);
        page.inputArrived = true;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            const std::int64_t source = static_cast<std::int64_t>(t.identifier) & 0x7fffffff;
            const Vec2 p = page.FromPage(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
            switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: page.touches.Down(source, p); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: page.touches.Move(source, p); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: page.touches.Up(source, p); break;
            default: page.touches.Cancel(source); break;
            }
        }
        return EM_TRUE; // no scrolling, no page zoom, no mouse events made from the touches
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
        Page& page = *static_cast<Page*>(self);
        // Window events carry page coordinates; the canvas fills the page from its top-left corner.
        const Vec2 p = page.FromPage(static_cast<double>(e->clientX), static_cast<double>(e->clientY));
        page.mouseSeen = true;
        page.inputArrived = true;
        switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            page.mouse = p;
            if (e->button == 0) {
                page.mouseDown = true;
                page.touches.Down(MouseSource, p);
            } else if (e->button == 2) {
                page.rightHeld = true;
            }
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            page.mouse = p;
            if (e->button == 0 && page.mouseDown) {
                page.mouseDown = false;
                page.touches.Up(MouseSource, p);
            } else if (e->button == 2) {
                page.rightHeld = false;
            }
            return EM_FALSE;
        default:
            if (page.rightHeld) page.rightDrag = page.rightDrag + (p - page.mouse);
            page.mouse = p;
            if (page.mouseDown) page.touches.Move(MouseSource, p);
            return EM_FALSE;
        }
    }

    static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
        Page& page = *static_cast<Page*>(self);
        // Steps away from the user are positive; the page's deltaY grows towards the user. A step is
        // 100 pixels, 3 lines or one page.
        double steps = e->deltaY;
        if (e->deltaMode == DOM_DELTA_PIXEL)
            steps /= 100.0;
        else if (e->deltaMode == DOM_DELTA_LINE)
            steps /= 3.0;
        page.wheel -= static_cast<float>(steps);
        page.inputArrived = true;
        return EM_TRUE;
    }

    // Keys by the desktop's names (Home or H: the way back home; F3 the development overlay); repeats left
    // out, as on the desktop. The page keeps its own use of every key.
    static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
        Page& page = *static_cast<Page*>(self);
        if (e->repeat) return EM_FALSE;
        std::string name = KeyNameOfBrowserKey(e->key);
        if (name.empty()) return EM_FALSE;
        if (name == "F3") { // the development overlay, as on the desktop
            DebugOverlay::SetVisible(!DebugOverlay::Visible());
            Redraw::Request();
        }
        page.keysDown.push_back(std::move(name));
        page.inputArrived = true;
        return EM_FALSE;
    }

    static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
        static_cast<Page*>(self)->sizeChanged = true;
        return EM_FALSE;
    }

    static EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* self) {
        static_cast<Page*>(self)->sizeChanged = true;
        return EM_FALSE;
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        static_cast<Page*>(self)->SetShown(!e->hidden);
        return EM_FALSE;
    }

    PageOptions options;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<WebGlRenderer> renderer;
    TouchTracker touches;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double lastTime = -1.0;
    bool sizeChanged = false;
    bool firstFrameDone = false;
    bool inputArrived = false;
    Vec2 mouse{};
    bool mouseSeen = false;
    bool mouseDown = false;
    bool rightHeld = false;
    Vec2 rightDrag{};
    float wheel = 0.0f;
    std::vector<std::string> keysDown;
};

Page* page = nullptr;

} // namespace

void PreparePlatform() {
    Platform::SetBackendName("web");
    Platform::SetPreferencePath(PersistentFolder);
}

bool Start(const PageOptions& options) {
    static Page instance(options);
    page = &instance;
    return page->Start();
}

void PersistNow() { WebStorage::Sync(true); }

} // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void skerry_web_page_shown(int shown) {
    if (engine::web::page) engine::web::page->SetShown(shown != 0);
}
