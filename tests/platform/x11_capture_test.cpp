// The X11 capture backend against a real X server (run under xvfb-run): the screen and windows
// this test creates, acting as their window manager, are listed and captured.

// Google Test before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11_capture.hpp"

namespace varnolith {
namespace {

// Lets unique_ptr close the connection. The windows made over it go with it, so they do not
// outlive their test.
struct Closer {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// xvfb-run can hand over before its server takes connections; wait for it, boundedly.
Display* open_display() {
    // The steady clock keeps the five seconds right even when the system time is changed. On
    // timeout the result is null, which SetUp() turns into a failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Display* d = XOpenDisplay(nullptr);
    while (!d && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        d = XOpenDisplay(nullptr);
    }
    return d;
}

// Describes one window for create(). Title, size and the hidden flag are what decides whether the
// backend offers it.
struct Probe {
    const char* title;  // null: untitled
    int width, height;
    bool hidden;
};

// Plays the window manager for the backend, which is not handed this connection and learns of the
// windows through the server. Google Test builds a new fixture for every test, so the connection,
// the client list and the backend start afresh.
class X11Capture : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes Google Test skip the test body, so the tests can use the
        // display without checking it.
        ASSERT_TRUE(display) << "no X server: run under xvfb-run";
        root = DefaultRootWindow(display.get());
    }

    // A mapped window filled with `pixel`, listed as the topmost client.
    Window create(const Probe& probe, unsigned long pixel) {
        Display* d = display.get();
        const Window w = XCreateSimpleWindow(d, root, 40, 50, unsigned(probe.width),
                                             unsigned(probe.height), 0, 0, pixel);
        if (probe.title) XStoreName(d, w, probe.title);
        // The struct wants non-const pointers, hence the casts. The second string, the class, is
        // the one expected back as app_name.
        XClassHint hint{const_cast<char*>("probe"), const_cast<char*>("ProbeApp")};
        XSetClassHint(d, w, &hint);
        if (probe.hidden) {
            Atom hidden = XInternAtom(d, "_NET_WM_STATE_HIDDEN", False);
            // Format 32 means an array of C longs to Xlib, which is the size of an Atom, so its
            // address can be passed as it is.
            XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32,
                            PropModeReplace, reinterpret_cast<unsigned char*>(&hidden), 1);
        }
        // Raising the window matches the push to the end of `clients`, where the topmost one
        // stands.
        XMapRaised(d, w);
        XClearWindow(d, w);
        clients.push_back(w);
        publish_clients();
        return w;
    }

    void destroy(Window w) {
        XDestroyWindow(display.get(), w);
        // The id has to leave the list before it is published, or the root would still name a
        // destroyed window.
        clients.erase(std::remove(clients.begin(), clients.end(), w), clients.end());
        publish_clients();
    }

    // What a window manager keeps on the root: the clients, bottom to top.
    void publish_clients() {
        // Replacing the whole property also drops ids that an earlier test left there. With no
        // clients it is written with zero elements.
        XChangeProperty(display.get(), root,
                        XInternAtom(display.get(), "_NET_CLIENT_LIST_STACKING", False), XA_WINDOW,
                        32, PropModeReplace, reinterpret_cast<unsigned char*>(clients.data()),
                        int(clients.size()));
        // Waits until the server has handled the requests, so that a list or capture made next
        // sees their effect.
        XSync(display.get(), False);
    }

    std::unique_ptr<Display, Closer> display{open_display()};
    Window root = None;
    std::vector<Window> clients;
    std::shared_ptr<const CaptureBackend> backend = make_x11_capture_backend({});
};

TEST_F(X11Capture, ListsTheScreenAndCapturesItAtItsSize) {
    const CaptureSources sources = backend->list();
    ASSERT_FALSE(sources.monitors.empty());
    const CaptureMonitor& screen = sources.monitors[0];
    EXPECT_EQ(screen.id, 0u);
    EXPECT_EQ(screen.width, unsigned(DisplayWidth(display.get(), 0)));
    EXPECT_EQ(screen.height, unsigned(DisplayHeight(display.get(), 0)));
    EXPECT_FALSE(screen.name.empty());
    auto picture = backend->capture({CaptureTarget::Kind::Monitor, 0, screen.system_id});
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, screen.width);
    EXPECT_EQ(picture->height, screen.height);
    // Four bytes for each pixel and no padding between rows. The cast comes first so that the
    // product is computed in size_t.
    EXPECT_EQ(picture->rgba.size(), std::size_t(screen.width) * screen.height * 4);
    EXPECT_EQ(picture->rgba[3], 255);
    auto gone = backend->capture({CaptureTarget::Kind::Monitor, 7, 0xDEAD});
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), "Monitor 7 not found");
}

TEST_F(X11Capture, OffersTitledVisibleWindowsLargerThan50FrontToBack) {
    const Probe probes[] = {{"Back window", 200, 120, false},
                            {"Narrow", 50, 300, false},
                            {nullptr, 300, 300, false},
                            {"Minimised", 300, 300, true},
                            {"Smallest offered", 51, 51, false}};
    // Created back to front, so the last one is on top and is listed first. A width of 50 is left
    // out and 51 is offered; the untitled and the hidden window are large enough but are left out
    // too.
    for (const Probe& p : probes) create(p, 0x00FF00);
    std::vector<std::string> titles;
    for (const CaptureWindow& w : backend->list().windows) titles.push_back(w.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Smallest offered", "Back window"}));
    const CaptureWindow front = backend->list().windows.at(0);
    EXPECT_EQ(front.app_name, "ProbeApp");
    EXPECT_EQ(front.id, 0u);
    // The last client is the topmost, so the front entry has to carry its X window id.
    EXPECT_EQ(front.system_id, clients.back());
}

TEST_F(X11Capture, CapturesAWindowAtItsSizeAndFailsOnceItIsGone) {
    const Window w = create({"Capture probe", 300, 200, false}, 0xFF0000);
    const auto windows = backend->list().windows;
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].width, 300u);
    EXPECT_EQ(windows[0].height, 200u);
    const CaptureTarget target{CaptureTarget::Kind::Window, 0, windows[0].system_id};
    auto picture = backend->capture(target);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 300u);
    EXPECT_EQ(picture->height, 200u);
    // The pixel 0xFF0000 has to arrive as bytes in the order R, G, B, A. Both ends of the buffer
    // are compared, so a shifted or partly filled picture shows.
    const std::vector<std::uint8_t> red{255, 0, 0, 255};
    EXPECT_EQ(std::vector<std::uint8_t>(picture->rgba.begin(), picture->rgba.begin() + 4), red);
    EXPECT_EQ(std::vector<std::uint8_t>(picture->rgba.end() - 4, picture->rgba.end()), red);

    destroy(w);
    // The new window has the same size and takes position 0, which the old target also names.
    // Finding nothing proves that the lookup goes by the system id and not by the position.
    create({"Another window", 300, 200, false}, 0x0000FF);
    auto gone = backend->capture(target);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), "Window 0 not found");
}

}  // namespace
}  // namespace varnolith
