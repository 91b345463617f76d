// The names of the channels messages, for printed views.

#include "app/message/channels.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Loaded and saved records, by their ID.
VARNOLITH_NAME_BY(Channel, id)
VARNOLITH_NAME_BY(Flow, id)

VARNOLITH_NAME(msg::ChannelsLoaded, result)
VARNOLITH_NAME(msg::ChannelSaved, error)
VARNOLITH_NAME(msg::ChannelDeleted, error)
VARNOLITH_NAME(msg::OpenChannelMenu)
VARNOLITH_NAME(msg::SelectChannel, channel_id)
VARNOLITH_NAME(msg::OpenChannelEditor, channel_id)
VARNOLITH_NAME(msg::CloseChannelEditor)
VARNOLITH_NAME(msg::ChannelNameChanged, text)
VARNOLITH_NAME(msg::ChannelDescriptionChanged, text)
VARNOLITH_NAME(msg::ChannelColourSelected, colour)
VARNOLITH_NAME(msg::SaveChannel)
VARNOLITH_NAME(msg::DeleteChannelRequested, channel_id)
VARNOLITH_NAME(msg::DeleteChannel, channel_id)
VARNOLITH_NAME(msg::SetDefaultChannel, channel_id)
VARNOLITH_NAME(msg::IgnoredSelection, text)
VARNOLITH_NAME(msg::OpenManageChannels)
VARNOLITH_NAME(msg::OpenFlowEditor, flow_id)
VARNOLITH_NAME(msg::CloseFlowEditor)
VARNOLITH_NAME(msg::FlowNameChanged, text)
VARNOLITH_NAME(msg::FlowDescriptionChanged, text)
VARNOLITH_NAME(msg::SaveFlow)
VARNOLITH_NAME(msg::FlowSaved, result)
VARNOLITH_NAME(msg::DeleteFlow, flow_id)
VARNOLITH_NAME(msg::FlowDeleted, result)
VARNOLITH_NAME(msg::AssignItemToFlow, item_id, flow_id)
VARNOLITH_NAME(msg::DeleteFlowRequested, flow_id)

VARNOLITH_NAME_AREA(msg::channels::Any)

}  // namespace varnolith::names
