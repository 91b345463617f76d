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
};
// The error text of a create or update, none on success.
struct ChannelSaved {
    std::optional<std::string> error;
};
struct ChannelDeleted {
    std::optional<std::string> error;
};
struct OpenChannelMenu {};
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
struct CloseChannelEditor {};
struct ChannelNameChanged {
    std::string text;
};
struct ChannelDescriptionChanged {
    std::string text;
};
// "#RRGGBB"
struct ChannelColourSelected {
    std::string colour;
    bool operator==(const ChannelColourSelected&) const = default;
};
struct SaveChannel {};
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
};
struct OpenManageChannels {};
// None: a new flow.
struct OpenFlowEditor {
    std::optional<std::string> flow_id;
    bool operator==(const OpenFlowEditor&) const = default;
};
struct CloseFlowEditor {};
struct FlowNameChanged {
    std::string text;
    bool operator==(const FlowNameChanged&) const = default;
};
struct FlowDescriptionChanged {
    std::string text;
    bool operator==(const FlowDescriptionChanged&) const = default;
};
struct SaveFlow {};
struct FlowSaved {
    Result<Flow, std::string> result;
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
};
// No flow id takes the item out of its flow.
struct AssignItemToFlow {
    std::string item_id;
    std::optional<std::string> flow_id;
};
struct ItemAssignedToFlow {
    std::optional<std::string> error;
};

namespace channels {
using Any = std::variant<
    ChannelsLoaded, ChannelSaved, ChannelDeleted, OpenChannelMenu, SelectChannel, OpenChannelEditor,
    CloseChannelEditor, ChannelNameChanged, ChannelDescriptionChanged, ChannelColourSelected,
    SaveChannel, DeleteChannelRequested, DeleteChannel, SetDefaultChannel, IgnoredSelection,
    OpenManageChannels, OpenFlowEditor, CloseFlowEditor, FlowNameChanged, FlowDescriptionChanged,
    SaveFlow, FlowSaved, DeleteFlow, FlowDeleted, AssignItemToFlow, ItemAssignedToFlow,
    DeleteFlowRequested>;
}

}  // namespace varnolith::msg
