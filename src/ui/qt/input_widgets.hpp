#pragma once

// Text inputs and multi-line editors: Qt's own line and text editors (cursor, selection, input
// methods) inside a box we paint. The text shown is the state's: it is set only when it differs
// from what the widget shows, so typing never loses the cursor.

#include <QLineEdit>
#include <QTextEdit>

#include <string>

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class InputWidget final : public NodeWidget {
public:
    InputWidget(Surface& surface, QWidget* parent);

    bool handles_press() const override { return true; }
    bool draws() const override { return true; }
    bool focusable() const override { return true; }
    void take_focus() override;
    void hand_over() const override;
    QWidget* native_target() override { return native_; }
    Qt::CursorShape cursor() const override { return Qt::IBeamCursor; }
    QWidget* native() const { return native_; }
    // An editor scrolls its own lines first, as far as they go.
    bool take_wheel(float dx, float dy) override;
    // An editor's view moves by whole lines of its line height; false when it could not move.
    bool scroll_lines(float lines);

protected:
    Size measure(const layout::Limits& limits) override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void on_apply(const Node* prev) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TextInputStyle style() const;
    void apply_line(const TextInputProps& p);
    void take_kept_selection();
    void apply_editor(const TextEditorProps& p);
    void report_edit(int from, int removed, int added);
    void report_cursor();
    float editor_line_px() const;
    void apply_line_height();
    int wrapped_lines(float width) const;

    QWidget* native_ = nullptr;    // a QLineEdit or a QTextEdit
    std::string shown_;            // the editor's text as last reported or set
    bool updating_ = false;        // our own changes are not reported back as edits
    float formatted_line_px_ = 0;  // the line height the editor's paragraphs were given
    bool placed_ = false;          // given its size by a layout
};

}  // namespace varnolith::ui::qt
