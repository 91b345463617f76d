// Files written by agents while the project is open: what the watcher's reports leave in the
// state must be what opening the project would show, broken files included.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/message/external_changes.hpp"
#include "app/message/invalid_files.hpp"
#include "items_fixture.hpp"
#include "storage/flow_files.hpp"
#include "storage/project_loader.hpp"

namespace varnolith::test {
namespace {

struct OutsideFiles : ItemsProject {
    void add_channel(const std::string& alias) {
        Channel channel;
        channel.id = alias + "-id";
        channel.name = alias;
        channel.alias = alias;
        channel.colour = "#336699";
        ASSERT_TRUE(create_channel_blocking(project, channel).has_value());
        auto channels = load_channels(project);
        ASSERT_TRUE(channels.has_value()) << channels.error();
        d.app.channels = *channels;
    }
    void report(FileChangeKind kind) {
        d.run(msg::FilesChangedOnDisk{FileChange{std::move(kind)}});
    }

    ProjectData opened() const {
        auto loaded = load_project_data(project);
        EXPECT_TRUE(loaded.has_value()) << loaded.error();
        return loaded ? std::move(*loaded) : ProjectData{};
    }
    // "PRO-1 Title @channel" per issue, sorted: the list's order is not what is compared.
    static std::vector<std::string> rows(const std::vector<Issue>& issues) {
        std::vector<std::string> out;
        for (const Issue& i : issues)
            out.push_back(i.id + " " + i.title + " @" + i.relationships.channel_id.value_or("-"));
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> rows(const std::vector<InvalidItemFile>& files) {
        std::vector<std::string> out;
        for (const InvalidItemFile& f : files)
            out.push_back(f.path.string() + " | " + f.item_type + " | " + f.error);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The issue rows and invalid files the state shows against those opening gives now.
    void expect_as_opened() {
        const ProjectData disk = opened();
        EXPECT_EQ(rows(d.app.issues), rows(disk.issues));
        EXPECT_EQ(rows(d.app.invalid_files), rows(disk.invalid_files));
    }
};

struct OutsideFlows : OutsideFiles {
    Flow flow(std::string id, std::string name, std::string channel, std::uint32_t order) {
        return Flow{.id = std::move(id),
                    .name = std::move(name),
                    .description = std::nullopt,
                    .channel_id = std::move(channel),
                    .order = order,
                    .created_at = Timestamp{1'000, 0},
                    .updated_at = Timestamp{1'000, 0},
                    .archived = false,
                    .archived_at = std::nullopt};
    }
    void save(const Flow& f) { ASSERT_TRUE(save_flow_file(data, f, d.app.channels).has_value()); }
    std::filesystem::path flow_file(const std::string& folder, const std::string& id) const {
        return data / folder / "flows" / (id + ".yaml");
    }
    // "FLOW-001 Name @channel order 1" per flow, in list order: that order is what opening gives.
    static std::vector<std::string> rows(const std::vector<Flow>& flows) {
        std::vector<std::string> out;
        for (const Flow& f : flows)
            out.push_back(f.id + " " + f.name + " @" + f.channel_id + " order " +
                          std::to_string(f.order));
        return out;
    }
    void expect_flows_as_opened() {
        const std::vector<Flow> disk = opened().flows;
        EXPECT_EQ(rows(d.app.flows), rows(disk));
        EXPECT_EQ(d.app.flows, disk);
    }
};

TEST_F(OutsideFlows, FlowFilesWrittenOutsideAreShownAtOnce) {
    add_channel("backend");
    save(flow("FLOW-001", "Zeta", "", 1));  // no channel: its folder's is taken
    report(file_change::FlowChanged{"FLOW-001"});
    ASSERT_EQ(d.app.flows.size(), 1u);
    EXPECT_EQ(d.app.flows[0].channel_id, "default");
    expect_flows_as_opened();

    save(flow("FLOW-002", "Alpha", "backend-id", 1));
    report(file_change::FlowChanged{"FLOW-002"});
    expect_flows_as_opened();
    EXPECT_EQ(d.app.flows.at(0).name, "Alpha");

    save(flow("FLOW-001", "Zeta", "default", 0));
    report(file_change::FlowChanged{"FLOW-001"});
    expect_flows_as_opened();
    EXPECT_EQ(d.app.flows.at(0).name, "Zeta");

    write_file(flow_file("backend", "FLOW-002"), "flow: [unclosed\n");
    report(file_change::FlowChanged{"FLOW-002"});
    expect_flows_as_opened();

    std::filesystem::remove(flow_file("default", "FLOW-001"));
    report(file_change::FlowChanged{"FLOW-001"});
    EXPECT_TRUE(d.app.flows.empty());
}

TEST_F(OutsideFlows, RefreshReadsTheFlowsAgain) {
    d.app.flows = {flow("FLOW-009", "Gone", "default", 0)};
    save(flow("FLOW-001", "Written outside", "default", 0));
    d.run(msg::ReloadProject{});
    ASSERT_EQ(d.app.flows.size(), 1u);
    EXPECT_EQ(d.app.flows[0].id, "FLOW-001");
    expect_flows_as_opened();
}

}  // namespace
}  // namespace varnolith::test
