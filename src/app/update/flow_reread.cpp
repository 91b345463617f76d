/*
 * Reads the named flow file from each channel folder first and then puts the results into the list
 * in `App`, so the old entries stay until the reading is done.
 */
#include "app/update/flow_reread.hpp"

#include <algorithm>
#include <vector>

#include "app/state/app.hpp"
#include "app/state/item_locate.hpp"
#include "storage/flow_files.hpp"

namespace varnolith {

void flow_changed(App& app, const std::filesystem::path& data_folder, const std::string& id) {
    std::vector<Flow> found;
    for (const std::string& folder : channel_folders_or_none(data_folder)) {
        const std::filesystem::path file = data_folder / folder / "flows" / (id + ".yaml");
        if (!item_file_exists(file)) continue;
        auto flow = load_flow_file(file);
        if (!flow) continue;
        if (flow->channel_id.empty()) {
            const auto channel = std::find_if(app.channels.begin(), app.channels.end(),
                                              [&](const Channel& c) { return c.alias == folder; });
            if (channel != app.channels.end()) flow->channel_id = channel->id;
        }
        found.push_back(std::move(*flow));
    }
    std::erase_if(app.flows, [&](const Flow& flow) { return flow.id == id; });
    for (Flow& flow : found) {
        // The file stands for the flow whose ID it holds, whatever its name.
        const auto listed = std::find_if(app.flows.begin(), app.flows.end(),
                                         [&](const Flow& f) { return f.id == flow.id; });
        // A file named after `id` may hold another ID. If `a.yaml` holds `b`, a listed `b` is
        // overwritten in place instead of appearing twice; flows that hold `a` itself are
        // appended, one per file, since the old ones are gone by now.
        if (flow.id != id && listed != app.flows.end())
            *listed = std::move(flow);
        else
            app.flows.push_back(std::move(flow));
    }
    sort_flows_as_loaded(app.flows);
}

}  // namespace varnolith
