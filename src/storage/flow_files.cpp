/*
 * Turns flows into YAML documents on disk and back. Loading unwraps the flow from its document,
 * while saving wraps it with a default header, picks the channel folder and hands a path relative
 * to the data folder to `save_document_beneath`. Deleting is given only an id, so it searches the
 * channel folders found on disk. Ids pass `check_plain_component` before saving or deleting builds
 * a path from them.
 */
#include "storage/flow_files.hpp"

#include "models/metadata.hpp"
#include "models/writers/item_writers.hpp"
#include "storage/beneath.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"

#include <algorithm>
#include <system_error>

namespace varnolith {
namespace {

std::string flow_file_name(std::string_view id) { return std::string(id) + ".yaml"; }

}  // namespace

Result<Flow, StorageError> load_flow_file(const std::filesystem::path& file) {
    auto document = load_document(file, deserialize_flow_file);
    if (!document) return Unexpected{std::move(document).error()};
    return std::move(document->flow);
}

void sort_flows_as_loaded(std::vector<Flow>& flows) {
    // A stable sort keeps flows that tie in both fields in place: (2, "b"), (1, "z"), (2, "a")
    // becomes (1, "z"), (2, "a"), (2, "b").
    std::stable_sort(flows.begin(), flows.end(), [](const Flow& a, const Flow& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.name < b.name;
    });
}

Result<Flow, StorageError> save_flow_file(const std::filesystem::path& data_folder,
                                          const Flow& flow, std::span<const Channel> channels,
                                          WriteMode mode) {
    // A flow without a channel holds an empty string, but the folder lookup takes an optional, so
    // empty becomes none.
    const std::optional<std::string> channel_id =
        flow.channel_id.empty() ? std::nullopt : std::optional<std::string>(flow.channel_id);
    const std::string folder = channel_folder_for(channels, channel_id);
    if (auto ok = check_plain_component(folder, "Channel folder"); !ok)
        return Unexpected{std::move(ok).error()};
    if (auto ok = check_plain_component(flow.id, "Flow id"); !ok)
        return Unexpected{std::move(ok).error()};
    const std::filesystem::path relative = std::filesystem::path(folder) / "flows";
    const FlowFile document{.varnolith = default_metadata_header(), .flow = flow};
    const std::string name = flow_file_name(flow.id);
    auto saved =
        save_document_beneath(data_folder, relative / name, flow_file_to_yaml(document), mode);
    // Only a taken name in CreateNew mode is reworded for the user; other failures keep their own
    // error below.
    if (!saved && mode == WriteMode::CreateNew &&
        saved.error() == StorageError::io(std::make_error_code(std::errc::file_exists)))
        return Unexpected{StorageError::invalid_structure("flow already exists: " + name)};
    if (!saved) return Unexpected{std::move(saved).error()};
    return flow;
}

Result<std::string, StorageError> delete_flow_file(const std::filesystem::path& data_folder,
                                                   std::string_view id) {
    if (auto ok = check_plain_component(id, "Flow id"); !ok)
        return Unexpected{std::move(ok).error()};
    auto folders = list_channel_folders(data_folder);
    if (!folders) return Unexpected{std::move(folders).error()};
    for (const std::string& folder : *folders) {
        const std::filesystem::path relative = std::filesystem::path(folder) / "flows";
        const std::filesystem::path file = data_folder / relative / flow_file_name(id);
        std::error_code ec;
        // A status that cannot be read counts as no file here, so the search goes on with the next
        // folder.
        if (!std::filesystem::exists(std::filesystem::status(file, ec))) continue;
        if (auto ok = remove_file_beneath(data_folder, relative / flow_file_name(id)); !ok)
            return Unexpected{std::move(ok).error()};
        return std::string(id);
    }
    // The `**` is only text in the error, standing for the channel folders searched.
    return Unexpected{
        StorageError::path_not_found(data_folder / ("**/flows/" + flow_file_name(id)))};
}

}  // namespace varnolith
