/*
 * Saves flows as YAML files below a temporary data folder and checks both the text on disk and the
 * value read back from it. A flow's channel_id is looked up in flow_channels to find the folder,
 * so the path is data folder, channel folder, "flows", then the id with ".yaml". The refusal tests
 * check that nothing was written or replaced. The delete tests start from hand-written files,
 * since deleting goes by id and not by content.
 */
#include <gtest/gtest.h>

#include "channel_helpers.hpp"
#include "file_helpers.hpp"
#include "models/yaml/read_document.hpp"
#include "storage/flow_files.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

// The two optional fields start empty and the caller picks the channel, which decides the folder.
// The half second in updated_at is there to show when a fraction is printed: 500'000'000 becomes
// ".500Z", while the zero in created_at prints none.
Flow sample_flow(std::string channel_id) {
    return {.id = "FLOW-001",
            .name = "Release train",
            .description = std::nullopt,
            .channel_id = std::move(channel_id),
            .order = 3,
            .created_at = Timestamp::from_parts({2025, 3, 1}, 9, 30, 0, 0),
            .updated_at = Timestamp::from_parts({2025, 3, 2}, 10, 0, 0, 500'000'000),
            .archived = false,
            .archived_at = std::nullopt};
}

// Id first, folder name second. "team" and "team-a" differ on purpose: a mix-up of the two would
// put the file in the wrong folder. The last folder name would lead out of the data folder.
const std::vector<Channel> flow_channels = {
    channel("default", "default"), channel("team", "team-a"), channel("evil", "../outside")};

TEST(SaveFlowFile, WritesAFreshHeaderAndOnlyThePresentOptionalKeys) {
    TempDir dir;
    // Neither description nor archived_at is set, and the expected text has no line for them
    // rather than a null value.
    ASSERT_TRUE(save_flow_file(dir.path(), sample_flow("team"), flow_channels).has_value());
    EXPECT_EQ(file_text(dir / "team-a" / "flows" / "FLOW-001.yaml"),
              "varnolith:\n"
              "  format_version: 1\n"
              "  generator: varnolith\n"
              "  project_url: https://varnolith.invalid\n"
              "flow:\n"
              "  id: FLOW-001\n"
              "  name: Release train\n"
              "  channel_id: team\n"
              "  order: 3\n"
              "  created_at: 2025-03-01T09:30:00Z\n"
              "  updated_at: 2025-03-02T10:00:00.500Z\n"
              "  archived: false\n");

    Flow full = sample_flow("");
    full.description = "Ship it";
    full.archived = true;
    full.archived_at = Timestamp::from_parts({2025, 4, 1}, 0, 0, 0, 0);
    ASSERT_TRUE(save_flow_file(dir.path(), full, flow_channels).has_value());
    const std::string text = file_text(dir / "default" / "flows" / "FLOW-001.yaml");
    // The empty channel id is written as a quoted "" so that it reads back as an empty string, and
    // description takes its place between name and channel_id.
    EXPECT_NE(text.find("  name: Release train\n  description: Ship it\n  channel_id: \"\"\n"),
              std::string::npos)
        << text;
    auto back = read_yaml_document(text, deserialize_flow_file);
    ASSERT_TRUE(back.has_value()) << back.error().display();
    EXPECT_EQ(back->flow, full);
}

TEST(SaveFlowFile, GoesToTheFolderOfItsChannel) {
    const struct {
        const char* name;
        std::string channel_id;
        std::string folder;
    } cases[] = {
        {"named_channel", "team", "team-a"},
        {"empty_channel_id", "", "default"},
        {"unknown_channel", "nobody", "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, because two of them write the same
        // default/flows/FLOW-001.yaml and a leftover could hide a failure.
        TempDir dir;
        const Flow flow = sample_flow(c.channel_id);
        auto saved = save_flow_file(dir.path(), flow, flow_channels);
        ASSERT_TRUE(saved.has_value()) << saved.error().display();
        // The fallback to the default folder changes only where the file lies: the flow returned
        // and the one read back still carry the channel id "nobody".
        EXPECT_EQ(*saved, flow);
        const std::string text = file_text(dir / c.folder / "flows" / "FLOW-001.yaml");
        auto back = read_yaml_document(text, deserialize_flow_file);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(back->flow, flow);
    }
}

TEST(SaveFlowFile, RefusesNamesThatLeaveTheDataFolder) {
    TempDir dir;
    Flow bad_id = sample_flow("team");
    // Used as a file name, this would climb out of the flows folder.
    bad_id.id = "../../FLOW-9";
    for (const auto& [flow, what] :
         {std::pair{sample_flow("evil"), "Channel folder"}, std::pair{bad_id, "Flow id"}}) {
        SCOPED_TRACE(what);
        // The data folder lies one level down, so a file that got out through "../outside" would
        // show up in dir itself.
        auto saved = save_flow_file(dir / "data", flow, flow_channels);
        ASSERT_FALSE(saved.has_value());
        EXPECT_EQ(saved.error().kind, StorageError::Kind::InvalidStructure);
        EXPECT_NE(saved.error().text.find(what), std::string::npos) << saved.error().text;
    }
    // Only the temporary home is there: neither the data folder nor "outside" was made, so the
    // names are checked before any folder is created.
    EXPECT_EQ(folder_names(dir.path()), std::vector<std::string>{"home"});
}

TEST(SaveFlowFile, ANewFlowNeverReplacesAFileOfItsId) {
    TempDir dir;
    // The content is not a flow document; the mere presence of the file is enough to refuse.
    write_file(dir / "team-a" / "flows" / "FLOW-001.yaml", "made by hand\n");
    auto saved =
        save_flow_file(dir.path(), sample_flow("team"), flow_channels, WriteMode::CreateNew);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().display(),
              "invalid project structure: flow already exists: FLOW-001.yaml");
    EXPECT_EQ(file_text(dir / "team-a" / "flows" / "FLOW-001.yaml"), "made by hand\n");

    // The same id is accepted in another channel's folder. CreateNew guards the target path only,
    // and does not make ids unique across channels.
    auto fresh = save_flow_file(dir.path(), sample_flow(""), flow_channels, WriteMode::CreateNew);
    ASSERT_TRUE(fresh.has_value()) << fresh.error().display();
    EXPECT_TRUE(std::filesystem::exists(dir / "default" / "flows" / "FLOW-001.yaml"));
}

TEST(DeleteFlowFile, RemovesOnlyTheFirstListedCopy) {
    TempDir dir;
    write_file(dir / "a" / "flows" / "FLOW-001.yaml", "flow: a\n");
    write_file(dir / "b" / "flows" / "FLOW-001.yaml", "flow: b\n");
    auto deleted = delete_flow_file(dir.path(), "FLOW-001");
    ASSERT_TRUE(deleted.has_value()) << deleted.error().display();
    EXPECT_EQ(*deleted, "FLOW-001");
    const bool a_left = std::filesystem::exists(dir / "a" / "flows" / "FLOW-001.yaml");
    const bool b_left = std::filesystem::exists(dir / "b" / "flows" / "FLOW-001.yaml");
    // The order in which folders are listed is not fixed, so either copy may go. The check asks
    // only that exactly one is left.
    EXPECT_NE(a_left, b_left);
}

TEST(DeleteFlowFile, NamesTheSearchedPathWhenNoFolderHoldsIt) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data" / "default" / "flows");
    // A data folder without the flow and a data folder that does not exist give the same error.
    // The "**" in it is literal text standing for any channel folder.
    for (const auto& data : {dir / "data", dir / "no-data-folder"}) {
        SCOPED_TRACE(data.string());
        auto deleted = delete_flow_file(data, "FLOW-404");
        ASSERT_FALSE(deleted.has_value());
        EXPECT_EQ(deleted.error().display(),
                  "path not found: " + (data / "**/flows/FLOW-404.yaml").string());
    }
}

}  // namespace
}  // namespace varnolith::test
