/*
 * Backs the form for adding or editing a channel: it fills the form, previews the ID, checks the
 * input and builds the Channel. editing_id decides the mode throughout; when it is unset, the slug
 * of the name becomes both ID and alias. Call channel_form_is_valid before
 * build_channel_from_form, which checks nothing itself.
 */
#include "storage/channel_form.hpp"

#include <algorithm>

#include "models/text_helpers.hpp"

namespace varnolith {

std::string slugify_channel_name(std::string_view name) {
    std::string lowered = to_lower_unicode(trim_unicode(name));
    std::replace(lowered.begin(), lowered.end(), ' ', '-');
    const std::string kept = keep_alphanumeric(lowered);
    std::string slug;
    std::size_t start = 0;
    // Joins the non-empty runs between dashes: "-bug--reports-" becomes "bug-reports". A name with
    // no usable characters gives an empty slug.
    while (start <= kept.size()) {
        std::size_t end = kept.find('-', start);
        if (end == std::string::npos) end = kept.size();
        if (end > start) {
            if (!slug.empty()) slug += '-';
            slug.append(kept, start, end - start);
        }
        start = end + 1;
    }
    return slug;
}

void open_new_channel_form(ChannelForm& form) {
    // A full reset also clears editing_id, which would otherwise turn the new channel into an
    // edit.
    form = ChannelForm{};
    form.colour = "#61AFEF";
    form.open = true;
}

void open_edit_channel_form(ChannelForm& form, const Channel& channel) {
    form = ChannelForm{
        .name = channel.name,
        .description = channel.description.value_or(""),
        .colour = channel.colour,
        .id_preview = channel.alias,
        .editing_id = channel.id,
        .alias = channel.alias,
        .open = true,
    };
}

void refresh_channel_id_preview(ChannelForm& form) {
    // An edited channel keeps its alias as the preview, whatever its name becomes.
    if (!form.editing_id) form.id_preview = slugify_channel_name(form.name);
}

bool channel_form_is_valid(const ChannelForm& form, std::span<const Channel> existing) {
    if (trim_unicode(form.name).empty() || trim_unicode(form.colour).empty()) return false;
    // The ID and alias do not change on an edit, so the slug needs no check.
    if (form.editing_id) return true;
    const std::string slug = slugify_channel_name(form.name);
    if (slug.empty()) return false;
    return std::none_of(existing.begin(), existing.end(),
                        [&](const Channel& c) { return c.id == slug || c.alias == slug; });
}

Channel build_channel_from_form(const ChannelForm& form) {
    const std::string slug = slugify_channel_name(form.name);
    Channel channel{
        .id = form.editing_id.value_or(slug),
        .name = std::string(trim_unicode(form.name)),
        .alias = form.alias.value_or(slug),
        .colour = std::string(trim_unicode(form.colour)),
        .description = std::nullopt,
        .order = 0,
    };
    const std::string_view description = trim_unicode(form.description);
    // A blank description stays unset instead of becoming an empty string.
    if (!description.empty()) return with_description(std::move(channel), description);
    return channel;
}

Channel with_description(Channel channel, std::string_view description) {
    channel.description = std::string(description);
    return channel;
}

void close_channel_form(ChannelForm& form) { form = ChannelForm{}; }

}  // namespace varnolith
