#pragma once

// Building flow records from the flow dialog, and the lookups the channels and flows arms share.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/content_forms.hpp"
#include "models/project/project_lists.hpp"
#include "models/time.hpp"
#include "models/work_items/flow.hpp"

namespace varnolith {

// Empty id, no description, created and updated `now`, order 0, not archived.
Flow new_flow_record(std::string name, std::string channel_id, Timestamp now);
Flow set_flow_description(Flow flow, std::string_view description);
// The trimmed name and description (none when empty) with the form's channel ("" without one).
Flow build_new_flow(const FlowForm& form, std::string id, Timestamp now);
// As above with the id being edited.
Flow flow_from_form(const FlowForm& form, Timestamp now);
// The stored flow with the form's trimmed name and description and `updated_at` now: what the
// dialog does not show (order, creation time, archive) stays as it was.
Flow edit_stored_flow(Flow stored, const FlowForm& form, Timestamp now);
// "FLOW-" and the counter, at least three digits: FLOW-008, FLOW-1000.
std::string flow_id_for_counter(std::uint32_t counter);

const Channel* find_channel_by_id(std::span<const Channel> channels, std::string_view id);
const Flow* find_flow_by_id(std::span<const Flow> flows, std::string_view id);
std::optional<std::size_t> flow_index_by_id(std::span<const Flow> flows, std::string_view id);
void push_flow(std::vector<Flow>& flows, Flow flow);
// Stable, by `order` ascending.
void sort_flows_by_order(std::vector<Flow>& flows);
// The given channel, else the first of the list, else none.
std::optional<std::string> default_flow_channel(const std::optional<std::string>& channel_id,
                                                std::span<const Channel> channels);

}  // namespace varnolith
