// Pasting a picture through a real X server: this process owns the clipboard with a PNG, the
// user opens an issue and presses "Paste", and the issue then lists a PNG attachment holding the
// same pixels.

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_under_x.hpp"
#include "png_read.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using test::shows;
using ui::qt::test::process_until;

// A picture whose every pixel differs, opaque so nothing depends on premultiplying.
QImage picture() {
    QImage image(3, 2, QImage::Format_RGBA8888);
    const QRgb colours[] = {qRgb(255, 0, 0),  qRgb(0, 255, 0),   qRgb(0, 0, 255),
                            qRgb(17, 34, 51), qRgb(250, 128, 1), qRgb(9, 9, 9)};
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
    return image;
}

std::vector<std::uint8_t> rgba_of(const QImage& image) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            out.insert(out.end(),
                       {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                        static_cast<std::uint8_t>(c.blue()), static_cast<std::uint8_t>(c.alpha())});
        }
    return out;
}

void own_clipboard_with(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;  // the clipboard takes it
    data->setData("image/png", png);
    QGuiApplication::clipboard()->setMimeData(data);
}

class PasteUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_TRUE(save_issue(data(), test::titled<Issue>("HL-1", "Harbour crane repair"), {}));
    }
};

TEST_F(PasteUnderX, APngOnTheClipboardIsPastedAsAnAttachmentOfTheSamePixels) {
    const QImage image = picture();
    own_clipboard_with(image);
    ASSERT_TRUE(start_shown()) << shown;

    ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "Paste"); })) << shown;
    // The wheel, over the panel's left margin where no editor is, takes it to its end.
    const auto panel = bounds_of("offcanvas-content");
    ASSERT_TRUE(panel) << shown;
    ASSERT_TRUE(pointer({panel->x + 4, panel->centre().y}, {"click", "--repeat", "30", "5"}));
    const auto paste = still_bounds_of("Paste");
    ASSERT_TRUE(paste) << shown;
    ASSERT_TRUE(click(paste->centre()));

    // This process answers the application's request for the clipboard while it waits.
    const fs::path file = data() / "default" / "issues" / "HL-1.yaml";
    std::vector<Attachment> attachments;
    ASSERT_TRUE(process_until([&] {
        auto loaded = load_issue_file(file);
        if (loaded) attachments = loaded->issue.attachments;
        return !attachments.empty();
    }));
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_TRUE(attachments[0].filename.starts_with("paste-"));
    EXPECT_EQ(attachments[0].description, "Pasted from clipboard");
    const auto png = test::read_png(data() / "attachments" / "HL-1" / attachments[0].filename);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 3u);
    EXPECT_EQ(png->height, 2u);
    EXPECT_EQ(png->rgba, rgba_of(image));
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "Image pasted from clipboard");
    })) << shown;
}

}  // namespace
}  // namespace varnolith
