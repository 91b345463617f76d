/*
 * Covers the rules that tell a project folder and its channel folders from other entries, and the
 * making of a channel's kind folders. What counts is judged from names and from what a folder
 * holds, without a channel list. A missing data folder gives an empty list, while a bad or blocked
 * channel name is an error.
 */
#include <gtest/gtest.h>

#include "file_helpers.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

TEST(IsProjectFolder, AnyEntryNamedDataFolderCounts) {
    TempDir dir;
    EXPECT_FALSE(is_project_folder(dir.path()));
    write_file(dir / ".varnolith", "");
    EXPECT_TRUE(is_project_folder(dir.path()));
}

TEST(ListChannelFolders, KeepsFoldersThatHoldAnItemKindFolderOrEntry) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    std::filesystem::create_directories(data / "main" / "issues");
    std::filesystem::create_directories(data / "research" / "knowledge");
    write_file(data / "files_only" / "epics", "a file named epics counts too");
    std::filesystem::create_directories(data / "attachments_only" / "attachments");
    // Has a kind folder inside but bears the name of a data file, so it is not taken for a
    // channel.
    std::filesystem::create_directories(data / "channels.yaml" / "epics");
    std::filesystem::create_directories(data / "empty");
    write_file(data / "project.yaml", "project: {}");
    // The byte 0xFF never occurs in UTF-8, so this folder has no valid text name and is left out
    // although it holds issues.
    write_file(data / "\xff-bad" / "issues" / "x.yaml", "");

    auto folders = list_channel_folders(data);
    ASSERT_TRUE(folders.has_value()) << folders.error().display();
    // Directory iteration gives no fixed order, so the names are sorted before comparing.
    std::sort(folders->begin(), folders->end());
    EXPECT_EQ(*folders, (std::vector<std::string>{"files_only", "main", "research"}));
}

TEST(ListChannelFolders, MissingDataFolderHasNone) {
    TempDir dir;
    auto folders = list_channel_folders(dir / "nothing");
    ASSERT_TRUE(folders.has_value());
    EXPECT_TRUE(folders->empty());
}

TEST(CreateChannelFolders, MakesTheSevenKindFoldersAndToleratesExistingOnes) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    std::filesystem::create_directories(data / "default" / "issues");
    ASSERT_TRUE(create_channel_folders(data, "default").has_value());
    EXPECT_EQ(folder_names(data / "default"),
              (std::vector<std::string>{"attachments", "bugs", "epics", "flows", "issues",
                                        "knowledge", "notes"}));
}

TEST(CreateChannelFolders, RefusesNamesThatLeaveTheDataFolder) {
    TempDir dir;
    const auto data = dir / ".varnolith";
    std::filesystem::create_directories(data);
    // The empty alias would name the data folder itself, and "../outside" a folder beside it,
    // which the listing below would show.
    for (std::string_view alias : {"..", "../outside", ""}) {
        SCOPED_TRACE(alias);
        auto made = create_channel_folders(data, alias);
        ASSERT_FALSE(made.has_value());
        EXPECT_EQ(made.error().kind, StorageError::Kind::InvalidStructure);
    }
    EXPECT_EQ(folder_names(dir.path()), (std::vector<std::string>{".varnolith", "home"}));
}

TEST(CreateChannelFolders, AFileInTheWayIsAnIoError) {
    TempDir dir;
    write_file(dir / ".varnolith" / "main", "file");
    auto made = create_channel_folders(dir / ".varnolith", "main");
    ASSERT_FALSE(made.has_value());
    EXPECT_EQ(made.error().kind, StorageError::Kind::Io);
}

}  // namespace
}  // namespace varnolith::test
