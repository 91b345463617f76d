/*
 * Tests how files and pasted images are stored in an item's own attachment folder, and how they
 * are named, opened and deleted there. The item id becomes a folder name and the attachment name a
 * file name, so much of the code checks that neither can lead outside that folder. Names already
 * in use get a number before the extension, within the file system's 255 byte limit. The time is
 * passed in by the caller, which makes names and metadata predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_helpers.hpp"
#include "png_read.hpp"
#include "storage/attachments.hpp"
#include "storage/knowledge_names.hpp"
#include "storage/new_file_names.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

using namespace std::string_literals;

const Timestamp pasted_at{1'700'000'000, 0};  // 2023-11-14 22:13:20 UTC

TEST(AttachmentsDir, ChecksTheItemIdBeforeItBecomesAPath) {
    // The order of the checks is part of the contract: an id with both a slash and a null byte is
    // refused for the slash. The length limit is tested on both sides, with 50 bytes accepted and
    // 51 refused.
    const struct {
        const char* name;
        // A std::string rather than a C string, because two of the ids contain a null byte that
        // would otherwise cut them short. The `s` suffix on those literals keeps the full length.
        std::string id;
        const char* refusal;  // null: accepted
    } cases[] = {
        {"plain", "ISSUE-12", nullptr},
        {"fifty_bytes", std::string(50, 'a'), nullptr},
        {"empty", "", "Item ID cannot be empty"},
        {"fifty_one_bytes", std::string(51, 'a'),
         "Item ID exceeds maximum length of 50 characters"},
        {"slash", "a/b", "Item ID contains invalid path characters"},
        {"backslash", "a\\b", "Item ID contains invalid path characters"},
        {"two_dots", "a..b", "Item ID contains invalid path characters"},
        {"nul", "a\0b"s, "Item ID contains null byte"},
        {"slash_before_nul", "a/\0"s, "Item ID contains invalid path characters"},
        {"dot", ".", "Item ID contains invalid path characters"},
        {"leading_dot", ".hidden", "Item ID contains invalid path characters"},
        {"control", "a\nb", "Item ID contains invalid path characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = attachments_dir("/p/.varnolith", c.id);
        if (!c.refusal) {
            ASSERT_TRUE(dir.has_value()) << dir.error().display();
            EXPECT_EQ(*dir, std::filesystem::path("/p/.varnolith/attachments") / c.id);
            continue;
        }
        ASSERT_FALSE(dir.has_value());
        EXPECT_EQ(dir.error().kind, StorageError::Kind::InvalidStructure);
        EXPECT_EQ(dir.error().display(), "invalid project structure: "s + c.refusal);
    }
    // The ready-made error carries the same text as the `nul` case above.
    EXPECT_EQ(item_id_null_byte_error().display(),
              "invalid project structure: Item ID contains null byte");
}

TEST(NewFileNames, NumberTheStemWhenANameIsTaken) {
    // Number 1 means the plain name. Higher numbers go before the last dot, so `a.tar.gz` becomes
    // `a.tar-3.gz`; the leading dot of `.env` does not start an extension, so its number goes at
    // the end.
    const struct {
        const char* name;
        int n;
        const char* expected;
    } cases[] = {
        {"shot.png", 1, "shot.png"}, {"shot.png", 2, "shot-2.png"}, {"a.tar.gz", 3, "a.tar-3.gz"},
        {"notes", 2, "notes-2"},     {".env", 2, ".env-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.n));
        EXPECT_EQ(numbered_name(c.name, c.n), c.expected);
    }
}

// A taken name at the file-name limit still has a numbered form: the stem gives up whole
// characters, so the name stays within 255 bytes and valid UTF-8. Stored knowledge files number
// their names the same way.
TEST(NewFileNames, NumberedNamesFitTheNameLimit) {
    // One character of two bytes in UTF-8, used to see where the stem is cut.
    const std::string e_acute = "\xC3\xA9";
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // In the first case 251 + 4 = 255 bytes are in use, so `-2` costs the stem two letters. In the
    // accented case the name has 254 bytes and `-2` would make 256; dropping one byte would split
    // a character, so a whole one goes, leaving 248 + 2 + 4 = 254. Where the extension fills
    // nearly the whole name, the end of the name is cut and the number goes last.
    const struct {
        const char* name;
        std::string taken;
        int n;
        std::string expected;
    } cases[] = {
        {"ascii_at_limit", std::string(251, 'a') + ".png", 2, std::string(249, 'a') + "-2.png"},
        {"two_digit_number", std::string(251, 'a') + ".png", 12, std::string(248, 'a') + "-12.png"},
        {"cut_between_characters", times(e_acute, 125) + ".png", 2, times(e_acute, 124) + "-2.png"},
        {"no_extension", std::string(255, 'b'), 2, std::string(253, 'b') + "-2"},
        {"extension_leaves_no_room", "a." + std::string(253, 'x'), 2,
         "a." + std::string(251, 'x') + "-2"},
        {"short_name_untouched", "shot.png", 2, "shot-2.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numbered_name(c.taken, c.n), c.expected);
        // Both functions must agree, since they number names for different stores by the same
        // rule.
        EXPECT_EQ(numbered_stored_name(c.taken, static_cast<unsigned>(c.n)), c.expected);
        EXPECT_LE(c.expected.size(), 255u);
    }
}

TEST(AttachmentTimeStamp, IsTheUtcSecond) {
    EXPECT_EQ(attachment_time_stamp(pasted_at), "20231114-221320");
    // The fraction is cut off, not rounded: almost a full second after the epoch still gives
    // second 0.
    EXPECT_EQ(attachment_time_stamp(Timestamp{0, 999'999'999}), "19700101-000000");
}

// gtest builds a new instance for each test, so no files carry over. Members are initialised in
// the order they are declared, and `hidden` needs `dir` while `folder` needs `hidden`, so that
// order must stay. The paths are just computed here; the item's folder does not exist until
// something is stored.
struct AttachmentFiles : ::testing::Test {
    TempDir dir;
    std::filesystem::path hidden = dir / "p" / ".varnolith";
    std::filesystem::path folder = hidden / "attachments" / "ISSUE-1";
};

TEST_F(AttachmentFiles, ACopyKeepsItsNameAndTakesANumberWhenTheNameIsTaken) {
    write_file(dir / "in" / "log.txt", "first");
    auto first = copy_attachment_file(hidden, "ISSUE-1", dir / "in" / "log.txt", pasted_at);
    ASSERT_TRUE(first.has_value()) << first.error().display();
    // Different text under the same source name lets the checks tell the two stored copies apart,
    // and shows that the second did not overwrite the first.
    write_file(dir / "in" / "log.txt", "second");
    auto second = copy_attachment_file(hidden, "ISSUE-1", dir / "in" / "log.txt", pasted_at);
    ASSERT_TRUE(second.has_value()) << second.error().display();

    EXPECT_EQ(first->filename, "log.txt");
    EXPECT_EQ(first->original_path, (dir / "in" / "log.txt").string());
    EXPECT_EQ(first->description, std::nullopt);
    EXPECT_EQ(first->added_at, pasted_at);
    EXPECT_EQ(second->filename, "log-2.txt");
    EXPECT_EQ(file_text(folder / "log.txt"), "first");
    EXPECT_EQ(file_text(folder / "log-2.txt"), "second");
    EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"log-2.txt", "log.txt"}));
}

TEST_F(AttachmentFiles, ACopyRefusesANamelessOrMissingSource) {
    // A path that ends in `..` names a folder and gives no file name to store under, so it is
    // refused before the source is read.
    const auto nameless = copy_attachment_file(hidden, "ISSUE-1", dir / "in" / "..", pasted_at);
    ASSERT_FALSE(nameless.has_value());
    EXPECT_EQ(nameless.error().display(), "invalid project structure: Invalid filename");

    const auto missing = copy_attachment_file(hidden, "ISSUE-1", dir / "gone.txt", pasted_at);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, StorageError::Kind::Io);
    // Neither refused copy may leave a file behind.
    EXPECT_EQ(folder_names(folder), std::vector<std::string>{});
}

TEST_F(AttachmentFiles, DeletingTheLastFileRemovesTheFolder) {
    write_file(folder / "a.png", "a");
    write_file(folder / "b.png", "b");
    EXPECT_TRUE(delete_attachment_file(hidden, "ISSUE-1", "a.png"));
    EXPECT_EQ(folder_names(folder), std::vector<std::string>{"b.png"});
    EXPECT_TRUE(delete_attachment_file(hidden, "ISSUE-1", "b.png"));
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Success here means that the file is not there afterwards, so deleting twice is fine even
    // though the folder has gone too.
    EXPECT_TRUE(delete_attachment_file(hidden, "ISSUE-1", "b.png"));  // already gone: nothing to do
    // Removing an emptied folder stops at the item's own; the parent shared by the items stays.
    EXPECT_TRUE(std::filesystem::exists(hidden / "attachments"));
}

TEST_F(AttachmentFiles, NamesThatLeaveTheItemsFolderTouchNothing) {
    // These two files sit exactly where the names below would lead: `../project.yaml` from the
    // item's folder reaches the one in `attachments`, and `../../project.yaml` reaches the one
    // above it.
    write_file(hidden / "project.yaml", "kept");
    write_file(hidden / "attachments" / "project.yaml", "kept");
    write_file(folder / "a.png", "a");
    for (const char* name : {"../project.yaml", "../../project.yaml", "..", ".", "", "a\\b"}) {
        SCOPED_TRACE(name);
        // A name that is not a plain file name counts as nothing to delete, so the call returns
        // true. Callers cannot take true as proof that a file was removed.
        EXPECT_TRUE(delete_attachment_file(hidden, "ISSUE-1", name));
        const auto opened = attachment_file_to_open(hidden, "ISSUE-1", name);
        ASSERT_FALSE(opened.has_value());
        EXPECT_EQ(opened.error(), "Attachment file not found");
    }
    // The same escape through the item id: `..` as the folder would turn the path into the
    // project.yaml beside `attachments`.
    EXPECT_TRUE(delete_attachment_file(hidden, "..", "project.yaml"));
    EXPECT_EQ(file_text(hidden / "project.yaml"), "kept");
    EXPECT_EQ(file_text(hidden / "attachments" / "project.yaml"), "kept");
    EXPECT_EQ(folder_names(folder), std::vector<std::string>{"a.png"});
}

TEST_F(AttachmentFiles, OpeningNeedsAValidIdAndAnExistingFile) {
    write_file(folder / "a.png", "a");
    const auto found = attachment_file_to_open(hidden, "ISSUE-1", "a.png");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, folder / "a.png");
    EXPECT_EQ(attachment_file_to_open(hidden, "ISSUE-1", "b.png").error(),
              "Attachment file not found");
    // A bad id gives its own message, with the storage error behind a prefix, so it can be told
    // from a file that is merely missing.
    EXPECT_EQ(attachment_file_to_open(hidden, "", "a.png").error(),
              "Invalid attachment: invalid project structure: Item ID cannot be empty");
}

TEST_F(AttachmentFiles, APastedImageIsStoredAsAPngOfItsPixels) {
    // Two pixels wide, three high and four bytes each make 24 bytes. The alpha values include 128
    // and 0, so the comparison after reading back also fails if colours are scaled by alpha or
    // dropped from a fully transparent pixel.
    const std::vector<std::uint8_t> pixels = {255, 0,  0,  255, 0, 255, 0, 128, 0, 0, 255, 0,
                                              10,  20, 30, 40,  1, 2,   3, 4,   5, 6, 7,   8};
    auto first = save_pasted_image(hidden, "ISSUE-1", 2, 3, pixels, pasted_at);
    // Pasted with the same timestamp as the first, so the names collide and this one takes the
    // number 2.
    auto second = save_pasted_image(hidden, "ISSUE-1", 2, 3, pixels, pasted_at);
    ASSERT_TRUE(first.has_value()) << first.error().display();
    ASSERT_TRUE(second.has_value()) << second.error().display();

    EXPECT_EQ(first->filename, "paste-20231114-221320.png");
    EXPECT_EQ(second->filename, "paste-20231114-221320-2.png");
    EXPECT_EQ(first->description, "Pasted from clipboard");
    EXPECT_EQ(first->original_path, std::nullopt);
    EXPECT_EQ(first->added_at, pasted_at);
    for (const auto& name : {first->filename, second->filename}) {
        const auto png = read_png(folder / name);
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->width, 2u);
        EXPECT_EQ(png->height, 3u);
        EXPECT_EQ(png->rgba, pixels);
    }
}

TEST_F(AttachmentFiles, AShortPixelBufferWritesNothing) {
    // One byte short of the 2 * 3 * 4 = 24 that the size calls for.
    const std::vector<std::uint8_t> pixels(2 * 3 * 4 - 1);
    const auto saved = save_pasted_image(hidden, "ISSUE-1", 2, 3, pixels, pasted_at);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().display(), "invalid project structure: Invalid image data dimensions");
    // The buffer is checked before the item's folder is created, so a refused paste leaves no
    // empty folder.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(ClipboardImageSize, RefusesSidesAbove16384) {
    // The limit applies to each side and not to the area: 16385 by 1 is refused although it holds
    // far fewer pixels than the largest accepted image.
    EXPECT_TRUE(check_clipboard_image_size(16'384, 16'384).has_value());
    EXPECT_EQ(check_clipboard_image_size(16'385, 1).error(), "Clipboard image too large");
    EXPECT_EQ(check_clipboard_image_size(1, 16'385).error(), "Clipboard image too large");
    // Close to 2^66 bytes, which does not fit in 64 bits. The empty result keeps a wrapped, much
    // smaller count from being mistaken for the real one.
    EXPECT_EQ(rgba_byte_count(0xFFFF'FFFF, 0xFFFF'FFFF), std::nullopt);
    // The largest accepted image needs 2^14 * 2^14 * 4 = 2^30 bytes, or 1 GiB.
    EXPECT_EQ(rgba_byte_count(16'384, 16'384), 16'384ull * 16'384 * 4);
}

}  // namespace
}  // namespace varnolith::test
