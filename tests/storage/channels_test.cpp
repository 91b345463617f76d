/*
 * Runs the channel operations against real folders in a temporary project. ChannelsProject lays
 * out `channels.yaml` and the channel folders, a test calls an operation, and the result is read
 * back through `load_channels` or straight from disk. The refusal tests for create, update and
 * delete compare the raw file text, since a failed operation must leave the list exactly as it
 * was. Loading can itself rewrite the file when an alias is missing, so the shared sample list
 * gives every alias.
 */
#include <gtest/gtest.h>

#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "storage/channels.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// A project folder whose data folder holds `channels` (none: no channels.yaml) and a channel
// folder with one issue for each alias given.
class ChannelsProject {
public:
    // `nullopt` leaves the file out, whereas an empty string would create an empty one. `folders`
    // takes aliases, not ids, because a channel's folder is named after its alias.
    explicit ChannelsProject(std::optional<std::string_view> channels_yaml,
                             std::initializer_list<std::string_view> folders = {}) {
        std::filesystem::create_directories(data());
        if (channels_yaml) write_file(channels_file(), *channels_yaml);
        for (std::string_view folder : folders)
            write_file(data() / folder / "issues" / "PQ-001.yaml", "issue: {}\n");
    }
    std::filesystem::path project() const { return dir_ / "project"; }
    std::filesystem::path data() const { return project() / ".varnolith"; }
    std::filesystem::path channels_file() const { return data() / "channels.yaml"; }

    // Goes through `load_channels`, so calling it may fill aliases and save the file. A load
    // failure is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
    // value, and the caller then gets an empty list.
    std::vector<Channel> channels() const {
        auto loaded = load_channels(project());
        EXPECT_TRUE(loaded.has_value()) << loaded.error();
        return loaded ? *loaded : std::vector<Channel>{};
    }
    // Gives one string per channel in list order, such as `x@2`, so that a single comparison
    // covers membership, sequence and order numbers.
    std::vector<std::string> ids_and_orders() const {
        std::vector<std::string> out;
        for (const Channel& c : channels()) out.push_back(c.id + "@" + std::to_string(c.order));
        return out;
    }

private:
    TempDir dir_;
};

// The third channel has the id `x` but the alias `shared`, so code that confuses the two looks for
// the wrong folder or misses a clash.
constexpr std::string_view three_channels = R"(channels:
- {id: default, name: Default, alias: default, colour: '#61AFEF', order: 0}
- {id: backend, name: Backend, alias: backend, colour: '#E06C75', order: 1}
- {id: x, name: X, alias: shared, colour: '#000000', order: 2}
)";

TEST(LoadChannels, MissingFileIsAnEmptyListAndWritesNothing) {
    ChannelsProject p(std::nullopt);
    EXPECT_TRUE(p.channels().empty());
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(p.channels_file()));
}

TEST(LoadChannels, FillsMissingAliasesFromTheNameAndSavesThem) {
    // The three entries cover an alias that is absent, one that is empty and one already set; only
    // the first two may be filled.
    ChannelsProject p(R"(channels:
- {id: a, name: Mobile Apps, colour: '#111111', order: 0}
- {id: b, name: Web, alias: '', colour: '#222222', order: 1}
- {id: c, name: Kept, alias: own-folder, colour: '#333333', order: 2}
)");
    const auto first = p.channels();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].alias, "mobile-apps");
    EXPECT_EQ(first[1].alias, "web");
    EXPECT_EQ(first[2].alias, "own-folder");
    // The aliases are written back during the load itself, with no separate save call.
    const std::string saved = file_text(p.channels_file());
    EXPECT_NE(saved.find("alias: mobile-apps"), std::string::npos) << saved;
    // The input had no `format_version`, so its presence shows that the file was written anew.
    EXPECT_NE(saved.find("format_version: 1"), std::string::npos) << saved;
    // A second load finds the aliases in place and must return the same list.
    EXPECT_EQ(p.channels(), first);
}

TEST(LoadChannels, ReportsUnreadableFilesWithTheirReason) {
    // In the first case the `3` sits at column 11, after the ten characters of `channels: `. In
    // the second the padding is a YAML comment, so the text is valid and only its size, 14 bytes
    // above the limit, can be refused.
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"not_a_list", "channels: 3\n",
         "Failed to load channels: YAML error: channels: invalid type: integer `3`, expected a "
         "sequence at line 1 column 11"},
        {"too_large", "channels: []\n#" + std::string(10'485'760, 'x'),
         "Failed to load channels: invalid project structure: File exceeds maximum size of "
         "10485760 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelsProject p(c.text);
        auto loaded = load_channels(p.project());
        ASSERT_FALSE(loaded.has_value());
        EXPECT_EQ(loaded.error(), c.expected);
    }
}

TEST(SaveChannels, NeedsTheDataFolder) {
    TempDir dir;
    // The project folder does not exist, and saving does not make it, unlike `save_document_text`,
    // which creates the whole chain.
    auto saved = save_channels(dir / "no-project", {channel("a", "a")});
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error(), "Failed to write channels: No such file or directory (os error 2)");
}

TEST(CreateChannel, MakesTheFolderAndAppendsTheChannel) {
    ChannelsProject p(three_channels);
    ASSERT_TRUE(create_channel_blocking(p.project(), channel("mobile", "mobile")).has_value());
    // The new channel goes to the end of the list but shows order 0, so creating does not number
    // it by its position.
    EXPECT_EQ(p.ids_and_orders(),
              (std::vector<std::string>{"default@0", "backend@1", "x@2", "mobile@0"}));
    // Creating a channel also makes its standard subfolders, not just the channel folder.
    EXPECT_EQ(folder_names(p.data() / "mobile"),
              (std::vector<std::string>{"attachments", "bugs", "epics", "flows", "issues",
                                        "knowledge", "notes"}));
}

TEST(CreateChannel, RefusesTakenIdsAndAliasesAndUnsafeFolders) {
    // Each of the first two cases clashes in one way only: `other` is a free alias, and `shared`
    // is free as an id because it is just the alias of `x`.
    const struct {
        const char* name;
        Channel channel;
        std::string expected;
    } cases[] = {
        {"id_taken", channel("default", "other"), "Channel with ID 'default' already exists"},
        {"alias_taken", channel("shared", "shared"), "Channel with alias 'shared' already exists"},
        {"empty_alias", channel("y", ""),
         "Failed to create channel directory: invalid project structure: Channel folder \"\" "
         "cannot be used as a file name: it must be one plain name without '/', '\\', control "
         "characters or a leading '.'"},
        {"alias_leaves_the_data_folder", channel("z", "../escape"),
         "Failed to create channel directory: invalid project structure: Channel folder "
         "\"../escape\" cannot be used as a file name: it must be one plain name without '/', "
         "'\\', control characters or a leading '.'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelsProject p(three_channels);
        auto created = create_channel_blocking(p.project(), c.channel);
        ASSERT_FALSE(created.has_value());
        EXPECT_EQ(created.error(), c.expected);
        // The text is compared byte for byte, so even rewriting the same list in another layout
        // would fail.
        EXPECT_EQ(file_text(p.channels_file()), three_channels);
        // From the data folder, `../escape` leads to this path in the project folder.
        EXPECT_FALSE(std::filesystem::exists(p.project() / "escape"));
    }
}

TEST(UpdateChannel, ReplacesTheEntryAndKeepsTheFolder) {
    ChannelsProject p(three_channels, {"backend"});
    // Only the name will differ in what matters here: the id selects the entry to replace, and the
    // same alias keeps the folder in use.
    Channel renamed = channel("backend", "backend");
    renamed.name = "Server Side";
    ASSERT_TRUE(update_channel_blocking(p.project(), renamed).has_value());
    const auto channels = p.channels();
    ASSERT_EQ(channels.size(), 3u);
    // The entry stays at index 1 and equals the given channel in full, so the update stores the
    // caller's values as they are.
    EXPECT_EQ(channels[1], renamed);
    EXPECT_TRUE(std::filesystem::exists(p.data() / "backend" / "issues" / "PQ-001.yaml"));
}

TEST(UpdateOrDeleteChannel, UnknownIdWritesNothing) {
    ChannelsProject p(three_channels);
    auto updated = update_channel_blocking(p.project(), channel("ghost", "ghost"));
    // The flag asks for folder removal too, yet the unknown id must be reported before anything is
    // touched.
    auto deleted = delete_channel_blocking(p.project(), "ghost", true);
    ASSERT_FALSE(updated.has_value());
    ASSERT_FALSE(deleted.has_value());
    EXPECT_EQ(updated.error(), "Channel with ID 'ghost' not found");
    EXPECT_EQ(deleted.error(), "Channel with ID 'ghost' not found");
    EXPECT_EQ(file_text(p.channels_file()), three_channels);
}

TEST(DeleteChannel, RemovesItsFolderAndRenumbersTheRest) {
    // The folder of channel `x` is `shared`, its alias.
    ChannelsProject p(three_channels, {"default", "backend", "shared"});
    ASSERT_TRUE(delete_channel_blocking(p.project(), "backend", true).has_value());
    // `x` moves from order 2 to 1, closing the gap left by `backend`.
    EXPECT_EQ(p.ids_and_orders(), (std::vector<std::string>{"default@0", "x@1"}));
    EXPECT_FALSE(std::filesystem::exists(p.data() / "backend"));
    EXPECT_TRUE(std::filesystem::exists(p.data() / "shared" / "issues" / "PQ-001.yaml"));

    // A second channel whose folder is already gone is deleted all the same.
    std::filesystem::remove_all(p.data() / "shared");
    // A missing folder counts as already removed; treating it as an error would make such a
    // channel impossible to delete with the flag set.
    ASSERT_TRUE(delete_channel_blocking(p.project(), "x", true).has_value());
    EXPECT_EQ(p.ids_and_orders(), (std::vector<std::string>{"default@0"}));
}

TEST(DeleteChannel, WithoutTheFlagKeepsTheFolder) {
    ChannelsProject p(three_channels, {"backend"});
    ASSERT_TRUE(delete_channel_blocking(p.project(), "backend", false).has_value());
    // With `false` only the list entry goes, and the issue files stay on disk.
    EXPECT_TRUE(std::filesystem::exists(p.data() / "backend" / "issues" / "PQ-001.yaml"));
}

// Aliases come from a file anyone can edit; none of these may remove anything outside a channel
// folder, and the list stays as it was.
TEST(DeleteChannel, RemovesOnlyARealFolderDirectlyInsideTheDataFolder) {
    // Only the start of each message is compared, so the wording after it is left open.
    const struct {
        const char* name;
        std::string alias;
        std::string expected_start;
    } cases[] = {
        {"parent_folder", "..",
         "Failed to delete channel directory: invalid project structure: "
         "Channel folder \"..\" cannot be used"},
        {"nested_path", "default/issues",
         "Failed to delete channel directory: invalid project structure: Channel folder "
         "\"default/issues\" cannot be used"},
        {"link_to_outside", "linked",
         "Failed to delete channel directory: invalid project structure: Channel folder "},
        {"document_file", "project.yaml",
         "Failed to delete channel directory: invalid project structure: Channel folder "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The alias stands in single quotes so that YAML reads `..` as plain text; an alias
        // containing a single quote would break this document.
        ChannelsProject p("channels:\n- {id: bad, name: Bad, alias: '" + c.alias +
                              "', colour: '#000000', order: 0}\n",
                          {"default"});
        // Every alias in the table must lead to something that exists, because a missing folder is
        // accepted as already deleted and the case would then not be refused.
        write_file(p.data() / "project.yaml", "project: {}\n");
        const auto outside = p.project() / "outside";
        write_file(outside / "keep.txt", "precious");
        std::filesystem::create_directory_symlink(outside, p.data() / "linked");
        // The text is taken just before the call, so the last check covers the deletion alone.
        const std::string before = file_text(p.channels_file());

        auto deleted = delete_channel_blocking(p.project(), "bad", true);
        ASSERT_FALSE(deleted.has_value());
        // `substr` from 0 stops at the end of a shorter message, so an unexpected one fails the
        // comparison instead of throwing.
        EXPECT_EQ(deleted.error().substr(0, c.expected_start.size()), c.expected_start);
        // This file would be lost if the link were followed, and also if `..` removed the whole
        // project folder.
        EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
        EXPECT_TRUE(std::filesystem::exists(p.data() / "default" / "issues" / "PQ-001.yaml"));
        EXPECT_TRUE(std::filesystem::exists(p.data() / "project.yaml"));
        EXPECT_EQ(file_text(p.channels_file()), before);
    }
}

}  // namespace
}  // namespace varnolith::test
