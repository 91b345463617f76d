/*
 * Draws the pane for the open note. From the state in App it picks a hint when no note is open, a
 * loading line, a read error, the editor or the preview. Editor and preview share the header row
 * and its buttons, and the same toggle message switches between them. The preview turns parsed
 * markdown blocks into elements, using stored blocks when they belong to the current text. Edits,
 * saving and deleting leave as messages; nothing is changed here.
 */
#include "views/notes/note_pane_view.hpp"

#include <utility>

#include "app/message/notes.hpp"
#include "app/state/note_state.hpp"
#include "app/state/widget_ids.hpp"
#include "markdown/note_blocks.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The body size before scaling. It goes through the text size setting at each use, so it must not
// be passed on as a final size.
constexpr std::uint16_t body_base = 14;

E vertical_gap(float height) { return ui::space(ui::Shrink, ui::Fixed(height)); }

// Fills the space in both directions first; without that there would be no spare room to centre
// in.
E centred(E content) {
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y();
}

E titled(std::string title, TextSize size) {
    return scaled_text(std::move(title), 20, size).style(ui::theme::body_text_style);
}

// An empty press leaves the button without a message, as for Save with nothing to save.
E pane_button(const char* label, TextSize size, ui::ButtonStyleFn style,
              std::optional<Message> press) {
    return ui::button<Message>(scaled_text(label, 12, size))
        .padding(ui::Padding(8, 16))
        .style(std::move(style))
        .on_press_maybe(std::move(press));
}

// The full width gives a horizontal_space among the items room to push the later ones to the right
// edge.
E header(std::vector<E> items) {
    return ui::row<Message>(std::move(items))
        .spacing(8)
        .padding(ui::Padding(16, 24))
        .align_y(ui::Center)
        .width(ui::Fill);
}

E edit_layout(const App& app, const std::filesystem::path& path) {
    const TextSize size = app.text_size;
    // One flag drives the title's suffix, the look of Save and whether Save can be pressed.
    const bool unsaved = note_has_unsaved_changes(app);
    std::string title = note_title(path);
    if (unsaved) title += " (unsaved)";
    std::optional<Message> save;
    // While a save is running the button has no message, so a second SaveNote cannot be sent from
    // here.
    if (unsaved && !app.note_saving) save = msg::SaveNote{};
    E remove =
        ui::button<Message>(
            ui::svg(icons::trash()).width(14).height(14).style(ui::theme::unsaved_icon_style))
            .padding(8)
            .style(ui::theme::trash_button_style)
            .on_press(msg::DeleteNoteRequested{path});
    // The editor displays note_editor from the state, and each action on it is passed on as a
    // message rather than applied here.
    E editor = ui::text_editor<Message>(app.note_editor)
                   .placeholder("Write your markdown here...")
                   .size(text_size_scale(body_base, size))
                   .padding(16)
                   .height(ui::Fill)
                   .style(ui::theme::note_editor_style)
                   .id(std::string(ids::note_editor))
                   .on_action([](ui::EditorAction action) {
                       return Message{msg::NoteEditorEdited{std::move(action)}};
                   });
    // The look of Save follows the unsaved flag alone; during a save its label and the absent
    // message make the difference. Cancel sends the same toggle as Edit in the preview, so the
    // message itself does not say which way the mode goes.
    return ui::column<Message>(
        {header({titled(std::move(title), size), ui::horizontal_space(),
                 pane_button(app.note_saving ? "Saving..." : "Save", size,
                             ui::theme::toggle_primary_button_style(unsaved), std::move(save)),
                 pane_button("Cancel", size, ui::theme::rounded_outline_button_style,
                             Message{msg::ToggleNoteEditMode{}}),
                 std::move(remove)}),
         ui::container<Message>(std::move(editor))
             .padding(ui::Padding(12, 24))
             .width(ui::Fill)
             .height(ui::Fill)});
}

E padded(E content, ui::Padding padding) {
    return ui::container<Message>(std::move(content)).padding(padding).width(ui::Fill);
}

// Levels from 3 on share 16, which still stands above the body's 14. Any other value, 0 included,
// also gets 16.
std::uint16_t heading_base(unsigned level) {
    if (level == 1) return 24;
    if (level == 2) return 20;
    return 16;
}

// Appends one element per block, and a second one, a gap, after quotes, code and rules. The other
// kinds get their spacing from padding, except plain text, which has none.
void add_block(std::vector<E>& out, const NoteBlock& block, TextSize size) {
    auto body = [size](const std::string& text) { return scaled_text(text, body_base, size); };
    switch (block.kind) {
        case NoteBlockKind::Text:
            // Plain text gets neither padding nor a style, unlike a paragraph.
            out.push_back(body(block.text));
            break;
        case NoteBlockKind::Paragraph:
            out.push_back(
                padded(body(block.text).style(ui::theme::body_text_style), ui::Padding(6, 0)));
            break;
        case NoteBlockKind::Heading:
            out.push_back(padded(scaled_text(block.text, heading_base(block.level), size)
                                     .style(ui::theme::body_text_style),
                                 ui::Padding(12, 0)));
            break;
        case NoteBlockKind::Quote:
            out.push_back(
                padded(body(block.text).style(ui::theme::muted_text_style), ui::Padding(12, 16)));
            out.push_back(vertical_gap(12));
            break;
        case NoteBlockKind::Code:
            // Code is set at 12 rather than the body's 14, in a monospace font on its own panel.
            out.push_back(ui::container<Message>(
                              scaled_text(block.text, 12, size).font(ui::Font::monospace()))
                              .padding(16)
                              .width(ui::Fill)
                              .style(ui::theme::muted_panel_style));
            out.push_back(vertical_gap(12));
            break;
        case NoteBlockKind::Bullets:
            out.push_back(padded(ui::column<Message>(bullet_rows(block.items, size)).spacing(4),
                                 ui::Padding(6, 0)));
            break;
        case NoteBlockKind::Rule:
            // The line is an empty space one unit high; the container's style is what makes it
            // visible.
            out.push_back(ui::container<Message>(ui::space(ui::Fill, ui::Fixed(1)))
                              .width(ui::Fill)
                              .height(ui::Fixed(1))
                              .style(ui::theme::divider_style));
            out.push_back(vertical_gap(12));
            break;
    }
}

E preview(const App& app) {
    const TextSize size = app.text_size;
    // Only a missing text counts as no content. A text that is present but empty goes on and
    // simply yields whatever blocks it has.
    if (!app.note_text)
        return scaled_text("No content", body_base, size).style(ui::theme::faint_text_style);
    // Built by the update once per version of the text; a state made without it builds here.
    std::vector<NoteBlock> built;
    // Points at the local vector unless the stored blocks fit, so those can be read without
    // copying them.
    const std::vector<NoteBlock>* blocks = &built;
    // The generations must match, or an outdated preview would be drawn: blocks of generation 3
    // are passed over once the text is at 4, and the text is parsed here instead.
    if (app.note_preview && app.note_preview->generation == app.note_text_generation)
        blocks = &app.note_preview->blocks;
    else
        built = build_note_blocks(*app.note_text);
    std::vector<E> elements;
    for (const NoteBlock& block : *blocks) add_block(elements, block, size);
    return ui::scrollable<Message>(padded(ui::column<Message>(std::move(elements)).width(ui::Fill),
                                          ui::Padding(12, 24)))
        .width(ui::Fill)
        .height(ui::Fill);
}

E view_layout(const App& app, const std::filesystem::path& path) {
    const TextSize size = app.text_size;
    return ui::column<Message>({header({titled(note_title(path), size), ui::horizontal_space(),
                                        pane_button("Edit", size, ui::theme::primary_button_style,
                                                    Message{msg::ToggleNoteEditMode{}})}),
                                preview(app)});
}

}  // namespace

std::string note_title(const std::filesystem::path& path) {
    const std::string name = entry_name_or(path, "");
    // An empty name can have two causes. A path ending in ".." shows those dots, and anything else
    // without a usable name becomes "Untitled".
    if (name.empty() && path.filename() != "..") return "Untitled";
    if (name.empty()) return "..";
    const std::size_t dot = name.rfind('.');
    // "README" has no dot and ".notes" has one only at the start. Cutting the latter there would
    // leave an empty title.
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

std::vector<ui::Element<Message>> bullet_rows(const std::vector<std::string>& items,
                                              TextSize size) {
    // Marker and text are separate elements of a row, so a long item wraps beside its marker and
    // not beneath it.
    std::vector<E> rows;
    rows.reserve(items.size());
    for (const std::string& item : items)
        rows.push_back(ui::row<Message>(
            {scaled_text("  \xE2\x80\xA2  ", body_base, size).style(ui::theme::body_text_style),
             scaled_text(item, body_base, size).style(ui::theme::body_text_style)}));
    return rows;
}

ui::Element<Message> note_pane_view(const App& app) {
    const TextSize size = app.text_size;
    // Must come first: the layouts at the end dereference this path.
    if (!app.open_note_path)
        return centred(
            ui::column<Message>(
                {scaled_text("Select a note", 20, size).style(ui::theme::faint_text_style),
                 scaled_text("Choose a note from the sidebar to view or edit it.", body_base, size)
                     .style(ui::theme::faint_text_style)})
                .spacing(8)
                .align_x(ui::Center));
    // Checked before the error, so that an error still held in the state does not show while a
    // note is loading.
    if (app.note_loading)
        return centred(
            scaled_text("Loading note...", body_base, size).style(ui::theme::faint_text_style));
    if (app.note_read_error)
        return centred(
            ui::column<Message>(
                {scaled_text("Error loading note", 20, size).style(ui::theme::danger_text_style),
                 vertical_gap(8),
                 scaled_text(*app.note_read_error, body_base, size)
                     .style(ui::theme::muted_text_style)})
                .align_x(ui::Center));
    // Only the layout of the current mode is built, so the markdown is not parsed while editing.
    E layout = app.note_edit_mode ? edit_layout(app, *app.open_note_path)
                                  : view_layout(app, *app.open_note_path);
    return ui::container<Message>(std::move(layout))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
