/*
 * Draws the knowledge view as two panes: a sidebar of fixed width listing the packs, and a detail
 * pane for the selected one. Both read the same pack list and selected id from App, and nothing is
 * stored here. A press on a row, a pack button or a file button sends a message carrying ids, not
 * positions or pointers, so it doesn't depend on the order of the lists. The detail pane looks the
 * selected id up again on each draw, and shows a note when there is no selection or no match.
 */
#include "views/knowledge/knowledge_view.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/message/knowledge.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/byte_size.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Shared by the sidebar list and the detail pane, so both scrollbars keep the same width.
constexpr ui::Scrollbar thin_bar{.width = 10, .scroller_width = 10};

// Only a count of one takes the singular: 0 gives "0 files", 1 gives "1 file", 2 gives "2 files".
std::string file_count_text(std::size_t count) {
    return count == 1 ? std::string("1 file") : std::to_string(count) + " files";
}

// The whole row is one button. Its selected look comes from the caller, which compares ids; the
// row itself doesn't read App.
E pack_row(const KnowledgeManifest& manifest, bool selected, TextSize size) {
    E texts = ui::column<Message>(
                  {scaled_text(manifest.pack.name, 14, size).style(ui::theme::body_text_style),
                   scaled_text(file_count_text(manifest.files.size()), 12, size)
                       .style(ui::theme::faint_text_style)})
                  .spacing(2);
    return ui::button<Message>(std::move(texts))
        .width(ui::Fill)
        .padding(ui::Padding(8, 12))
        .style(ui::theme::list_row_style(selected))
        .on_press(msg::SelectKnowledgePack{manifest.pack.id});
}

E sidebar(const App& app) {
    const TextSize size = app.text_size;
    // Sent without an id, unlike the Edit button in pack_detail, which opens the same modal with
    // the pack's id.
    E add = ui::button<Message>(scaled_text("+", 14, size))
                .padding(ui::Padding(4, 8))
                .style(ui::theme::list_row_style(false))
                .on_press(msg::OpenKnowledgePackModal{});
    E head = ui::row<Message>(
                 {scaled_text("Knowledge Packs", 16, size).style(ui::theme::body_text_style),
                  ui::horizontal_space(), std::move(add)})
                 .align_y(ui::Center)
                 .padding(12);
    // The stated return type lets the empty note and the scrolling list, which are built from
    // different widgets, both become one element type.
    E body = [&]() -> E {
        if (app.knowledge_packs.empty())
            return ui::container<Message>(
                       scaled_text("No knowledge packs.\nClick + to create one.", 12, size)
                           .style(ui::theme::faint_text_style))
                .width(ui::Fill)
                .center_x()
                .padding(16);
        std::vector<E> rows;
        // An unset selection equals no id, so no row is then marked. A selection whose pack is
        // gone also marks none.
        for (const KnowledgeManifest& manifest : app.knowledge_packs)
            rows.push_back(
                pack_row(manifest, app.selected_knowledge_pack == manifest.pack.id, size));
        // Only the rows scroll; the heading with its + button lies outside this element and stays
        // in view.
        return ui::scrollable<Message>(
                   ui::column<Message>(std::move(rows)).spacing(2).padding(ui::Padding(0, 8)))
            .vertical_scrollbar(thin_bar)
            .height(ui::Fill);
    }();
    return ui::container<Message>(ui::column<Message>({std::move(head), std::move(body)}))
        .width(ui::Fixed(240))
        .height(ui::Fill)
        .style(ui::theme::sidebar_style);
}

E centred_note(const char* text, TextSize size) {
    return ui::container<Message>(scaled_text(text, 14, size).style(ui::theme::faint_text_style))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y();
}

// Unlike the buttons of the dialogs, this one takes a message that can't be absent, so it can be
// pressed whenever it is drawn.
E small_button(const char* label, ui::ButtonStyleFn style, Message press, TextSize size,
               ui::Padding padding) {
    return ui::button<Message>(scaled_text(label, 12, size))
        .padding(padding)
        .style(std::move(style))
        .on_press(std::move(press));
}

// Both messages carry the pack's id beside the file's id, so the receiver needs no selection to
// find the file.
E file_row(const std::string& pack_id, const KnowledgeFile& file, TextSize size) {
    const ui::Padding padding(4, 8);
    // The space after the name takes the free width, which lines up the size and the buttons at
    // the right edge.
    E row = ui::row<Message>(
                {scaled_text(file.name, 14, size).style(ui::theme::body_text_style),
                 ui::horizontal_space(),
                 scaled_text(byte_size_text(file.size_bytes), 12, size)
                     .style(ui::theme::faint_text_style),
                 small_button("View", ui::theme::list_row_style(false),
                              msg::ViewKnowledgeFile{pack_id, file.id}, size, padding),
                 small_button("Delete", ui::theme::delete_text_button_style,
                              msg::DeleteKnowledgeFileRequested{pack_id, file.id}, size, padding)})
                .spacing(8)
                .align_y(ui::Center);
    return ui::container<Message>(std::move(row))
        .width(ui::Fill)
        .padding(ui::Padding(8, 12))
        .style(ui::theme::surface_rounded_style);
}

// Collects the sections from top to bottom in one vector, because the description and the tags may
// be missing. A section left out adds no element, so no blank row stands in its place.
E pack_detail(const KnowledgeManifest& manifest, TextSize size) {
    const KnowledgePack& pack = manifest.pack;
    const ui::Padding button_padding(6, 12);
    std::vector<E> parts;
    parts.push_back(
        ui::row<Message>(
            {scaled_text(pack.name, 20, size).style(ui::theme::body_text_style),
             ui::horizontal_space(),
             small_button("Edit", ui::theme::outline_button_style,
                          msg::OpenKnowledgePackModal{pack.id}, size, button_padding),
             small_button("Delete", ui::theme::delete_outline_button_style,
                          msg::DeleteKnowledgePackRequested{pack.id}, size, button_padding)})
            .spacing(8)
            .align_y(ui::Center)
            .padding(ui::Padding(16, 20)));
    // Tests that a description is present, not that it has text: an empty string still adds its
    // element.
    if (pack.description)
        parts.push_back(
            ui::container<Message>(
                scaled_text(*pack.description, 14, size).style(ui::theme::muted_text_style))
                .padding(ui::Padding(0, 20)));
    // Without this check an untagged pack would still get the padding around an empty row.
    if (!pack.tags.empty()) {
        std::vector<E> chips;
        for (const std::string& tag : pack.tags)
            chips.push_back(
                ui::container<Message>(scaled_text(tag, 12, size).style(ui::theme::body_text_style))
                    .padding(ui::Padding(4, 8))
                    .style(ui::theme::muted_rounded_style));
        parts.push_back(ui::container<Message>(ui::row<Message>(std::move(chips)).spacing(4))
                            .padding(ui::Padding(8, 20)));
    }
    // The heading and Add File are drawn before the list is tested for files, so an empty pack
    // offers the button its note refers to.
    parts.push_back(
        ui::row<Message>({scaled_text("Files", 16, size).style(ui::theme::body_text_style),
                          ui::horizontal_space(),
                          small_button("Add File", ui::theme::dialog_primary_button_style,
                                       msg::OpenKnowledgeUpload{pack.id}, size, button_padding)})
            .align_y(ui::Center)
            .padding(ui::Padding(16, 20)));
    if (manifest.files.empty()) {
        parts.push_back(
            ui::container<Message>(
                scaled_text("No files in this pack yet.\nClick 'Add File' to add content.", 12,
                            size)
                    .style(ui::theme::faint_text_style))
                .padding(ui::Padding(16, 20)));
    } else {
        std::vector<E> rows;
        // File rows get the pack's id from here, since a file is drawn without its manifest.
        for (const KnowledgeFile& file : manifest.files)
            rows.push_back(file_row(pack.id, file, size));
        parts.push_back(
            ui::column<Message>(std::move(rows)).spacing(4).padding(ui::Padding(0, 20)));
    }
    // The pack's heading and buttons scroll away with the files, unlike the sidebar's heading.
    return ui::scrollable<Message>(ui::column<Message>(std::move(parts)).width(ui::Fill))
        .vertical_scrollbar(thin_bar)
        .height(ui::Fill);
}

E detail_pane(const App& app) {
    const TextSize size = app.text_size;
    // Three outcomes: no selection, a pack found by id, or an id that matches no pack in the list.
    // The last can't be dropped, since nothing here ties the stored id to the current list.
    E content = [&]() -> E {
        if (!app.selected_knowledge_pack)
            return centred_note("Select a knowledge pack to view its contents.", size);
        // The first pack with the id wins, and returning from inside the loop ends the search.
        for (const KnowledgeManifest& manifest : app.knowledge_packs)
            if (manifest.pack.id == *app.selected_knowledge_pack)
                return pack_detail(manifest, size);
        return centred_note("Knowledge pack not found.", size);
    }();
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace

ui::Element<Message> knowledge_view(const App& app) {
    // The sidebar has a fixed width of 240 and the detail pane fills, so a wider window gives all
    // its extra width to the details.
    return ui::row<Message>({sidebar(app), detail_pane(app)}).width(ui::Fill).height(ui::Fill);
}

}  // namespace varnolith
