/*
 * Opens connections to an X server and turns window properties into values the caller owns. A
 * failed request is reported not to the code that made it but to a process-wide handler, which
 * raises a counter for the current thread; an ErrorTrap compares that counter before and after a
 * group of requests. Each reader sets a trap, asks for its property and copies the reply out
 * before Xlib's memory is freed. Connections come from open_display, which also installs the
 * handler the traps rely on.
 */
#include "platform/x11_display.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <mutex>

namespace varnolith::x11 {
namespace {

// Xlib keeps one error handler for the whole process; each thread counts its own errors, and a
// connection belongs to one thread, so the counts never mix.
thread_local std::uint64_t errors_seen = 0;

// Xlib ignores the returned value. Returning at all is what matters, as the default handler would
// end the process.
int count_error(Display*, XErrorEvent*) {
    errors_seen += 1;
    return 0;
}

void install_error_counter() {
    static std::once_flag installed;
    std::call_once(installed, [] { XSetErrorHandler(count_error); });
}

std::optional<std::string> text_of(Display* display, XTextProperty& property) {
    if (!property.value) return std::nullopt;
    const std::unique_ptr<unsigned char, XFreer> owned(property.value);
    char** list = nullptr;
    int count = 0;
    // A positive result is the number of characters that could not be converted, and the list is
    // still filled, so only negative codes count as failure.
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) < Success || count < 1 ||
        !list)
        return std::nullopt;
    std::string text = list[0];
    XFreeStringList(list);
    return text;
}

}  // namespace

Result<DisplayPtr, std::string> open_display(const std::string& name) {
    install_error_counter();
    DisplayPtr display(XOpenDisplay(name.empty() ? nullptr : name.c_str()));
    if (!display)
        return Unexpected{"cannot open display " +
                          std::string(XDisplayName(name.empty() ? nullptr : name.c_str()))};
    return display;
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
    // Waits for the errors of earlier requests, so they are counted before the mark and not blamed
    // on this trap.
    XSync(display_, False);
    errors_at_start_ = errors_seen;
}

bool ErrorTrap::failed() const {
    XSync(display_, False);
    return errors_seen != errors_at_start_;
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

std::vector<unsigned long> long_property(Display* display, Window window, Atom property,
                                         Atom type) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const ErrorTrap trap(display);
    // The length is in 32-bit units: 1 << 16 reads at most 65536 items.
    const int status = XGetWindowProperty(display, window, property, 0, 1 << 16, False, type,
                                          &actual_type, &format, &count, &after, &data);
    const std::unique_ptr<unsigned char, XFreer> owned(data);
    if (trap.failed() || status != Success || !data || format != 32) return {};
    // Xlib hands 32-bit items out as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    return {items, items + count};
}

std::optional<std::string> window_title(Display* display, Window window) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const ErrorTrap trap(display);
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_NAME"), 0, 1 << 16, False,
                           atom(display, "UTF8_STRING"), &actual_type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8) {
        const std::unique_ptr<unsigned char, XFreer> owned(data);
        return std::string(reinterpret_cast<const char*>(data), count);
    }
    if (data) XFree(data);
    XTextProperty name{};
    // The trap was set before the first lookup, so a window that vanished during either one gives
    // no title here.
    if (!XGetWMName(display, window, &name) || trap.failed()) return std::nullopt;
    return text_of(display, name);
}

std::optional<std::string> window_class(Display* display, Window window) {
    XClassHint hint{};
    const ErrorTrap trap(display);
    if (!XGetClassHint(display, window, &hint) || trap.failed()) return std::nullopt;
    const std::unique_ptr<char, XFreer> name(hint.res_name), cls(hint.res_class);
    if (cls && *cls) return std::string(cls.get());
    if (name && *name) return std::string(name.get());
    return std::nullopt;
}

}  // namespace varnolith::x11
