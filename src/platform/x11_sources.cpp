/*
 * Builds the lists of monitors and windows that can be captured, over a connection the caller
 * supplies. Monitors come from walking the RandR outputs and keeping those that a CRTC drives; the
 * name is taken from the EDID block if it holds one, else from RandR. Windows come from the window
 * manager's stacking list, read backwards, with one filter after another dropping entries. In both
 * lists the id is the position in the result, while system_id keeps the server's own identifier.
 */
#include "platform/x11_sources.hpp"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>

#include "platform/x11_display.hpp"

namespace varnolith::x11 {
namespace {

struct ResourcesFreer {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct OutputFreer {
    void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct CrtcFreer {
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};

std::string output_name(Display* display, RROutput output, const XRROutputInfo& info) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const ErrorTrap trap(display);
    // The length counts 32-bit units, so 128 allows up to 512 bytes; edid_monitor_name looks no
    // further than the first 126.
    XRRGetOutputProperty(display, output, atom(display, "EDID"), 0, 128, False, False,
                         AnyPropertyType, &type, &format, &count, &after, &data);
    const std::unique_ptr<unsigned char, XFreer> edid(data);
    if (!trap.failed() && data && format == 8)
        if (auto name = edid_monitor_name(data, count)) return *name;
    if (info.name && info.nameLen > 0) return std::string(info.name, std::size_t(info.nameLen));
    return "Unknown Monitor " + std::to_string(output);
}

bool contains(const std::vector<unsigned long>& list, Atom value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Hidden (minimised) windows and the desktop and docks are not offered.
bool offered(Display* display, Window window) {
    // A property the window does not have reads as an empty list, so a window without state or
    // type is offered.
    const auto state = long_property(display, window, atom(display, "_NET_WM_STATE"), XA_ATOM);
    if (contains(state, atom(display, "_NET_WM_STATE_HIDDEN"))) return false;
    const auto types =
        long_property(display, window, atom(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM);
    return !contains(types, atom(display, "_NET_WM_WINDOW_TYPE_DESKTOP")) &&
           !contains(types, atom(display, "_NET_WM_WINDOW_TYPE_DOCK"));
}

}  // namespace

std::optional<std::string> edid_monitor_name(const unsigned char* edid, unsigned long size) {
    // Four 18-byte descriptors from byte 54; a display name one is 00 00 00 FC 00 <13 bytes>.
    for (unsigned long at = 54; at + 18 <= std::min(size, 126ul); at += 18) {
        // Descriptors start at 54, 72, 90 and 108; the last ends at 126, and with a shorter block
        // the loop stops before it would read past the end.
        const unsigned char* d = edid + at;
        if (d[0] != 0 || d[1] != 0 || d[2] != 0 || d[3] != 0xFC) continue;
        std::string name(reinterpret_cast<const char*>(d + 5), 13);
        // The text ends at a line feed or fills all 13 bytes: "ABC", a line feed and nine spaces
        // give "ABC", while 13 letters without a line feed stay whole.
        name = name.substr(0, name.find('\n'));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // A blank name does not end the search; a later descriptor may hold a usable one.
        if (!name.empty()) return name;
    }
    return std::nullopt;
}

Result<std::vector<PlacedMonitor>, std::string> list_monitors(Display* display) {
    int event_base = 0, error_base = 0;
    if (!XRRQueryExtension(display, &event_base, &error_base))
        return Unexpected{std::string("RandR is not available")};
    const Window root = DefaultRootWindow(display);
    const std::unique_ptr<XRRScreenResources, ResourcesFreer> resources(
        XRRGetScreenResourcesCurrent(display, root));
    if (!resources) return Unexpected{std::string("cannot read the screen resources")};
    const RROutput primary = XRRGetOutputPrimary(display, root);
    std::vector<PlacedMonitor> monitors;
    for (int i = 0; i < resources->noutput; ++i) {
        const RROutput output = resources->outputs[i];
        const std::unique_ptr<XRROutputInfo, OutputFreer> info(
            XRRGetOutputInfo(display, resources.get(), output));
        // An output can be connected yet switched off; its crtc is then 0 and it has no place on
        // the root window.
        if (!info || info->connection != RR_Connected || !info->crtc) continue;
        const std::unique_ptr<XRRCrtcInfo, CrtcFreer> crtc(
            XRRGetCrtcInfo(display, resources.get(), info->crtc));
        if (!crtc || crtc->width == 0 || crtc->height == 0) continue;
        // Skipped outputs use up no id: with the first and third of three outputs active, they get
        // ids 0 and 1.
        PlacedMonitor placed{.monitor = {.name = output_name(display, output, *info),
                                         .id = std::uint32_t(monitors.size()),
                                         .width = crtc->width,
                                         .height = crtc->height,
                                         .primary = output == primary,
                                         .system_id = output},
                             .x = crtc->x,
                             .y = crtc->y};
        monitors.push_back(std::move(placed));
    }
    return monitors;
}

std::vector<CaptureWindow> list_windows(Display* display) {
    auto stacking = long_property(display, DefaultRootWindow(display),
                                  atom(display, "_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    std::vector<CaptureWindow> windows;
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {  // topmost first
        const Window window = *it;
        XWindowAttributes attributes{};
        const ErrorTrap trap(display);
        // A window may close after the stacking list was read; the trap turns the failed request
        // into a skipped entry.
        if (!XGetWindowAttributes(display, window, &attributes) || trap.failed()) continue;
        // The map state is already at hand, so windows that fail it cost no further requests to
        // the server.
        if (attributes.map_state != IsViewable || !offered(display, window)) continue;
        const auto title = window_title(display, window);
        if (!title || title->empty() || attributes.width <= 50 || attributes.height <= 50) continue;
        windows.push_back({.title = *title,
                           .app_name = window_class(display, window).value_or("Unknown"),
                           .id = std::uint32_t(windows.size()),
                           .width = std::uint32_t(attributes.width),
                           .height = std::uint32_t(attributes.height),
                           .system_id = window});
    }
    return windows;
}

}  // namespace varnolith::x11
