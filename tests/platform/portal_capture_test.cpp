// The portal capture backend against a fake portal on a private bus: what it asks for, which
// answers it takes and how it reads the picture the dialog wrote.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "fake_portal.hpp"
#include "platform/portal_capture.hpp"
#include "private_bus.hpp"
#include "storage/png_file.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;

// The one target the portal backend accepts. Both numbers have to be 0: the listing test below
// sees {1, 1} and {0, 7} refused before the portal is called.
const CaptureTarget screen{CaptureTarget::Kind::Monitor, 0, 0};

// As the application calls it: on a worker thread, not the one the events run on.
Result<CapturedImage, std::string> capture_on_worker(const CaptureBackend& backend,
                                                     const CaptureTarget& target) {
    // The optional stands empty until the worker assigns it. The join comes before the read, so
    // the two threads need no lock.
    std::optional<Result<CapturedImage, std::string>> result;
    std::thread worker([&] { result = backend.capture(target); });
    worker.join();
    return *std::move(result);
}

// Byte i is seed + i * 37 modulo 256, so seed 1 gives 1, 38, 75, 112 and so on. As 37 is odd, the
// values repeat only after 256 bytes, and a shifted or swapped channel shows up in a comparison.
// The size is computed as std::size_t so that large dimensions do not wrap at 32 bits.
CapturedImage pattern(std::uint32_t width, std::uint32_t height, std::uint8_t seed) {
    CapturedImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = std::uint8_t(seed + i * 37);
    return image;
}

// The members depend on each other in declaration order. They are destroyed in reverse, so the
// fake portal leaves the bus while its daemon still runs. Each test gets a fixture of its own, and
// with it an empty list of recorded calls.
class PortalCapture : public testing::Test {
protected:
    // The bus address is checked before the portal connects to it. A fatal failure here keeps the
    // test body from running, so the tests can dereference `portal` without a check.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_FALSE(bus.address().empty()) << bus.error();
        portal.emplace(bus.address());
        ASSERT_TRUE(portal->ready());
    }

    std::filesystem::path file(const char* name) const {
        return std::filesystem::path(folder.filePath(QString::fromUtf8(name)).toStdString());
    }
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before anyone is handed its address.
    QString write_png(const char* name, const CapturedImage& image) const {
        auto bytes = encode_png(image.width, image.height, image.rgba);
        EXPECT_TRUE(bytes);
        std::ofstream(file(name), std::ios::binary) << *bytes;
        return uri(name);
    }
    // The encoded form is pure ASCII, which makes the Latin-1 conversion lossless: "shot ü.png"
    // ends up as "shot%20%C3%BC.png".
    QString uri(const char* name) const {
        return QString::fromLatin1(
            QUrl::fromLocalFile(QString::fromStdString(file(name).string())).toEncoded());
    }
    // The two zeros are the screen size that the listing reports; the tests using this helper
    // never list.
    std::shared_ptr<const CaptureBackend> backend(std::chrono::milliseconds limit) const {
        return make_portal_capture_backend({bus.address(), limit, 0, 0});
    }

    QTemporaryDir folder;
    test::PrivateBusDaemon bus;
    std::optional<test::FakePortal> portal;
};

TEST_F(PortalCapture, AsksForTheSystemDialogAndDecodesThePictureItWrote) {
    // Width and height differ, so a picture decoded with the two swapped would not compare equal.
    const CapturedImage picture = pattern(5, 3, 1);
    // Escaped in the address, as the portal writes it.
    const QString written = write_png("shot ü.png", picture);
    portal->object().set_script({test::PortalScript::Kind::Answer, 0, written, {}});

    const auto taken = capture_on_worker(*backend(10s), screen);

    ASSERT_TRUE(taken) << taken.error();
    EXPECT_EQ(*taken, picture);
    const auto calls = portal->object().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].parent_window, QString());
    EXPECT_EQ(calls[0].options.value(QStringLiteral("interactive")), QVariant(true));
    // The fake portal builds the request path from this token, and the answer arrives on that
    // path, so the caller has to choose the token before it calls.
    EXPECT_FALSE(calls[0].options.value(QStringLiteral("handle_token")).toString().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(file("shot ü.png"))) << "the user's file is kept";
}

TEST_F(PortalCapture, TakesTheAnswerOfThePortalAloneOnItsRequestPath) {
    // Both files are valid PNGs of the same size, and both answers carry response 0 on the same
    // path, so only the sender tells them apart. The seeds differ by 191, which makes every byte
    // of the two pictures differ.
    const CapturedImage real = pattern(4, 4, 9), forged = pattern(4, 4, 200);
    portal->object().set_script({test::PortalScript::Kind::ImpostorFirst, 0,
                                 write_png("real.png", real), write_png("forged.png", forged)});

    const auto taken = capture_on_worker(*backend(10s), screen);

    ASSERT_TRUE(taken) << taken.error();
    EXPECT_EQ(*taken, real);
}

TEST_F(PortalCapture, RefusesWhatIsNotAPictureTaken) {
    using Kind = test::PortalScript::Kind;
    // This file exists, so the cancelled and other-host cases cannot fail merely because there is
    // nothing to read. Had the cancelled case read it, the error would be the one for a file that
    // is not a PNG.
    std::ofstream(file("text.png")) << "not an image";
    // One pixel past the limit of 16384 in width and a single row high, so the picture stays small
    // while breaking the rule.
    write_png("wide.png", pattern(16'385, 1, 0));
    const struct {
        const char* name;
        test::PortalScript script;
        // Only the silent case runs into its limit, hence 200ms there; the others get an answer
        // and have 10s to spare.
        std::chrono::milliseconds limit;
        const char* error_part;
    } cases[] = {
        {"cancelled", {Kind::Answer, 1, uri("text.png"), {}}, 10s, "cancelled"},
        {"other_response", {Kind::Answer, 2, {}, {}}, 10s, "response 2"},
        {"web_address",
         {Kind::Answer, 0, "https://example.com/shot.png", {}},
         10s,
         "not a local file"},
        {"relative_path", {Kind::Answer, 0, "file:shot.png", {}}, 10s, "not a local file"},
        {"other_host",
         {Kind::Answer, 0, "file://elsewhere" + uri("text.png").mid(7), {}},
         10s,
         "not a local file"},
        {"missing_file", {Kind::Answer, 0, uri("absent.png"), {}}, 10s, "cannot read"},
        {"not_a_png", {Kind::Answer, 0, uri("text.png"), {}}, 10s, "not a PNG image"},
        {"wider_than_the_limit", {Kind::Answer, 0, uri("wide.png"), {}}, 10s, "16384 a side"},
        {"no_answer_in_time", {Kind::Silent, 0, {}, {}}, 200ms, "no answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        portal->object().set_script(c.script);
        // Each case gets a fresh backend, and the temporary pointer keeps it alive until the
        // worker has been joined. The portal is shared, so its script is replaced first.
        const auto taken = capture_on_worker(*backend(c.limit), screen);
        ASSERT_FALSE(taken);
        EXPECT_TRUE(taken.error().starts_with("Failed to capture monitor: ")) << taken.error();
        EXPECT_NE(taken.error().find(c.error_part), std::string::npos) << taken.error();
    }
}

TEST_F(PortalCapture, OffersTheScreenAloneAndFindsNoOtherTarget) {
    const auto portal_backend = make_portal_capture_backend({bus.address(), 10s, 1920, 1080});
    const CaptureSources sources = portal_backend->list();
    ASSERT_EQ(sources.monitors.size(), 1u);
    EXPECT_EQ(sources.monitors[0],
              (CaptureMonitor{"Screen (system dialog)", 0, 1920, 1080, true, 0}));
    EXPECT_TRUE(sources.windows.empty());

    // The second number of a target is its index and the third its identity. {Monitor, 0, 7} has
    // the right index, yet it is refused because the identity differs from the listed 0.
    const struct {
        const char* name;
        CaptureTarget target;
        const char* error;
    } cases[] = {
        {"window", {CaptureTarget::Kind::Window, 0, 0}, "Window 0 not found"},
        {"second_monitor", {CaptureTarget::Kind::Monitor, 1, 1}, "Monitor 1 not found"},
        {"another_identity", {CaptureTarget::Kind::Monitor, 0, 7}, "Monitor 0 not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto taken = capture_on_worker(*portal_backend, c.target);
        ASSERT_FALSE(taken);
        EXPECT_EQ(taken.error(), c.error);
    }
    EXPECT_TRUE(portal->object().calls().empty()) << "the dialog opens for the screen only";
}

// The bus runs but nobody owns the portal's name, so the call fails at the bus and the error has
// to name the missing service.
TEST(PortalCaptureWithoutPortal, FailsWithTheBusError) {
    const test::PrivateBusDaemon bus;
    ASSERT_FALSE(bus.address().empty()) << bus.error();
    const auto backend = make_portal_capture_backend({bus.address(), 10s, 0, 0});
    const auto taken = capture_on_worker(*backend, screen);
    ASSERT_FALSE(taken);
    EXPECT_TRUE(taken.error().starts_with("Failed to capture monitor: ")) << taken.error();
    EXPECT_NE(taken.error().find("org.freedesktop.portal.Desktop"), std::string::npos)
        << taken.error();
}

}  // namespace
}  // namespace varnolith

int main(int argc, char** argv) {
    // Created before the tests run and destroyed after them, because the Qt event and D-Bus
    // machinery they use expects an application object.
    const QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
