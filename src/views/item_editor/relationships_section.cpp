/*
 * Draws the dependencies and external links of an item and sends each addition or removal as a
 * message, leaving the item and App unchanged. relationships_section chooses the blocks by the
 * item's type: dependencies come first where the type has them, and the links follow in each case.
 * Both dependency lists run through dependency_group, which takes its data and its messages from a
 * DependencyList. Dependencies are removed by id, but links by their position in the item's list.
 * The form for a new link keeps its drafts in App.
 */
#include "views/item_editor/relationships_section.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/item_editor.hpp"
#include "app/message/window.hpp"
#include "models/enum_display.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/collapsible_section.hpp"
#include "views/components/item_option_texts.hpp"
#include "views/item_editor/editor_parts.hpp"

namespace varnolith {
namespace {

using item_editor_parts::E;
using item_editor_parts::field_pick_list;
using item_editor_parts::field_title;

constexpr std::size_t link_text_bytes = 30;
const ui::Padding pick_padding(4, 8);

// Gives a LinkType a to_string that argument-dependent lookup can find, so code that holds only
// the option can label it.
struct LinkTypeOption {
    LinkType value = LinkType::Other;
    friend std::string to_string(const LinkTypeOption& o) {
        return std::string(link_type_label(o.value));
    }
};

// One list of dependencies: which message adds to it and which takes an entry off.
struct DependencyList {
    const char* title;
    // Refers to the item's own list, so a DependencyList must not outlive the item.
    const std::vector<std::string>& ids;
    // A plain function pointer accepts only lambdas without captures, so both ids arrive as
    // arguments: first the item being edited, then the other one.
    Message (*add)(const std::string& item_id, const std::string& other_id);
    Message (*remove)(const std::string& item_id, const std::string& other_id);
};

E faint(std::string text, TextSize size) {
    return scaled_text(std::move(text), 13, size).style(ui::theme::faint_text_style);
}

// Takes a finished message, which lets dependencies and links share the same mark.
E remove_mark(Message press, TextSize size) {
    return ui::button<Message>(scaled_text("\u00D7", 13, size).style(ui::theme::error_text_style))
        .padding(ui::Padding(0, 4))
        .style(ui::theme::bare_button_style)
        .on_press(std::move(press));
}

// Shows the entries of one list and, below them, a picker of what can still be added. Both lists
// get the same `candidates` and filter them here, so an item already under "Blocks" is still on
// offer under "Blocked By".
E dependency_group(const DependencyList& list, const std::string& item_id,
                   const std::vector<RelatedItemOption>& candidates, const App& app) {
    const TextSize size = app.text_size;
    E entries = faint("None", size);
    if (!list.ids.empty()) {
        std::vector<E> row;
        for (const std::string& other : list.ids)
            row.push_back(
                ui::row<Message>(
                    {scaled_text(item_reference_text(other, app.issues, app.bugs), 13, size)
                         .style(ui::theme::body_text_style),
                     remove_mark(list.remove(item_id, other), size)})
                    .spacing(4));
        entries = ui::row<Message>(std::move(row)).spacing(8).wrap();
    }
    // The empty option comes first and is also the selected one below, so the picker works as a
    // menu for adding and never shows an earlier pick.
    std::vector<RelatedItemOption> options{RelatedItemOption{}};
    // Each candidate must have an id, because `*c.id` is read for the comparison with the entries
    // already listed.
    for (const RelatedItemOption& c : candidates)
        if (std::find(list.ids.begin(), list.ids.end(), *c.id) == list.ids.end())
            options.push_back(c);
    E picker = ui::text("");
    // A size of 1 means that only the empty option is left, and an empty text takes the picker's
    // place. With three candidates of which two are listed, the size is 1 + 1 = 2 and the picker
    // shows; once all three are listed it goes away.
    if (options.size() > 1)
        picker = field_pick_list(
            std::move(options), std::optional<RelatedItemOption>(RelatedItemOption{}),
            [item_id, add = list.add](const RelatedItemOption& o) -> Message {
                // The handler has to return some message, so picking the empty option gives one
                // that adds nothing.
                if (!o.id) return msg::Noop{};
                // `add` was copied out of `list`, which sits in a local array of dependency_block
                // and is gone by the time a pick is made.
                return add(item_id, *o.id);
            },
            13, pick_padding, size);
    return ui::column<Message>(
               {field_title(list.title, size), std::move(entries), std::move(picker)})
        .spacing(4);
}

template <class Relationships>
E dependency_block(const Relationships& r, const std::string& item_id, const App& app) {
    const auto candidates = relationship_candidates(app.issues, app.bugs, item_id);
    // The groups are drawn by index below, so the order here is the order on screen. Each row must
    // pair its list with the messages for that same list.
    const DependencyList lists[] = {
        {"Blocks", r.blocks,
         [](const std::string& i, const std::string& o) -> Message {
             return msg::AddBlocksDependency{i, o};
         },
         [](const std::string& i, const std::string& o) -> Message {
             return msg::RemoveBlocksDependency{i, o};
         }},
        {"Blocked By", r.blocked_by,
         [](const std::string& i, const std::string& o) -> Message {
             return msg::AddBlockedByDependency{i, o};
         },
         [](const std::string& i, const std::string& o) -> Message {
             return msg::RemoveBlockedByDependency{i, o};
         }},
    };
    return ui::column<Message>({dependency_group(lists[0], item_id, candidates, app),
                                dependency_group(lists[1], item_id, candidates, app)})
        .spacing(12);
}

std::string link_text(const ExternalLink& link) {
    // What counts is whether a title is set, not whether it has text. A set title is shown in
    // full; only the URL is shortened.
    if (link.title) return *link.title;
    return cut_with_ellipsis(link.url, link_text_bytes);
}

E link_rows(const std::vector<ExternalLink>& links, const std::string& item_id, TextSize size) {
    if (links.empty()) return faint("No links", size);
    std::vector<E> rows;
    // The remove message carries the index, so the rows must follow the item's list without
    // sorting or filtering. The mark of the third link sends 2, which is right only for the list
    // as it stood when the view was built.
    for (std::size_t at = 0; at < links.size(); ++at) {
        const ExternalLink& link = links[at];
        rows.push_back(
            ui::row<Message>(
                {scaled_text("[" + std::string(link_type_short_label(link.link_type)) + "]", 13,
                             size)
                     .style(ui::theme::accent_text_style),
                 scaled_text(link_text(link), 13, size).style(ui::theme::body_text_style),
                 remove_mark(msg::RemoveExternalLink{item_id, at}, size)})
                .spacing(6));
    }
    return ui::column<Message>(std::move(rows)).spacing(6);
}

template <class Changed>
E link_input(const char* placeholder, const std::string& value, TextSize size) {
    // The message type is the template argument, so the URL and title fields share this code and
    // still report their edits separately.
    return ui::text_input<Message>(placeholder, value)
        .size(text_size_scale(13, size))
        .padding(ui::Padding(6, 8))
        .style(ui::theme::editor_field_style)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; });
}

E add_link_form(const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    const std::vector<LinkTypeOption> types = {
        {LinkType::Other}, {LinkType::PullRequest}, {LinkType::Design}, {LinkType::Documentation}};
    std::optional<Message> add;
    // Add gets a message only when the URL holds more than whitespace; a URL of two spaces trims
    // to nothing and leaves `add` unset. The trimmed text serves this test alone. The message
    // carries just the item's id, so its handler must take the URL, title and type from the drafts
    // in App.
    if (!trim_unicode(app.editor_link_url).empty()) add = msg::AddExternalLink{item_id};
    auto add_button =
        ui::button<Message>(scaled_text("Add", 13, size).style(ui::theme::white_text_style))
            .padding(ui::Padding(6, 12))
            .style(ui::theme::small_primary_button_style)
            .on_press_maybe(std::move(add));
    return ui::column<Message>(
               {ui::row<Message>(
                    {field_pick_list(
                         types, LinkTypeOption{app.editor_link_type},
                         [](const LinkTypeOption& o) { return msg::LinkTypeSelected{o.value}; }, 13,
                         pick_padding, size),
                     link_input<msg::LinkUrlChanged>("URL...", app.editor_link_url, size)})
                    .spacing(6),
                ui::row<Message>({link_input<msg::LinkTitleChanged>("Title (optional)...",
                                                                    app.editor_link_title, size),
                                  std::move(add_button)})
                    .spacing(6)})
        .spacing(6);
}

// The form follows even when there are no links, so that the first one can be added.
E external_links_block(const App& app, const WorkItem& item, const std::string& item_id) {
    return ui::column<Message>(
               {field_title("External Links", app.text_size),
                link_rows(item_editor_parts::item_external_links(item), item_id, app.text_size),
                add_link_form(app, item_id)})
        .spacing(8);
}

}  // namespace

ui::Element<Message> relationships_section(const App& app, const WorkItem& item) {
    const std::string& id = work_item_id(item);
    auto body = ui::column<Message>();
    std::visit(
        [&](const auto& i) {
            // Only `blocked_by` is tested, but dependency_block reads `blocks` too, so a type
            // needs both lists or neither.
            if constexpr (requires { i.relationships.blocked_by; }) {
                body.push(dependency_block(i.relationships, id, app));
                body.push(ui::space(ui::Shrink, ui::Fixed(12)));
            }
        },
        item);
    body.push(external_links_block(app, item, id));
    // App records whether the section is open and the call takes the opposite, hence the negation.
    return collapsible_section("Relationships", !app.editor_relationships_open,
                               msg::ToggleRelationshipsSection{}, std::move(body), app.text_size);
}

}  // namespace varnolith
