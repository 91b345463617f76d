/*
 * Covers how documents are read, parsed, saved and backed up as files. Reading checks the kind and
 * size of a file before its content, and parsing builds on that, reporting YAML problems as
 * storage errors. Saving accepts the YAML writer's result directly, so a failed write-out stops
 * before the disk is touched. A backup lands beside its source and replaces an earlier copy.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "models/metadata.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// Folds success and failure into one string so that a table can hold either. Success shows just
// the byte count, since the inputs can be megabytes long.
std::string read_outcome(const std::filesystem::path& file) {
    auto text = read_document_text(file);
    return text ? "ok " + std::to_string(text->size()) : "error: " + text.error().display();
}

TEST(ReadDocumentText, RefusesFilesAboveTheLimitBeforeReadingThem) {
    TempDir dir;
    write_file(dir / "exact.yaml", std::string(max_document_bytes, 'a'));
    // One byte over is enough to be refused, while a file of exactly the limit is still read.
    write_file(dir / "over.yaml", std::string(max_document_bytes + 1, 'a'));
    EXPECT_EQ(read_outcome(dir / "exact.yaml"), "ok 10485760");
    EXPECT_EQ(read_outcome(dir / "over.yaml"),
              "error: invalid project structure: File exceeds maximum size of 10485760 bytes");
}

TEST(ReadDocumentText, NamesTheFailure) {
    TempDir dir;
    // The last byte is outside ASCII and nothing follows it, so it cannot form a complete UTF-8
    // character.
    write_file(dir / "latin1.yaml", "title: caf\xe9");
    std::filesystem::create_directories(dir / "folder.yaml");
    // ASSERT is used because without the pipe its case would report a missing path instead.
    ASSERT_EQ(::mkfifo((dir / "pipe.yaml").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::filesystem::path file;
        std::string expected;
    } cases[] = {
        {"missing", dir / "missing.yaml",
         "error: path not found: " + (dir / "missing.yaml").string()},
        {"not_utf8", dir / "latin1.yaml", "error: I/O error: stream did not contain valid UTF-8"},
        {"folder", dir / "folder.yaml", "error: I/O error: Is a directory (os error 21)"},
        // Refused without being opened: opening a pipe waits for a writer.
        {"pipe", dir / "pipe.yaml", "error: I/O error: Operation not supported (os error 95)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_outcome(c.file), c.expected);
    }
}

TEST(ReadDocumentText, ReadsToTheEndPastAStatedSizeThatIsTooSmall) {
    // The kernel states size 0 for this file and it holds several pages.
    const std::filesystem::path file = "/proc/self/smaps";
    // Guards the premise: if the stated size were not 0, the test would no longer show that
    // reading goes on past it.
    ASSERT_EQ(std::filesystem::file_size(file), 0u);
    auto text = read_document_text(file);
    ASSERT_TRUE(text.has_value()) << text.error().display();
    // More than 12288 bytes means that a reader trusting the stated size, or stopping after one
    // page, would fall short.
    EXPECT_GT(text->size(), 3 * 4096u);
    // The final newline indicates that the text was not cut off within a line.
    EXPECT_EQ(text->back(), '\n');
}

TEST(LoadDocument, ReaderFailuresAreYamlErrors) {
    TempDir dir;
    const auto read_header = [](const yaml::Node& n) { return visit_metadata_header(n); };
    const struct {
        const char* name;
        // `expected` is matched as a prefix, which lets the `empty` case require a YAML error
        // without fixing its wording.
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        {"read", "format_version: 7\n", "ok 7"},
        {"empty", "", "error: YAML error: "},
        {"two_documents", "format_version: 1\n---\nformat_version: 1\n",
         "error: YAML error: deserializing from YAML containing more than one document is not "
         "supported"},
        {"missing_key", "generator: x\n", "error: YAML error: missing field `format_version`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is overwritten for each case, so nothing is left of the previous text.
        write_file(dir / "doc.yaml", c.text);
        auto header = load_document(dir / "doc.yaml", read_header);
        const std::string outcome = header ? "ok " + std::to_string(header->format_version)
                                           : "error: " + header.error().display();
        EXPECT_EQ(outcome.substr(0, c.expected.size()), c.expected);
    }
}

TEST(SaveDocumentText, CreatesTheWholeFolderChainFirst) {
    TempDir dir;
    const auto file = dir / ".varnolith" / "new-channel" / "issues" / "ISS-1.yaml";
    ASSERT_TRUE(save_document_text(file, "issue: {}\n").has_value());
    // The second save finds the folders and the file already there and must succeed all the same.
    ASSERT_TRUE(save_document_text(file, std::string("issue: {}\n")).has_value());
    EXPECT_EQ(file_text(file), "issue: {}\n");
}

TEST(SaveDocumentText, AWriterFailureWritesNothing) {
    TempDir dir;
    const auto file = dir / "a" / "ISS-1.yaml";
    write_file(file, "old");
    // Stands for a YAML writer that failed. It is passed on unchecked, because
    // `save_document_text` looks at the result itself and turns the error into a storage error.
    const Result<std::string, yaml::EmitError> failed =
        Unexpected{yaml::EmitError{"path contains invalid UTF-8 characters"}};
    auto saved = save_document_text(file, failed);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().display(), "YAML error: path contains invalid UTF-8 characters");
    // The earlier content survives, so the file is not opened for writing or emptied before the
    // error is noticed.
    EXPECT_EQ(file_text(file), "old");
}

TEST(CreateBackupCopy, CopiesBesideWithYamlBakAndReplacesAnOlderCopy) {
    TempDir dir;
    const auto file = dir / "bugs" / "BUG-3.yaml";
    write_file(file, "first");
    auto copy = create_backup_copy(file);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, dir / "bugs" / "BUG-3.yaml.bak");
    write_file(file, "second");
    // The second call meets the copy made by the first and overwrites it, so just one backup is
    // kept per document.
    ASSERT_TRUE(create_backup_copy(file).has_value());
    EXPECT_EQ(file_text(*copy), "second");
    write_file(dir / "bugs" / "README", "x");
    // A name without an extension gains the whole `.yaml.bak`, while `BUG-3.yaml` does not get
    // `.yaml` twice.
    EXPECT_EQ(*create_backup_copy(dir / "bugs" / "README"), dir / "bugs" / "README.yaml.bak");
}

TEST(CreateBackupCopy, AFailureNamesTheCopy) {
    TempDir dir;
    // The source is missing, yet the message names the path of the copy that could not be made.
    auto copy = create_backup_copy(dir / "ISS-1.yaml");
    ASSERT_FALSE(copy.has_value());
    EXPECT_EQ(copy.error().display(), "backup creation failed: failed to create backup at " +
                                          (dir / "ISS-1.yaml.bak").string() +
                                          ": No such file or directory (os error 2)");
}

}  // namespace
}  // namespace varnolith::test
