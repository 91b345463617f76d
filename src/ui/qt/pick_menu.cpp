/*
 * Shows a pick list's options as a popup over the surface, scrolls and highlights them, and
 * publishes the message of the chosen one. Options, text size, padding and callbacks are read from
 * the owner's current node at each use, while the highlight and scroll offset live in the menu.
 * Keys, pointer and wheel arrive through `take`, whose result tells the caller whether the event
 * was used up. Geometry has to be set before scrolling, because the scroll range depends on the
 * widget's height. A choice and a dismissal both end in `close_menu`.
 */
#include "ui/qt/pick_menu.hpp"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ui/qt/choice_widgets.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/text_line.hpp"
#include "ui/qt/wheel_step.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {

constexpr float scroller_width = 4;

const PickListProps& props_of(const ChoiceWidget& owner) {
    return owner.node().get<PickListProps>();
}

// Goes through the global position because the event's local one need not be relative to `w`. The
// cast holds for mouse and wheel events, so call it for those alone.
QPoint pointer_in(const QWidget& w, const QEvent* e) {
    const auto* pe = static_cast<const QSinglePointEvent*>(e);
    return w.mapFromGlobal(pe->globalPosition()).toPoint();
}

}  // namespace

PickMenu::PickMenu(Surface& surface, ChoiceWidget& owner)
    : QWidget(surface.overlay()), surface_(surface), owner_(&owner) {
    // The surface hands it the pointer; Qt must not deliver it here.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const PickListProps& p = props_of(owner);
    if (p.selected) {
        const auto it = std::find(p.options.begin(), p.options.end(), *p.selected);
        if (it != p.options.end()) highlighted_ = std::size_t(it - p.options.begin());
    }
    // Placing comes before highlighting: scrolling the selected row into view needs the final
    // height.
    place();
    if (highlighted_) highlight(*highlighted_);
    show();
    raise();
}

std::size_t PickMenu::option_count() const { return owner_ ? props_of(*owner_).options.size() : 0; }

// Dereferences `owner_` unchecked, so callers test it first. The padding is added after rounding,
// so a row may still have a fractional height.
float PickMenu::row_height() const {
    const PickListProps& p = props_of(*owner_);
    return std::ceil(p.text_size * default_line_height) + owner_->node().padding.vertical();
}

MenuStyle PickMenu::style() const {
    const auto& fn = props_of(*owner_).menu_style;
    return fn ? fn(surface_.theme()) : theme::pick_list::menu(surface_.theme());
}

float PickMenu::border_width() const { return std::max(0.0f, style().border.width); }

float PickMenu::rows_height() const { return std::max(0.0f, float(height()) - 2 * border_width()); }

void PickMenu::place() {
    const PickListProps& p = props_of(*owner_);
    const Padding& pad = owner_->node().padding;
    const QFontMetricsF metrics(make_font(Font{}, p.text_size));
    qreal widest = 0;
    for (const auto& o : p.options)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(o)));
    const float border = border_width();
    const int w = std::max(owner_->width(),
                           int(std::ceil(widest + pad.horizontal() + 2 * border + scroller_width)));
    // Rounded up, so that fractional rows which all fit do not leave a sliver to scroll.
    const int content = int(std::ceil(float(p.options.size()) * row_height() + 2 * border));

    // Below the pick list unless it fits only above, or there is more room above.
    const QRect anchor(owner_->mapTo(&surface_, QPoint(0, 0)), owner_->size());
    // QRect's bottom is top + height - 1: a list at y 100, 30 high, has bottom 129, so a 400 high
    // surface leaves 270 below, from y 130.
    const int below = surface_.height() - anchor.bottom() - 1, above = anchor.top();
    // At least one row and the borders stay, even where the room is smaller and the menu runs past
    // the surface.
    const int least = std::min(content, int(std::ceil(row_height() + 2 * border)));
    int h = 0, y = 0;
    // With content 200, 120 below and 300 above, the menu goes above at full height; with 150
    // above it still goes there, cut to 150 and scrolling.
    if (content <= below || below >= above) {
        h = std::max(least, std::min(content, below));
        y = anchor.bottom() + 1;
    } else {
        h = std::max(least, std::min(content, above));
        y = anchor.top() - h;
    }
    // The inner max keeps the clamp's bounds in order when the menu is wider than the surface; x
    // is then 0.
    const int x = std::clamp(anchor.left(), 0, std::max(0, surface_.width() - w));
    setGeometry(x, y, w, h);
    // Clamps the old offset again, since the height or the number of options may have changed.
    scroll_to(scroll_);
}

void PickMenu::refresh() {
    if (!owner_ || !props_of(*owner_).on_select || option_count() == 0) {
        close_menu();
        return;
    }
    // The highlight is an index, not a text: with 3 options left, a highlight of 5 becomes 2.
    if (highlighted_ && *highlighted_ >= option_count()) highlighted_ = option_count() - 1;
    place();
    update();
}

void PickMenu::close_menu() {
    if (!isVisible()) return;
    hide();
    if (owner_) owner_->update();  // no longer drawn opened
    // Deferred, because callers such as `choose` and `key` still use members after closing. The
    // visibility test above makes a second call do nothing.
    deleteLater();
}

std::optional<std::size_t> PickMenu::row_at(QPoint pos) const {
    const float y = float(pos.y()) - border_width() + scroll_;
    // The negative case must go before the cast to an unsigned row. With border 1, rows of 24 and
    // scroll 30, a pointer at 20 gives y 49, row 2.
    if (y < 0 || float(pos.y()) >= float(height()) - border_width()) return std::nullopt;
    const auto row = std::size_t(y / row_height());
    return row < option_count() ? std::optional(row) : std::nullopt;
}

void PickMenu::scroll_to(float offset) {
    const float most = std::max(0.0f, float(option_count()) * row_height() - rows_height());
    scroll_ = std::clamp(offset, 0.0f, most);
    update();
}

// Highlights the option and scrolls it into view.
void PickMenu::highlight(std::size_t index) {
    highlighted_ = index;
    // Scrolls by the least needed: row 9 of height 24 ends at 240, so a 200 high view at offset 0
    // moves to 40.
    const float top = float(index) * row_height(), bottom = top + row_height();
    if (top < scroll_)
        scroll_to(top);
    else if (bottom > scroll_ + rows_height())
        scroll_to(bottom - rows_height());
    update();
}

// Without a highlight a step down starts at the first option and a step up at the last.
void PickMenu::move_highlight(long step) {
    const long last = long(option_count()) - 1;
    if (last < 0) return;
    const long from = highlighted_ ? long(*highlighted_) : (step > 0 ? -1 : last + 1);
    // Steps stop at the ends instead of wrapping, so Home and End can simply step by the whole
    // count.
    highlight(std::size_t(std::clamp(from + step, 0L, last)));
}

void PickMenu::choose(std::size_t index) {
    if (!owner_) return;
    const auto& on_select = props_of(*owner_).on_select;
    // Built while the owner's props are at hand; the menu is hidden before the message goes out.
    const AnyMessage message = on_select ? on_select(index) : AnyMessage{};
    close_menu();
    surface_.publish(message);
}

bool PickMenu::key(QKeyEvent* e) {
    const long page = std::max(1L, long(rows_height() / row_height()));
    switch (e->key()) {
        case Qt::Key_Down:
            move_highlight(1);
            break;
        case Qt::Key_Up:
            move_highlight(-1);
            break;
        case Qt::Key_PageDown:
            move_highlight(page);
            break;
        case Qt::Key_PageUp:
            move_highlight(-page);
            break;
        case Qt::Key_Home:
            move_highlight(-long(option_count()));
            break;
        case Qt::Key_End:
            move_highlight(long(option_count()));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (highlighted_)
                choose(*highlighted_);
            else
                close_menu();
            break;
        case Qt::Key_Escape:
            close_menu();
            break;
        default:
            return false;
    }
    surface_.report_key(e, true);  // the keyboard shortcuts do not see it
    return true;
}

bool PickMenu::take(QEvent* e) {
    if (!isVisible() || !owner_) return false;
    switch (e->type()) {
        case QEvent::KeyPress:
            return key(static_cast<QKeyEvent*>(e));
        case QEvent::MouseMove: {
            const QPoint pos = pointer_in(*this, e);
            if (!rect().contains(pos)) return false;
            if (auto row = row_at(pos); row && row != highlighted_) {
                // Set directly rather than through `highlight`, so a partly visible row does not
                // scroll under the pointer.
                highlighted_ = row;
                update();
            }
            surface_.setCursor(Qt::ArrowCursor);
            return true;
        }
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so it has to count as one.
        case QEvent::MouseButtonDblClick: {
            const QPoint pos = pointer_in(*this, e);
            if (!rect().contains(pos)) {
                close_menu();  // the press only closes the menu
                return true;
            }
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                if (auto row = row_at(pos)) choose(*row);
            return true;
        }
        case QEvent::MouseButtonRelease:
            return rect().contains(pointer_in(*this, e));
        case QEvent::Wheel: {
            auto* we = static_cast<QWheelEvent*>(e);
            if (!rect().contains(pointer_in(*this, e))) {
                close_menu();  // what is under the pointer scrolls as usual
                return false;
            }
            // Pixel deltas win when present; otherwise 120 angle units make one notch. Turning
            // down gives a negative dy, which raises the offset.
            const float dy = we->pixelDelta().isNull()
                                 ? float(we->angleDelta().y()) / 120 * pixels_per_notch
                                 : float(we->pixelDelta().y());
            scroll_to(scroll_ - dy);
            return true;
        }
        default:
            return false;
    }
}

void PickMenu::paintEvent(QPaintEvent*) {
    if (!owner_) return;
    const PickListProps& p = props_of(*owner_);
    const Padding& pad = owner_->node().padding;
    const MenuStyle s = style();
    QPainter painter(this);
    paint_box(painter, QRectF(rect()), s.background, s.border);
    const float b = border_width(), row_h = row_height();
    const QRectF inner = QRectF(rect()).adjusted(b, b, -b, -b);
    // Keeps partly scrolled rows from painting over the border.
    painter.setClipRect(inner);
    const QFont font = make_font(Font{}, p.text_size);
    // Draws just the rows in view: at scroll 30 with rows of 24 and 200 visible, those are 1 to 9.
    const auto first = std::size_t(scroll_ / row_h);
    const auto end =
        std::min(p.options.size(), std::size_t(std::ceil((scroll_ + inner.height()) / row_h)));
    for (std::size_t i = first; i < end; ++i) {
        const QRectF row(inner.left(), inner.top() + float(i) * row_h - scroll_, inner.width(),
                         row_h);
        const bool lit = highlighted_ == i;
        if (lit) painter.fillRect(row, to_qcolor(s.selected_background));
        painter.setPen(to_qcolor(lit ? s.selected_text_color : s.text_color));
        draw_text_line(painter, row.adjusted(pad.left, pad.top, -pad.right, -pad.bottom),
                       QString::fromStdString(p.options[i]), font);
    }
    // More options than fit: a thumb shows where the visible ones are.
    const float all = float(p.options.size()) * row_h;
    if (all > inner.height()) {
        const qreal thumb = std::max<qreal>(20, inner.height() * inner.height() / all);
        // Uses the thumb's real length, minimum included, so it reaches the bottom exactly at full
        // scroll. The enclosing test keeps the divisor above zero.
        const qreal top = (inner.height() - thumb) * scroll_ / (all - inner.height());
        const ScrollableStyle bar =
            theme::scrollable::standard(surface_.theme(), ScrollableStatus::Active);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(to_qcolor(bar.scroller));
        painter.drawRoundedRect(
            QRectF(inner.right() - scroller_width, inner.top() + top, scroller_width, thumb),
            scroller_width / 2, scroller_width / 2);
    }
}

}  // namespace varnolith::ui::qt
