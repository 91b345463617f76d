#pragma once

// Channels and flows: the channel list and the header's choice of channel, the channel and flow
// dialogs, and placing an item into a flow.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/flow.hpp"

namespace varnolith::msg {

struct ChannelsLoaded {
    Result<std::vector<Channel>, std::string> result;
    bool operator==(const ChannelsLoaded&) const = default;
};
// The error text of a create or update, none on success.
struct ChannelSaved {
    std::optional<std::string> error;
    bool operator==(const ChannelSaved&) const = default;
};
struct ChannelDeleted {
    std::optional<std::string> error;
    bool operator==(const ChannelDeleted&) const = default;
};
struct OpenChannelMenu {
    bool operator==(const OpenChannelMenu&) const = default;
};
// None: all channels.
struct SelectChannel {
    std::optional<std::string> channel_id;
    bool operator==(const SelectChannel&) const = default;
};
// None: a new channel.
struct OpenChannelEditor {
    std::optional<std::string> channel_id;
    bool operator==(const OpenChannelEditor&) const = default;
};
struct CloseChannelEditor {
    bool operator==(const CloseChannelEditor&) const = default;
};
struct ChannelNameChanged {
    std::string text;
    bool operator==(const ChannelNameChanged&) const = default;
};
struct ChannelDescriptionChanged {
    std::string text;
    bool operator==(const ChannelDescriptionChanged&) const = default;
};
// "#RRGGBB"
struct ChannelColourSelected {
    std::string colour;
    bool operator==(const ChannelColourSelected&) const = default;
};
struct SaveChannel {
    bool operator==(const SaveChannel&) const = default;
};
// Asks first: the channel's folder goes with every item in it.
struct DeleteChannelRequested {
    std::string channel_id;
    bool operator==(const DeleteChannelRequested&) const = default;
};
struct DeleteChannel {
    std::string channel_id;
    bool operator==(const DeleteChannel&) const = default;
};
// None clears the project's default channel.
struct SetDefaultChannel {
    std::optional<std::string> channel_id;
    bool operator==(const SetDefaultChannel&) const = default;
};
// A pick-list choice that means nothing.
struct IgnoredSelection {
    std::optional<std::string> text;
    bool operator==(const IgnoredSelection&) const = default;
};
struct OpenManageChannels {
    bool operator==(const OpenManageChannels&) const = default;
};
// None: a new flow.
struct OpenFlowEditor {
    std::optional<std::string> flow_id;
    bool operator==(const OpenFlowEditor&) const = default;
};
struct CloseFlowEditor {
    bool operator==(const CloseFlowEditor&) const = default;
};
struct FlowNameChanged {
    std::string text;
    bool operator==(const FlowNameChanged&) const = default;
};
struct FlowDescriptionChanged {
    std::string text;
    bool operator==(const FlowDescriptionChanged&) const = default;
};
struct SaveFlow {
    bool operator==(const SaveFlow&) const = default;
};
struct FlowSaved {
    Result<Flow, std::string> result;
    bool operator==(const FlowSaved&) const = default;
};
// Asks first: the flow's items leave it.
struct DeleteFlowRequested {
    std::string flow_id;
    bool operator==(const DeleteFlowRequested&) const = default;
};
struct DeleteFlow {
    std::string flow_id;
    bool operator==(const DeleteFlow&) const = default;
};
// The deleted flow's id, or the error text.
struct FlowDeleted {
    Result<std::string, std::string> result;
    bool operator==(const FlowDeleted&) const = default;
};
// No flow id takes the item out of its flow.
struct AssignItemToFlow {
    std::string item_id;
    std::optional<std::string> flow_id;
    bool operator==(const AssignItemToFlow&) const = default;
};

namespace channels {
using Any = std::variant<
    ChannelsLoaded, ChannelSaved, ChannelDeleted, OpenChannelMenu, SelectChannel, OpenChannelEditor,
    CloseChannelEditor, ChannelNameChanged, ChannelDescriptionChanged, ChannelColourSelected,
    SaveChannel, DeleteChannelRequested, DeleteChannel, SetDefaultChannel, IgnoredSelection,
    OpenManageChannels, OpenFlowEditor, CloseFlowEditor, FlowNameChanged, FlowDescriptionChanged,
    SaveFlow, FlowSaved, DeleteFlow, FlowDeleted, AssignItemToFlow, DeleteFlowRequested>;
}

}  // namespace varnolith::msg
