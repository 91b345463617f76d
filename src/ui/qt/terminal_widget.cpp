/*
 * Draws a terminal screen as a grid of equal cells and turns keys, mouse, wheel and size changes
 * into input messages. Input is not written to the screen from here: send() publishes it through
 * the node's on_input, and a change on the screen comes back through the damage listener, which
 * repaints. The selection is the widget's own state, held as two grid positions that the mouse
 * moves and that painting and copying read. The grid size follows the widget's size, and
 * send_size() reports it when they differ.
 */
#include "ui/qt/terminal_widget.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

namespace in = terminal_input;

constexpr int font_pixels = 14;

std::optional<in::Special> special_key(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return in::Special::Enter;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; here it is Tab again, with Shift carried in
        // the modifiers.
        case Qt::Key_Backtab:
            return in::Special::Tab;
        case Qt::Key_Backspace:
            return in::Special::Backspace;
        case Qt::Key_Escape:
            return in::Special::Escape;
        case Qt::Key_Up:
            return in::Special::Up;
        case Qt::Key_Down:
            return in::Special::Down;
        case Qt::Key_Left:
            return in::Special::Left;
        case Qt::Key_Right:
            return in::Special::Right;
        case Qt::Key_Insert:
            return in::Special::Insert;
        case Qt::Key_Delete:
            return in::Special::Delete;
        case Qt::Key_Home:
            return in::Special::Home;
        case Qt::Key_End:
            return in::Special::End;
        case Qt::Key_PageUp:
            return in::Special::PageUp;
        case Qt::Key_PageDown:
            return in::Special::PageDown;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<in::Special>(static_cast<int>(in::Special::F1) + (key - Qt::Key_F1));
    return std::nullopt;
}

Modifiers modifiers_of(Qt::KeyboardModifiers m) {
    // On macOS Qt by default reports the Command key as ControlModifier and the Control key as
    // MetaModifier. Elsewhere this means the Ctrl key arrives as `command`, not as `control`.
    return {.command = m.testFlag(Qt::ControlModifier),
            .shift = m.testFlag(Qt::ShiftModifier),
            .control = m.testFlag(Qt::MetaModifier),
            .option = m.testFlag(Qt::AltModifier)};
}

// The characters of a cell end at the first zero or at the end of the array. An empty cell yields
// a space, so the cells after it in a run keep their columns.
QString cell_text(const TerminalCell& cell) {
    QString text;
    for (char32_t c : cell.chars) {
        if (!c) break;
        text += QString::fromUcs4(&c, 1);
    }
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

}  // namespace

TerminalWidget::TerminalWidget(Surface& surface, QWidget* parent)
    : NodeWidget(surface, parent), font_(QStringLiteral("DejaVu Sans Mono")) {
    font_.setPixelSize(font_pixels);
    font_.setStyleHint(QFont::Monospace);
    const QFontMetricsF metrics(font_);
    // The advance of one letter serves for every column, which holds only for a fixed-width font.
    // The height is rounded up so that each row starts on a whole pixel; the width stays
    // fractional.
    cell_ = QSizeF(metrics.horizontalAdvance(QLatin1Char('M')), std::ceil(metrics.height()));
    setFocusPolicy(Qt::StrongFocus);
    setProperty("varnolith_terminal", true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TerminalWidget::~TerminalWidget() {
    // The listener captures this widget's bare pointer and would call update() on a destroyed
    // object.
    if (listening_) listening_->clear_damage_listener(this);
}

TerminalSurface* TerminalWidget::screen() const {
    return node_ ? node_->get<TerminalProps>().surface.get() : nullptr;
}

Size TerminalWidget::measure(const layout::Limits& limits) {
    // Brings no content size of its own: the grid adapts to the space given, not the other way
    // round.
    return layout::leaf(limits, node_->width, node_->height, {});
}

void TerminalWidget::on_apply(const Node*) {
    const auto& surface = node_->get<TerminalProps>().surface;
    // Runs on every update of the node. With the same screen the listener and the selection stay;
    // with another one the selection goes, as its positions belong to the old grid.
    if (surface != listening_) {
        if (listening_) listening_->clear_damage_listener(this);
        listening_ = surface;
        if (listening_) listening_->set_damage_listener(this, [this] { update(); });
        anchor_.reset();
        head_.reset();
        // Forgets the last report, or a new screen of another size would get none while the widget
        // keeps its own. Zero cannot match, since send_size() computes at least 1.
        sent_cols_ = sent_rows_ = 0;
        send_size();
    }
    update();
}

void TerminalWidget::send(TerminalInput input) {
    // Without a handler on the node the input is dropped.
    if (const auto& on_input = node_->get<TerminalProps>().on_input)
        surface_.publish(on_input(std::move(input)));
}

void TerminalWidget::send_size() {
    // A widget made and shown has Qt's default size until a layout places it: the pty sees only
    // the grid it is laid out to, and only when that grid is not the one it has.
    if (!listening_ || !snapped() || width() <= 0 || height() <= 0) return;
    // Only whole cells count. With cells of 8.4 by 17, an area of 800 by 600 gives 95 columns and
    // 35 rows, and the rest stays background.
    const int cols = std::max(1, static_cast<int>(width() / cell_.width()));
    const int rows = std::max(1, static_cast<int>(height() / cell_.height()));
    if (cols == sent_cols_ && rows == sent_rows_) return;
    // Noted before the screen is compared, so a size already asked for is not sent again while the
    // screen has yet to take it.
    sent_cols_ = cols;
    sent_rows_ = rows;
    if (cols == listening_->cols() && rows == listening_->rows()) return;
    send(in::Resize{.cols = cols, .rows = rows});
}

void TerminalWidget::resizeEvent(QResizeEvent* event) {
    NodeWidget::resizeEvent(event);
    send_size();
}

// The row stops at the last one, but the column may equal the column count: it marks the edge
// behind the last cell. A drag past the right border of 80 columns gives 80, which lets a
// selection with an exclusive end include column 79.
TerminalWidget::Cell TerminalWidget::cell_at(QPointF local) const {
    const TerminalSurface* s = screen();
    const int rows = s ? std::max(s->rows(), 1) : 1, cols = s ? s->cols() : 1;
    return {std::clamp(static_cast<int>(local.y() / cell_.height()), 0, rows - 1),
            std::clamp(static_cast<int>(local.x() / cell_.width()), 0, cols)};
}

// Positions compare in reading order, start included and end excluded, whichever way the drag
// went. From (2, 5) back to (1, 70) on 80 columns, this covers columns 70 to 79 of row 1 and 0 to
// 4 of row 2.
bool TerminalWidget::selected(int row, int col) const {
    if (!anchor_ || !head_ || *anchor_ == *head_) return false;
    auto [from, to] = std::minmax(*anchor_, *head_, [](const Cell& a, const Cell& b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    });
    return std::pair(row, col) >= std::pair(from.row, from.col) &&
           std::pair(row, col) < std::pair(to.row, to.col);
}

void TerminalWidget::press(QPointF local) {
    take_focus();
    // Both ends on one cell make an empty selection, so a plain click clears the previous
    // highlight.
    anchor_ = head_ = cell_at(local);
    dragging_ = true;
    send(in::Mouse{.row = anchor_->row, .col = anchor_->col, .button = 1, .pressed = true});
    update();
}

void TerminalWidget::move(QPointF local) {
    if (!dragging_) return;
    const Cell at = cell_at(local);
    // Reports once per cell entered, not for every pixel the pointer moves.
    if (head_ && at == *head_) return;
    head_ = at;
    send(in::Mouse{.row = at.row, .col = at.col, .button = 0, .pressed = true});
    update();
}

// Whether the pointer is still over the widget does not matter: a press that was reported also
// gets its release. The selection stays, ready to be copied.
void TerminalWidget::release(QPointF local, bool) {
    if (!dragging_) return;
    dragging_ = false;
    head_ = cell_at(local);
    send(in::Mouse{.row = head_->row, .col = head_->col, .button = 1, .pressed = false});
    update();
}

// Collects pixels until they make up whole lines and keeps the remainder, so slow touchpad moves
// are not lost. With cells 17 high, a dy of -40 gives 40 / 17 = 2 lines and leaves 6 for the next
// call. Less than a line still counts as taken.
bool TerminalWidget::take_wheel(float, float dy) {
    wheel_rest_ -= dy;
    const int lines = static_cast<int>(wheel_rest_ / static_cast<float>(cell_.height()));
    if (lines == 0) return true;
    wheel_rest_ -= static_cast<float>(lines * cell_.height());
    send(in::Scroll{lines});
    return true;
}

void TerminalWidget::copy_selection() {
    const TerminalSurface* s = screen();
    // An empty selection leaves the clipboard as it was.
    if (!s || !anchor_ || !head_ || *anchor_ == *head_) return;
    // The same ordering as in selected(), which the two must share for the copied text to start
    // and end with the highlight.
    auto [from, to] = std::minmax(*anchor_, *head_, [](const Cell& a, const Cell& b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    });
    QApplication::clipboard()->setText(
        QString::fromStdString(s->text(from.row, from.col, to.row, to.col)));
}

void TerminalWidget::paste_clipboard() {
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty()) send(in::Paste{text.toStdString()});
}

// The order of the tests matters. Copy and paste come first, or Shift+Insert would go out as a
// plain Insert and Ctrl+Shift+C as a typed letter.
void TerminalWidget::keyPressEvent(QKeyEvent* e) {
    const auto mods = e->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier), shift = mods.testFlag(Qt::ShiftModifier);
    if (ctrl && shift && e->key() == Qt::Key_C) {
        copy_selection();
    } else if ((ctrl && shift && e->key() == Qt::Key_V) ||
               (shift && !ctrl && e->key() == Qt::Key_Insert)) {
        paste_clipboard();
    } else if (auto key = special_key(e->key())) {
        send(in::KeyPress{*key, modifiers_of(mods)});
    } else if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        // With Ctrl held, the event's text is typically a control character, so the letter is
        // derived from the key code: Ctrl+C is sent as "c" with its modifiers.
        send(in::Typed{std::string(1, char('a' + (e->key() - Qt::Key_A))), modifiers_of(mods)});
    } else if (ctrl && e->key() >= Qt::Key_At && e->key() <= Qt::Key_Underscore) {
        send(in::Typed{std::string(1, char(e->key())), modifiers_of(mods)});
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
        Modifiers m = modifiers_of(mods);
        m.shift = false;  // the text already carries it
        send(in::Typed{e->text().toStdString(), m});
    } else {
        surface_.report_key(e, false);
        return;
    }
    surface_.report_key(e, true);
}

void TerminalWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TerminalSurface* s = screen();
    // Also covers the strip at the right and bottom that is too small for a whole cell.
    painter.fillRect(rect(), s ? to_qcolor(s->background()) : QColor(Qt::black));
    if (!s) return;
    painter.setFont(font_);
    const int rows = s->rows(), cols = s->cols();
    int cursor_row = -1, cursor_col = -1;
    const bool cursor = s->cursor_at(cursor_row, cursor_col);
    QFont bold = font_, italic = font_;
    bold.setBold(true);
    italic.setItalic(true);
    for (int r = 0; r < rows; ++r) {
        const double y = r * cell_.height();
        int c = 0;
        while (c < cols) {
            // A run of cells drawn alike, painted with one call.
            const TerminalCell first = s->cell(r, c);
            const bool first_selected = selected(r, c);
            QString run = cell_text(first);
            // A wide cell spans its full width and, by the width tests below, stays alone in its
            // run. The minimum of 1 keeps the loop advancing past a cell of width 0.
            int end = c + std::max<int>(first.width, 1);
            while (end < cols) {
                const TerminalCell next = s->cell(r, end);
                // The two cursor tests keep the cursor's cell apart: one ends a run just before
                // it, the other ends the run that begins on it. Its inverted colours thus never
                // spread to neighbours.
                if (next.fg != first.fg || next.bg != first.bg || next.bold != first.bold ||
                    next.italic != first.italic || next.underline != first.underline ||
                    next.strike != first.strike || next.width != 1 || first.width != 1 ||
                    selected(r, end) != first_selected ||
                    (cursor && r == cursor_row && end == cursor_col) ||
                    (cursor && r == cursor_row && c == cursor_col))
                    break;
                run += cell_text(next);
                ++end;
            }
            Color fg = first.fg, bg = first.bg;
            // One swap for either reason, so a cursor inside the selection is not swapped back to
            // normal.
            if (first_selected || (cursor && hasFocus() && r == cursor_row && c == cursor_col))
                std::swap(fg, bg);
            const QRectF box(c * cell_.width(), y, (end - c) * cell_.width(), cell_.height());
            painter.fillRect(box, to_qcolor(bg));
            const bool blank = run.trimmed().isEmpty();
            if (!blank) {
                QFont f = first.bold ? bold : first.italic ? italic : font_;
                // Set on a copy, so the line styles do not carry over to later runs.
                f.setUnderline(first.underline);
                f.setStrikeOut(first.strike);
                painter.setFont(f);
                painter.setPen(to_qcolor(fg));
                painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, run);
            }
            c = end;
        }
    }
    // Without the focus the cursor is an outline in place of a filled cell. The half-pixel shift
    // centres the thin pen on pixels, and the size less 1 keeps the line inside the cell.
    if (cursor && !hasFocus()) {
        painter.setPen(to_qcolor(s->cell(cursor_row, cursor_col).fg));
        painter.drawRect(QRectF(cursor_col * cell_.width() + 0.5, cursor_row * cell_.height() + 0.5,
                                cell_.width() - 1, cell_.height() - 1));
    }
}

}  // namespace varnolith::ui::qt
