#pragma once

// The create/edit channel dialog as a plain record, and the slug that turns a channel's name into
// its id and folder name.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "models/project/project_lists.hpp"

namespace varnolith {

struct ChannelForm {
    std::string name;
    std::string description;  // empty: none
    std::string colour;       // "#RRGGBB"
    // The id and folder a new channel will get; while editing, the channel's alias.
    std::string id_preview;
    std::optional<std::string> editing_id;  // none while creating
    std::optional<std::string> alias;       // the alias kept while editing
    bool open = false;

    bool operator==(const ChannelForm&) const = default;
};

// Trimmed, lower-cased, spaces to '-', only letters, digits and '-', no empty pieces between
// '-'. May be empty.
std::string slugify_channel_name(std::string_view name);

void open_new_channel_form(ChannelForm& form);
void open_edit_channel_form(ChannelForm& form, const Channel& channel);
void refresh_channel_id_preview(ChannelForm& form);
// Name and colour must be non-empty once trimmed. A new channel's slug must also be non-empty
// (an empty one would name the data folder itself) and free among `existing` ids and aliases.
bool channel_form_is_valid(const ChannelForm& form, std::span<const Channel> existing);
Channel build_channel_from_form(const ChannelForm& form);
Channel with_description(Channel channel, std::string_view description);
void close_channel_form(ChannelForm& form);

}  // namespace varnolith
