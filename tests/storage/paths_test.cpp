/*
 * Checks how names from project data become parts of paths. One table drives both the yes-or-no
 * test of a name and the check that explains a refusal, and the functions that build channel
 * folders are shown to refuse such names too. The remaining tests cover the two fallbacks:
 * "default" for a channel that is not found and "file" for a path without a usable last name.
 */
#include <gtest/gtest.h>

#include "read_helpers.hpp"
#include "storage/paths.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

struct ComponentCase {
    const char* name;
    // A string_view carries its own length, so a name with a NUL inside reaches the functions
    // whole.
    std::string_view text;
    bool accepted;
};

// A dot is refused only at the front: "a..b.yaml" passes, while ".", ".." and ".hidden" do not.
// The backslash is refused although Linux allows it in file names. The "nul" row gives its length
// of 3, since a view made from the bare literal would end after "a".
constexpr ComponentCase component_cases[] = {
    {"plain_id", "ITEM-12", true},
    {"unicode", "Größe", true},
    {"inner_dots", "a..b.yaml", true},
    {"spaces", "my channel", true},
    {"empty", "", false},
    {"slash", "a/b", false},
    {"absolute", "/etc", false},
    {"backslash", "a\\b", false},
    {"dot", ".", false},
    {"dot_dot", "..", false},
    {"leading_dot", ".hidden", false},
    {"parent_escape", "../x", false},
    {"nul", std::string_view("a\0b", 3), false},
    {"newline", "a\nb", false},
    {"tab", "a\tb", false},
    {"delete", "a\x7f", false},
};

class PlainComponent : public testing::TestWithParam<ComponentCase> {};

TEST_P(PlainComponent, AcceptsOnlyOneSafeName) {
    EXPECT_EQ(is_plain_component(GetParam().text), GetParam().accepted);
    // Both functions must give the same answer for a name; they differ only in how they report it.
    EXPECT_EQ(check_plain_component(GetParam().text, "Item id").has_value(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Paths, PlainComponent, testing::ValuesIn(component_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(CheckPlainComponent, NamesWhatWasRefusedAndWhy) {
    auto refused = check_plain_component("../../etc", "Item id");
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, StorageError::Kind::InvalidStructure);
    EXPECT_EQ(refused.error().display(),
              "invalid project structure: Item id \"../../etc\" cannot be used as a file name: it "
              "must be one plain name without '/', '\\', control characters or a leading '.'");
    // The leading slash causes the refusal, and the length tests the message. Of the 100,001
    // characters the first 200 are quoted, the slash and 199 times 'a', followed by an ellipsis,
    // so a huge name cannot flood the error text.
    auto long_name = check_plain_component("/" + std::string(100'000, 'a'), "Channel alias");
    ASSERT_FALSE(long_name.has_value());
    EXPECT_EQ(long_name.error().display(),
              "invalid project structure: Channel alias \"/" + std::string(199, 'a') +
                  "\u2026\" cannot be used as a file name: it must be one plain name without '/', "
                  "'\\', control characters or a leading '.'");
}

TEST(KindFolders, JoinPlainChannelFoldersAndRefuseOthers) {
    const std::filesystem::path base = "/p/.varnolith";
    EXPECT_EQ(*epics_folder(base, "default"), "/p/.varnolith/default/epics");
    EXPECT_EQ(*issues_folder(base, "main"), "/p/.varnolith/main/issues");
    EXPECT_EQ(*bugs_folder(base, "main"), "/p/.varnolith/main/bugs");
    EXPECT_EQ(*notes_folder(base, "main"), "/p/.varnolith/main/notes");
    // The channel folder is the only part checked here: the base itself contains ".varnolith",
    // whose leading dot would be refused in a channel name.
    for (std::string_view unsafe : {"..", "", "a/b", ".git"}) {
        SCOPED_TRACE(unsafe);
        EXPECT_FALSE(issues_folder(base, unsafe).has_value());
    }
}

TEST(ChannelFolderFor, FirstMatchingChannelElseDefault) {
    // Two channels share the id "ch-2", and the first in the list wins, giving "research". Ids are
    // compared with case, so "CH-1" matches none and falls back to "default", as do a missing id
    // and an empty list.
    const std::vector<Channel> channels = {
        {"ch-1", "Main", "main", "#111111", std::nullopt, 0},
        {"ch-2", "Research", "research", "#222222", std::nullopt, 1},
        {"ch-2", "Again", "again", "#333333", std::nullopt, 2},
    };
    EXPECT_EQ(channel_folder_for(channels, std::string("ch-1")), "main");
    EXPECT_EQ(channel_folder_for(channels, std::string("ch-2")), "research");
    EXPECT_EQ(channel_folder_for(channels, std::string("CH-1")), "default");
    EXPECT_EQ(channel_folder_for(channels, std::nullopt), "default");
    EXPECT_EQ(channel_folder_for({}, std::string("ch-1")), "default");
}

// The root and paths ending in "." or ".." have no ordinary last name. The byte FF cannot occur in
// UTF-8, so that name cannot be given as text and falls back as well.
TEST(FileNameOrDefault, LastNormalComponentElseFile) {
    const struct {
        std::filesystem::path path;
        std::string_view name;
    } cases[] = {
        {"/a/notes/todo.md", "todo.md"}, {"/", "file"},     {"/a/..", "file"}, {"/a/.", "file"},
        {"/a/\xff.md", "file"},          {"plain", "plain"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(file_name_or_default(c.path), c.name);
    }
}

}  // namespace
}  // namespace varnolith::test
