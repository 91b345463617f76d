#pragma once

// Draws a terminal's screen and turns keys, the mouse, the wheel and its own size into terminal
// input. It repaints when the screen reports a change, without waiting for a view pass.
// Ctrl+Shift+C copies the selection; Ctrl+Shift+V and Shift+Insert paste.

#include <QFont>

#include <memory>
#include <optional>

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class TerminalWidget final : public NodeWidget {
public:
    TerminalWidget(Surface& surface, QWidget* parent);
    ~TerminalWidget() override;

    bool draws() const override { return true; }
    bool handles_press() const override { return true; }
    bool handles_release() const override { return true; }
    bool follows_drag() const override { return true; }
    bool focusable() const override { return true; }
    void take_focus() override { setFocus(Qt::OtherFocusReason); }
    void press(QPointF local) override;
    void release(QPointF local, bool over) override;
    void move(QPointF local) override;
    bool take_wheel(float dx, float dy) override;
    Qt::CursorShape cursor() const override { return Qt::IBeamCursor; }

    // The cell grid's metrics, from the terminal font.
    QSizeF cell_size() const { return cell_; }

protected:
    Size measure(const layout::Limits& limits) override;
    void on_apply(const Node* prev) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Cell {
        int row = 0, col = 0;
        bool operator==(const Cell&) const = default;
    };
    TerminalSurface* screen() const;
    void send(TerminalInput input);
    void send_size();
    Cell cell_at(QPointF local) const;
    bool selected(int row, int col) const;
    void copy_selection();
    void paste_clipboard();

    QFont font_;
    QSizeF cell_;
    std::shared_ptr<TerminalSurface> listening_;  // the screen whose changes repaint this
    std::optional<Cell> anchor_, head_;           // the selection, in shown cells
    bool dragging_ = false;
    int sent_cols_ = 0, sent_rows_ = 0;
    float wheel_rest_ = 0;  // pixels of wheel turn not yet a whole line
};

}  // namespace varnolith::ui::qt
