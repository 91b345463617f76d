/*
 * Lists the monitors and windows of an X display and copies their pixels into RGBA images. Each
 * call opens the display anew, so the backend keeps only its name. A monitor is cut out of the
 * root window; a window comes from its frame's off-screen pixmap when a compositor runs, else from
 * the root. Both ways look the target up in a fresh list first and end in grab, which fetches the
 * image and has to_rgba convert it. Errors come back as text, with the failed step put in front.
 */
#include "platform/x11_capture.hpp"

#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "platform/x11_display.hpp"
#include "platform/x11_sources.hpp"

namespace varnolith {
namespace {

// XDestroyImage releases the pixel data along with the structure, so to_rgba has to copy the
// pixels while the ImagePtr lives.
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDestroyer>;

// One colour channel of a pixel, scaled to 8 bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // An empty mask would leave bits at zero and the division below undefined.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long bits = mask >> shift;
    // Dividing by the channel's largest value makes full intensity exactly 255. With mask 0xF800
    // the shift is 11 and bits is 31, so a field of 16 gives 16 * 255 / 31 = 131.
    return std::uint8_t(((pixel & mask) >> shift) * 255 / bits);
}

// RGBA, alpha 255, whatever the server's pixel layout; the usual BGRX one without a call per
// pixel.
CapturedImage to_rgba(XImage& image) {
    const auto width = std::uint32_t(image.width), height = std::uint32_t(image.height);
    CapturedImage out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    // With these masks and the low byte first, a pixel lies in memory as blue, green, red and an
    // unused byte, so plain byte copies will do.
    const bool bgrx = image.bits_per_pixel == 32 && image.byte_order == LSBFirst &&
                      image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 &&
                      image.blue_mask == 0xFF;
    std::uint8_t* to = out.rgba.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        // Rows may be padded at the end, so the step is bytes_per_line and not width * 4.
        const auto* row = reinterpret_cast<const std::uint8_t*>(image.data) +
                          std::size_t(y) * std::size_t(image.bytes_per_line);
        for (std::uint32_t x = 0; x < width; ++x, to += 4) {
            if (bgrx) {
                to[0] = row[x * 4 + 2];
                to[1] = row[x * 4 + 1];
                to[2] = row[x * 4];
            } else {
                const unsigned long pixel = XGetPixel(&image, int(x), int(y));
                to[0] = channel(pixel, image.red_mask);
                to[1] = channel(pixel, image.green_mask);
                to[2] = channel(pixel, image.blue_mask);
            }
            to[3] = 255;
        }
    }
    return out;
}

Result<CapturedImage, std::string> grab(Display* display, Drawable drawable, int x, int y,
                                        unsigned width, unsigned height) {
    // Set before the request, so that an X error from XGetImage shows up in trap.failed() below;
    // the call can also fail by returning null.
    const x11::ErrorTrap trap(display);
    ImagePtr image(XGetImage(display, drawable, x, y, width, height, AllPlanes, ZPixmap));
    if (!image || trap.failed()) return Unexpected{std::string("XGetImage failed")};
    return to_rgba(*image);
}

bool compositor_runs(Display* display) {
    int event_base = 0, error_base = 0;
    if (!XCompositeQueryExtension(display, &event_base, &error_base)) return false;
    // A compositing manager announces itself by owning a selection named after the screen,
    // _NET_WM_CM_S0 for screen 0. No owner means that no compositor runs.
    const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, x11::atom(display, selection.c_str())) != None;
}

// The child of the root that holds `window` (its frame under a window manager).
Window top_level(Display* display, Window window) {
    // Climbs one parent at a time until the parent is the root. If a query fails, the window
    // reached so far is the answer.
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        // Only the parent is wanted, but XQueryTree allocates the child list too, and it has to be
        // freed in every round.
        if (children) XFree(children);
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

// Under a compositor the frame's contents sit in an off-screen pixmap, whole even where other
// windows cover it; the window is cut out of it.
Result<CapturedImage, std::string> grab_composited(Display* display, Window window,
                                                   const XWindowAttributes& attributes) {
    const Window frame = top_level(display, window);
    XWindowAttributes frame_attributes{};
    if (!XGetWindowAttributes(display, frame, &frame_attributes))
        return Unexpected{std::string("cannot read the window frame")};
    int x = 0, y = 0;
    Window child = None;
    // Gives the window's origin inside the frame; a window that is its own frame gets 0, 0.
    XTranslateCoordinates(display, window, frame, 0, 0, &x, &y, &child);
    const x11::ErrorTrap trap(display);
    const Pixmap pixmap = XCompositeNameWindowPixmap(display, frame);
    if (trap.failed()) return Unexpected{std::string("XCompositeNameWindowPixmap failed")};
    // The translated position counts from inside the frame's border, while the pixmap includes the
    // border. A window at 4, 24 in a frame with a border of 1 is therefore read from 5, 25.
    auto picture =
        grab(display, pixmap, x + frame_attributes.border_width, y + frame_attributes.border_width,
             unsigned(attributes.width), unsigned(attributes.height));
    // Naming the pixmap made a reference that has to be given back whether or not grab succeeded;
    // the picture holds its own copy of the pixels.
    XFreePixmap(display, pixmap);
    return picture;
}

// Without a compositor only what shows on the screen exists: the window's part of the root.
Result<CapturedImage, std::string> grab_from_root(Display* display, Window window,
                                                  const XWindowAttributes& attributes) {
    const Window root = DefaultRootWindow(display);
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    // XGetImage fails for a rectangle that reaches past the root, so the window is clipped to the
    // screen. At x = -100 and 500 wide, left is 0 and right is 400: the picture is 400 wide,
    // smaller than the window.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + attributes.width, DisplayWidth(display, DefaultScreen(display)));
    const int bottom =
        std::min(y + attributes.height, DisplayHeight(display, DefaultScreen(display)));
    if (right <= left || bottom <= top)
        return Unexpected{std::string("the window is outside the screen")};
    return grab(display, root, left, top, unsigned(right - left), unsigned(bottom - top));
}

class X11CaptureBackend final : public CaptureBackend {
public:
    explicit X11CaptureBackend(std::string display_name) : display_name_(std::move(display_name)) {}

    // Failures are not reported here: without a display both lists are empty, and if the monitors
    // cannot be read the windows are still listed.
    CaptureSources list() const override {
        auto display = x11::open_display(display_name_);
        if (!display) return {};
        CaptureSources sources;
        if (auto monitors = x11::list_monitors(display->get()))
            for (x11::PlacedMonitor& m : *monitors)
                sources.monitors.push_back(std::move(m.monitor));
        sources.windows = x11::list_windows(display->get());
        return sources;
    }

    Result<CapturedImage, std::string> capture(const CaptureTarget& target) const override {
        return target.kind == CaptureTarget::Kind::Monitor ? capture_monitor(target)
                                                           : capture_window(target);
    }

private:
    Result<CapturedImage, std::string> capture_monitor(const CaptureTarget& target) const {
        auto display = x11::open_display(display_name_);
        if (!display) return Unexpected{"Failed to list monitors: " + display.error()};
        auto monitors = x11::list_monitors(display->get());
        if (!monitors) return Unexpected{"Failed to list monitors: " + monitors.error()};
        // The match is on system_id; target.id serves only for the message.
        const auto found = std::find_if(
            monitors->begin(), monitors->end(),
            [&](const x11::PlacedMonitor& m) { return m.monitor.system_id == target.system_id; });
        if (found == monitors->end())
            return Unexpected{"Monitor " + std::to_string(target.id) + " not found"};
        // Monitors are regions of the one root window, so the monitor's position is the offset to
        // read from.
        auto picture = grab(display->get(), DefaultRootWindow(display->get()), found->x, found->y,
                            found->monitor.width, found->monitor.height);
        if (!picture) return Unexpected{"Failed to capture monitor: " + picture.error()};
        return picture;
    }

    Result<CapturedImage, std::string> capture_window(const CaptureTarget& target) const {
        auto display = x11::open_display(display_name_);
        if (!display) return Unexpected{"Failed to list windows: " + display.error()};
        Display* d = display->get();
        const auto windows = x11::list_windows(d);
        const bool listed = std::any_of(windows.begin(), windows.end(), [&](const auto& w) {
            return w.system_id == target.system_id;
        });
        if (!listed) return Unexpected{"Window " + std::to_string(target.id) + " not found"};
        const auto window = Window(target.system_id);
        XWindowAttributes attributes{};
        // The window can close between the listing and this request. The trap is set first so that
        // the resulting X error becomes the message below.
        const x11::ErrorTrap trap(d);
        if (!XGetWindowAttributes(d, window, &attributes) || trap.failed())
            return Unexpected{std::string("Failed to capture window: the window is gone")};
        auto picture = compositor_runs(d) ? grab_composited(d, window, attributes)
                                          : grab_from_root(d, window, attributes);
        if (!picture) return Unexpected{"Failed to capture window: " + picture.error()};
        return picture;
    }

    std::string display_name_;
};

}  // namespace

// The display is not tried here; a name that cannot be opened shows only when list or capture is
// called.
std::shared_ptr<const CaptureBackend> make_x11_capture_backend(std::string display_name) {
    return std::make_shared<const X11CaptureBackend>(std::move(display_name));
}

}  // namespace varnolith
