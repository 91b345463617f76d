/*
 * Chooses which face of the capture layer to show and builds it from the session. The countdown
 * and the picker are built here, while the annotator joins the palette, the preview, the toolbar
 * and an optional text entry row. Nothing here changes the session: buttons and the text field
 * send messages, and the next build shows the outcome.
 */
#include "views/capture/capture_view.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "app/message/capture.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/capture/annotation_palette.hpp"
#include "views/capture/annotation_toolbar.hpp"
#include "views/capture/capture_preview.hpp"
#include "views/components/scaled_text.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Windows past this number are not listed, so they cannot be picked here.
constexpr std::size_t windows_offered = 20;
constexpr std::size_t longest_window_label = 60;

E secondary_button(const char* label, std::uint16_t base, Message message, TextSize size) {
    return ui::button<Message>(scaled_text(label, base, size))
        .padding(ui::Padding(6, 12))
        .style(ui::theme::rounded_muted_outline_button_style)
        .on_press(std::move(message));
}

E page(E content) {
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

E countdown_face(std::uint32_t seconds_left, TextSize size) {
    // Indexed by the text size setting, whose values must therefore run from 0 to 3. The number
    // takes its size straight from this table and so uses plain text, not scaled text, which takes
    // a base size and the setting.
    const std::uint16_t number_sizes[] = {60, 72, 84, 93};
    return page(
        ui::container<Message>(
            ui::column<Message>(
                {scaled_text("Capturing in...", 14, size).style(ui::theme::muted_text_style),
                 ui::space(ui::Shrink, ui::Fixed(8)),
                 ui::text(std::to_string(seconds_left))
                     .size(number_sizes[std::size_t(size)])
                     .style(ui::theme::accent_text_style),
                 ui::space(ui::Shrink, ui::Fixed(16)),
                 secondary_button("Cancel", 14, msg::CloseCapture{}, size)})
                .align_x(ui::Center))
            .width(ui::Fill)
            .height(ui::Fill)
            .center_x()
            .center_y());
}

E target_row(std::string label, CaptureTarget target, TextSize size) {
    return ui::button<Message>(scaled_text(std::move(label), 12, size))
        .width(ui::Fill)
        .padding(ui::Padding(8, 12))
        .style(ui::theme::strong_secondary_button_style)
        .on_press(msg::SelectCaptureTarget{target});
}

// A primary monitor named Left of 1920 by 1080 reads "Left (Primary) - 1920x1080".
std::string monitor_label(const CaptureMonitor& m) {
    return m.name + (m.primary ? " (Primary)" : "") + " - " + std::to_string(m.width) + "x" +
           std::to_string(m.height);
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. An "é" is two
// bytes, but only its first is counted, so the result is 1. Counting bytes would shorten titles in
// many scripts far too early.
std::size_t char_count(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Cut to its first 57 characters and "..." when longer than 60.
std::string window_label(const CaptureWindow& w) {
    std::string label = w.app_name + " - " + w.title;
    // The three dots count towards the limit: a label of 70 characters becomes 57 + 3 = 60, while
    // one of exactly 60 stays whole.
    if (char_count(label) > longest_window_label)
        label = first_chars(label, longest_window_label - 3) + "...";
    return label;
}

// Lists the monitors first, then the windows, in the session's order. Each row's message carries a
// complete target with its kind and both identifiers, so a press does not rely on the row's
// position. A heading stays even when its list is empty.
E picker_face(const CaptureSession& session, TextSize size) {
    auto sources = ui::column<Message>().spacing(8);
    sources.push(scaled_text("Monitors", 14, size).style(ui::theme::body_text_style));
    for (const CaptureMonitor& m : session.monitors)
        sources.push(
            target_row(monitor_label(m), {CaptureTarget::Kind::Monitor, m.id, m.system_id}, size));
    sources.push(scaled_text("Windows", 14, size).style(ui::theme::body_text_style));
    for (std::size_t i = 0; i < session.windows.size() && i < windows_offered; ++i) {
        const CaptureWindow& w = session.windows[i];
        sources.push(
            target_row(window_label(w), {CaptureTarget::Kind::Window, w.id, w.system_id}, size));
    }
    auto header =
        ui::row<Message>(
            {scaled_text("Select Capture Target", 20, size).style(ui::theme::body_text_style),
             ui::horizontal_space(), secondary_button("Cancel", 12, msg::CloseCapture{}, size)})
            .align_y(ui::Center);
    // Only the sources sit in the scrollable, so the title and Cancel stay in view however long
    // the list is.
    return page(
        ui::container<Message>(
            ui::column<Message>(
                {std::move(header), ui::scrollable<Message>(std::move(sources)).height(ui::Fill)})
                .spacing(16)
                .width(ui::Fixed(500))
                .padding(24))
            .width(ui::Fill)
            .height(ui::Fill)
            .center_x());
}

// The field shows the session's text and sends its whole new content on each edit, so the handler
// has to store that text for the typing to show. Enter and Add send the same message.
E text_entry_row(const CaptureSession& session, TextSize size) {
    // The field takes a plain font size, so the text size factor is applied by hand here.
    auto input = ui::text_input<Message>("Enter text...", session.text_input)
                     .size(12.0f * text_size_factor(size))
                     .on_input([](std::string text) {
                         return Message{msg::AnnotationTextChanged{std::move(text)}};
                     })
                     .on_submit(msg::AddTextAnnotation{});
    auto add = ui::button<Message>(scaled_text("Add", 12, size))
                   .padding(ui::Padding(6, 12))
                   .style(ui::theme::primary_button_style)
                   .on_press(msg::AddTextAnnotation{});
    return ui::container<Message>(
               ui::row<Message>({std::move(input), std::move(add),
                                 secondary_button("Cancel", 12, msg::CancelTextAnnotation{}, size)})
                   .spacing(8)
                   .align_y(ui::Center))
        .width(ui::Fixed(400))
        .padding(8)
        .style(ui::theme::modal_backdrop_style);
}

E annotator_face(const CaptureSession& session, TextSize size) {
    auto picture = ui::column<Message>({capture_preview(session)}).width(ui::Fill).height(ui::Fill);
    // The row goes under the preview, which fills the height, so opening it takes space from the
    // preview instead of covering the picture.
    if (session.text_entry_open) picture.push(text_entry_row(session, size));
    return page(ui::column<Message>(
        {ui::row<Message>({annotation_tool_palette(session), std::move(picture)}).height(ui::Fill),
         annotation_toolbar(session, size)}));
}

}  // namespace

// The order of the tests matters: a running countdown with a chosen target wins even if the
// picking flag is still set. When neither test holds, the annotator shows, also before there is an
// image; its preview then says that the capture is under way.
ui::Element<Message> capture_view(const CaptureSession& session, TextSize size,
                                  std::optional<std::uint32_t> countdown_left) {
    if (session.target && countdown_left) return countdown_face(*countdown_left, size);
    if (session.picking) return picker_face(session, size);
    return annotator_face(session, size);
}

}  // namespace varnolith
