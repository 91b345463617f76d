/*
 * Builds the New Project dialog afresh from a `ProjectModalState` and a text size, and keeps no
 * state of its own. `project_modal_view` stacks `header`, `body` and `footer` in a card, and the
 * body gathers the sections of the form. Data flows one way: a control shows a value from the
 * form, and an edit or press leaves as a `Message`, so nothing here writes to the form. The error
 * lines are worked out again on each build, while the Create button follows `can_create_project`
 * alone.
 */
#include "views/projects/project_modal.hpp"
#include "views/components/dialog_frame.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/message/new_project.hpp"
#include "models/enum_display.hpp"
#include "models/text_helpers.hpp"
#include "storage/storage_error.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Counted in bytes, not characters. It equals `folder_tail_bytes` plus the three bytes of "...",
// 37 + 3 = 40, so a shortened text never takes more bytes than the longest one shown whole; change
// the two together.
constexpr std::size_t whole_folder_bytes = 40;
constexpr std::size_t folder_tail_bytes = 37;
// The views on offer, in pick list order. `default_view_section` also uses this array to turn the
// chosen text back into a view, so a view added here is both listed and understood.
constexpr std::array<ViewMode, 3> default_views{ViewMode::List, ViewMode::Board, ViewMode::Flow};

E section(std::vector<E> parts, float spacing) {
    return ui::column<Message>(std::move(parts)).spacing(spacing);
}

E nothing() { return ui::space(ui::Fixed(0), ui::Fixed(0)); }

ui::Text label(const char* text, TextSize size) {
    return scaled_text(text, 13, size).style(ui::theme::body_text_style);
}

ui::Text hint(const char* text, TextSize size) {
    return scaled_text(text, 11, size).style(ui::theme::faint_text_style);
}

// The callers fill the optional with string literals only; these live as long as the program, so
// the bare pointer can't dangle.
E error_line(std::optional<const char*> error, TextSize size) {
    if (!error) return nothing();
    return scaled_text(*error, 12, size).style(ui::theme::error_text_style);
}

// An empty `press` gives the button no message to send; `footer` relies on this for a form that
// can't be created yet.
E standard_button(const char* text, std::uint16_t base, ui::Padding padding, TextSize size,
                  std::optional<Message> press) {
    return ui::button<Message>(scaled_text(text, base, size))
        .padding(padding)
        .style(ui::theme::toolkit_default_button_style)
        .on_press_maybe(std::move(press));
}

// `Changed` is the message type that carries the new text; the caller names it because no argument
// lets it be deduced. The input handler captures nothing, so it holds no reference to the form.
template <class Changed>
E text_field(const char* placeholder, const std::string& value, TextSize size) {
    return ui::text_input<Message>(placeholder, value)
        .size(text_size_scale(14, size))
        .padding(10)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; });
}

E header(TextSize size) {
    return ui::container<Message>(
               ui::row<Message>(
                   {scaled_text("New Project", 20, size).style(ui::theme::body_text_style),
                    ui::horizontal_space(),
                    standard_button("x", 14, ui::Padding(4, 8), size,
                                    Message{msg::CloseNewProjectDialog{}})})
                   .padding(ui::Padding(16, 20))
                   .align_y(ui::Center))
        .width(ui::Fill)
        .style(ui::theme::transparent_style);
}

// The name is trimmed only for the test, so three blanks count as missing just as an empty name
// does, while the field goes on showing the text as typed.
E name_section(const ProjectModalState& form, TextSize size) {
    std::optional<const char*> error;
    if (trim_unicode(form.name).empty()) error = "Project name is required";
    return section(
        {label("Project Name", size),
         text_field<msg::NewProjectNameChanged>("Enter project name...", form.name, size),
         error_line(error, size)},
        4);
}

E prefix_section(const ProjectModalState& form, TextSize size) {
    std::optional<const char*> error;
    if (!creation_prefix_is_usable(form)) error = "The prefix can't be used in file names";
    return section({label("ID Prefix", size),
                    text_field<msg::NewProjectPrefixChanged>("PQ", form.id_prefix, size),
                    error_line(error, size), hint("Used for issue IDs (e.g., PQ-001)", size)},
                   4);
}

E default_view_section(const ProjectModalState& form, TextSize size) {
    std::vector<std::string> options;
    for (ViewMode view : default_views) options.emplace_back(fmt_view_mode(view));
    auto picker =
        ui::pick_list<Message>(std::move(options),
                               std::optional(std::string(fmt_view_mode(form.default_view))),
                               [](const std::string& chosen) {
                                   // The pick list deals in texts, so the choice is matched back
                                   // by formatting each offered view again. This needs a distinct
                                   // text per view: with equal texts the last match would win. A
                                   // text that matches none gives List.
                                   ViewMode view = ViewMode::List;
                                   for (ViewMode v : default_views)
                                       if (fmt_view_mode(v) == chosen) view = v;
                                   return Message{msg::NewProjectDefaultViewSelected{view}};
                               })
            .text_size(text_size_scale(13, size))
            .padding(ui::Padding(8, 10));
    return section({label("Default View", size), std::move(picker)}, 6);
}

E folder_text(const ProjectModalState& form, TextSize size) {
    if (!form.folder)
        return scaled_text("No folder selected", 13, size).style(ui::theme::faint_text_style);
    return scaled_text(shortened_folder_text(display_path(*form.folder)), 13, size)
        .style(ui::theme::success_text_style);
}

E location_section(const ProjectModalState& form, TextSize size) {
    std::optional<const char*> error;
    // At most one error is shown. A folder that already holds a project is reported first; a
    // missing folder is tested only when that flag is off.
    if (form.folder_has_project)
        error = "This folder already contains a Varnolith project";
    else if (!form.folder)
        error = "Please select a folder";
    E chooser = ui::row<Message>({folder_text(form, size), ui::horizontal_space(),
                                  standard_button("Select Folder...", 13, ui::Padding(8, 12), size,
                                                  Message{msg::ChooseNewProjectFolder{}})})
                    .spacing(12)
                    .align_y(ui::Center);
    return section({label("Project Location", size),
                    hint("Select or create the folder where your project will live.", size),
                    std::move(chooser), error_line(error, size)},
                   4);
}

E git_section(const ProjectModalState& form, TextSize size) {
    // The toggle only sends the new value. The tick is drawn from the form, so it follows once the
    // form has taken the value and the dialog is built again.
    if (!form.folder_is_git_repo) return nothing();
    auto box = ui::checkbox<Message>("Add .varnolith/ to .gitignore", form.add_to_gitignore)
                   .text_size(text_size_scale(13, size))
                   .on_toggle([](bool checked) {
                       return Message{msg::NewProjectGitignoreToggled{checked}};
                   });
    return section(
        {std::move(box), hint("Recommended to keep project data private in version control", size)},
        4);
}

// Shown for any typed name, even blanks: the preview tells where, not whether.
E preview_section(const ProjectModalState& form, TextSize size) {
    if (!form.folder || form.name.empty()) return nothing();
    return section(
        {scaled_text("Preview", 13, size).style(ui::theme::toolkit_text_style),
         scaled_text("A .varnolith/ folder will be created in the selected location.", 12, size)
             .style(ui::theme::muted_text_style)},
        4);
}

// Only this part scrolls. The header and footer are its siblings in `project_modal_view`, so
// Cancel and Create Project stay outside the scrolled area.
E body(const ProjectModalState& form, TextSize size) {
    return ui::scrollable<Message>(
        ui::column<Message>({name_section(form, size), prefix_section(form, size),
                             default_view_section(form, size), location_section(form, size),
                             git_section(form, size), preview_section(form, size)})
            .padding(ui::Padding(16, 20))
            .spacing(16));
}

E footer(const ProjectModalState& form, TextSize size) {
    std::optional<Message> create;
    // The error lines in the body don't gate the button. A new condition for creating a project
    // belongs in `can_create_project`, with an error line in its section if the user is to learn
    // why the button is idle.
    if (can_create_project(form)) create = msg::CreateProject{};
    return ui::container<Message>(
               ui::row<Message>({ui::horizontal_space(),
                                 standard_button("Cancel", 14, ui::Padding(8, 16), size,
                                                 Message{msg::CloseNewProjectDialog{}}),
                                 standard_button("Create Project", 14, ui::Padding(8, 16), size,
                                                 std::move(create))})
                   .padding(ui::Padding(16, 20))
                   .spacing(12))
        .width(ui::Fill)
        .style(ui::theme::modal_footer_style);
}

}  // namespace

std::string shortened_folder_text(std::string_view text) {
    if (text.size() <= whole_folder_bytes) return std::string(text);
    // A text of 41 bytes gives a cut of 4, which leaves 37. UTF-8 continuation bytes look like
    // 10xxxxxx, which the mask tests: a cut on the second byte of a three-byte character moves on
    // by two, and 35 bytes remain. The bound ends the loop if the whole tail is continuation
    // bytes.
    std::size_t cut = text.size() - folder_tail_bytes;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    return "..." + std::string(text.substr(cut));
}

// The layer gets the same close message as "x" and Cancel, so the handler can't tell these ways
// out apart.
ui::Element<Message> project_modal_view(const ProjectModalState& form, TextSize size) {
    return closing_card_layer(
        ui::column<Message>({header(size), body(form, size), footer(form, size)}), 500,
        std::nullopt, msg::CloseNewProjectDialog{});
}

}  // namespace varnolith
