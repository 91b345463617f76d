#pragma once

// The open menu of a pick list. Drawn by us in the theme's menu colours and floating above the
// whole window, so no scrollable clips it. The pointer and the keys reach it before any widget:
// a press on an option or Enter chooses (the pick list sends its message), Up, Down, Home, End,
// Page Up and Page Down move the highlight, Escape or a press outside closes it.

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <optional>

#include "ui/style.hpp"

class QKeyEvent;

namespace varnolith::ui::qt {

class ChoiceWidget;
class Surface;

class PickMenu final : public QWidget {
public:
    // Opens below `owner` (above it when there is more room there), the current choice
    // highlighted.
    PickMenu(Surface& surface, ChoiceWidget& owner);

    // Takes a pointer or key event of the window while open: true when it is used up here.
    bool take(QEvent* event);
    // Follows the pick list after a pass: its options, its place and size.
    void refresh();
    // Hides the menu at once; it is deleted when control returns to the event loop.
    void close_menu();

    std::optional<std::size_t> highlighted() const { return highlighted_; }
    float scrolled() const { return scroll_; }  // how far the rows are scrolled up

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float row_height() const;
    float border_width() const;
    float rows_height() const;  // the height the rows take inside the border
    std::size_t option_count() const;
    MenuStyle style() const;
    void place();
    std::optional<std::size_t> row_at(QPoint pos) const;
    void highlight(std::size_t index);
    void move_highlight(long step);
    void scroll_to(float offset);
    bool key(QKeyEvent* event);
    void choose(std::size_t index);

    Surface& surface_;
    QPointer<ChoiceWidget> owner_;
    std::optional<std::size_t> highlighted_;
    float scroll_ = 0;
};

}  // namespace varnolith::ui::qt
