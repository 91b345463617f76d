/*
 * Pins down which pack ids, stored file names and manifests are accepted, and the words of a
 * refusal. The two name rules are first tried on bare strings. load_pack_manifest is then shown to
 * apply them to what a manifest on disk says, besides limiting the size of that file.
 */
#include "storage/knowledge_packs.hpp"

#include <gtest/gtest.h>

#include "knowledge_fixtures.hpp"
#include "read_helpers.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

struct RuleCase {
    const char* name;
    std::string text;
    std::string error;  // empty: accepted
};

// Folds success into the empty string, so one comparison covers both the verdict and the message.
std::string outcome(const Result<void, std::string>& r) { return r ? std::string() : r.error(); }

// Path pieces are judged before other characters: the dots in "a..b" would also break the last
// rule, as "a.b" does, yet it gets the message about path pieces. The length limit is tried on
// both sides, with 64 and 65 letters.
const RuleCase pack_id_cases[] = {
    {"uuid", "0f8fad5b-d9cb-469f-a165-70867728950e", ""},
    {"sixty_four_letters", std::string(64, 'a'), ""},
    {"sixty_five_letters", std::string(65, 'a'), "Invalid knowledge pack ID length"},
    {"empty", "", "Invalid knowledge pack ID length"},
    {"parent_step", "a..b", "Invalid characters in knowledge pack ID"},
    {"slash", "a/b", "Invalid characters in knowledge pack ID"},
    {"backslash", "a\\b", "Invalid characters in knowledge pack ID"},
    {"dot", "a.b", "Knowledge pack ID contains invalid characters"},
    {"underscore", "a_b", "Knowledge pack ID contains invalid characters"},
    {"space", "a b", "Knowledge pack ID contains invalid characters"},
    {"non_ascii_letter", "caf\xC3\xA9", "Knowledge pack ID contains invalid characters"},
};

class PackIdRule : public testing::TestWithParam<RuleCase> {};
TEST_P(PackIdRule, AcceptsOnlyAPlainFolderName) {
    EXPECT_EQ(outcome(validate_pack_id(GetParam().text)), GetParam().error);
}
INSTANTIATE_TEST_SUITE_P(KnowledgePacks, PackIdRule, testing::ValuesIn(pack_id_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(PackFileNameRule, RefusesEmptyNamesAndPathSteps) {
    // The nul case needs the explicit length of 6: built from the bare literal, the string would
    // end after "a" and test nothing. Unlike in a pack id, spaces and inner dots are accepted.
    const RuleCase cases[] = {
        {"plain", "plan 2.0 outline", ""},
        {"empty", "", "Knowledge pack filename is empty"},
        {"parent_step", "..", "Knowledge pack filename contains invalid characters"},
        {"slash", "x/y.md", "Knowledge pack filename contains invalid characters"},
        {"backslash", "x\\y.md", "Knowledge pack filename contains invalid characters"},
        {"current_folder", ".", "Knowledge pack filename contains invalid characters"},
        {"leading_dot", ".hidden.md", "Knowledge pack filename contains invalid characters"},
        {"nul", std::string("a\0b.md", 6), "Knowledge pack filename contains invalid characters"},
        {"line_break", "a\nb.md", "Knowledge pack filename contains invalid characters"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(validate_pack_file_name(c.text)), c.error);
    }
}

TEST(LoadPackManifest, ReadsAValidManifest) {
    TempDir dir;
    const auto file = write_manifest(dir.path(), "default", "p1", manifest_text("p1", "Guides"));
    auto manifest = load_pack_manifest(file);
    ASSERT_TRUE(manifest) << manifest.error();
    EXPECT_EQ(manifest->pack.name, "Guides");
    ASSERT_EQ(manifest->files.size(), 1u);
    EXPECT_EQ(manifest->files[0].filename, "notes.md");
}

TEST(LoadPackManifest, RefusesWhatCouldEscapeThePackFolder) {
    TempDir dir;
    const auto missing = dir / "default" / "manifest.yaml";
    // Reading and parsing failures get the prefix "Failed to parse manifest: ", while a broken id
    // or stored name gives the rule's own message. The id tested in bad_id is the one inside the
    // text, a_b, as the folder is named p.
    const struct {
        const char* name;
        std::string text;  // none written when empty
        std::string error_start;
    } cases[] = {
        {"missing", "", "Failed to parse manifest: path not found: " + missing.string()},
        {"broken_yaml", "pack: [", "Failed to parse manifest: YAML error: "},
        {"no_pack", "files: []\n", "Failed to parse manifest: YAML error: "},
        {"bad_id", manifest_text("a_b", "X"), "Knowledge pack ID contains invalid characters"},
        {"stored_name_leaves_files", manifest_text("p1", "X", "../../project.yaml"),
         "Knowledge pack filename contains invalid characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file =
            c.text.empty() ? missing : write_manifest(dir.path(), c.name, "p", c.text);
        auto manifest = load_pack_manifest(file);
        ASSERT_FALSE(manifest);
        // substr clips at the end of a shorter message, so that simply fails the comparison
        // instead of throwing.
        EXPECT_EQ(manifest.error().substr(0, c.error_start.size()), c.error_start);
    }
}

TEST(LoadPackManifest, RefusesAFileAboveTheSizeLimit) {
    TempDir dir;
    // The padding is one long YAML comment, so the manifest stays valid and size is the one reason
    // to refuse it. 10485760 bytes is 10 MiB; the comment alone fills that, and the fields before
    // it go over.
    const auto file =
        write_manifest(dir.path(), "default", "big",
                       manifest_text("big", "Big") + "#" + std::string(10'485'760, 'x') + "\n");
    auto manifest = load_pack_manifest(file);
    ASSERT_FALSE(manifest);
    EXPECT_NE(manifest.error().find("File exceeds maximum size of 10485760 bytes"),
              std::string::npos)
        << manifest.error();
}

}  // namespace
}  // namespace varnolith::test
