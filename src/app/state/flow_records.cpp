/*
 * Builds flow records from the dialog's form and looks flows and channels up by id. Creating and
 * editing share one path: the form becomes a fresh record first, and an edit then copies selected
 * fields of it onto the stored flow. Lookups scan linearly and return the first match.
 */
#include "app/state/flow_records.hpp"

#include <algorithm>
#include <cstdio>

#include "models/text_helpers.hpp"

namespace varnolith {

Flow new_flow_record(std::string name, std::string channel_id, Timestamp now) {
    return Flow{.id = {},
                .name = std::move(name),
                .description = std::nullopt,
                .channel_id = std::move(channel_id),
                .order = 0,
                .created_at = now,
                .updated_at = now,
                .archived = false,
                .archived_at = std::nullopt};
}

Flow set_flow_description(Flow flow, std::string_view description) {
    flow.description = std::string(description);
    return flow;
}

Flow build_new_flow(const FlowForm& form, std::string id, Timestamp now) {
    // The id is left empty by the record builder and set just below; a form without a channel
    // gives an empty channel id, not a failure.
    Flow flow =
        new_flow_record(std::string(trim_unicode(form.name)), form.channel_id.value_or(""), now);
    flow.id = std::move(id);
    const std::string_view description = trim_unicode(form.description);
    // The description stays none unless text remains after trimming, so an input of only spaces is
    // stored as none, not as an empty string.
    if (!description.empty()) return set_flow_description(std::move(flow), description);
    return flow;
}

Flow flow_from_form(const FlowForm& form, Timestamp now) {
    // When nothing is being edited the id is empty, so the caller must supply one before storing
    // the record.
    return build_new_flow(form, form.editing_id.value_or(""), now);
}

Flow edit_stored_flow(Flow stored, const FlowForm& form, Timestamp now) {
    // Built only to reuse the trimming rules. Its id, channel and creation time are ignored, and a
    // blank description becomes none, which erases the stored one.
    const Flow from_form = flow_from_form(form, now);
    stored.name = from_form.name;
    stored.description = from_form.description;
    stored.updated_at = now;
    return stored;
}

std::string flow_id_for_counter(std::uint32_t counter) {
    char digits[16];
    // A 32-bit counter has at most ten digits, so sixteen bytes hold it with the terminator. Three
    // is a minimum width: 8 gives "008" and 1000 is not cut.
    std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(counter));
    return std::string("FLOW-") + digits;
}

const Channel* find_channel_by_id(std::span<const Channel> channels, std::string_view id) {
    const auto found = std::find_if(channels.begin(), channels.end(),
                                    [&](const Channel& c) { return c.id == id; });
    // The pointer leads into the caller's list and dangles once that list reallocates or is
    // destroyed.
    return found == channels.end() ? nullptr : &*found;
}

const Flow* find_flow_by_id(std::span<const Flow> flows, std::string_view id) {
    const auto index = flow_index_by_id(flows, id);
    return index ? &flows[*index] : nullptr;
}

std::optional<std::size_t> flow_index_by_id(std::span<const Flow> flows, std::string_view id) {
    const auto found =
        std::find_if(flows.begin(), flows.end(), [&](const Flow& f) { return f.id == id; });
    if (found == flows.end()) return std::nullopt;
    return static_cast<std::size_t>(found - flows.begin());
}

void push_flow(std::vector<Flow>& flows, Flow flow) { flows.push_back(std::move(flow)); }

void sort_flows_by_order(std::vector<Flow>& flows) {
    // New records start with order 0, so ties can occur; a stable sort leaves those flows in their
    // previous sequence.
    std::stable_sort(flows.begin(), flows.end(),
                     [](const Flow& a, const Flow& b) { return a.order < b.order; });
}

std::optional<std::string> default_flow_channel(const std::optional<std::string>& channel_id,
                                                std::span<const Channel> channels) {
    // A given channel is returned without checking that it is in the list.
    if (channel_id) return channel_id;
    if (!channels.empty()) return channels.front().id;
    return std::nullopt;
}

}  // namespace varnolith
