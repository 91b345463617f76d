/*
 * Sizes, paints and answers presses for pick lists, check boxes and togglers, with one widget
 * class that branches on the node's kind. The two toggles share a path: toggle_parts flattens
 * either kind's props into one view that layout, painting and pressing read. Sizing and painting
 * take the handle's room and the control's width from the same helpers, so what is reserved is
 * what gets drawn. A press opens the menu or publishes the negated value; the widget keeps no
 * value of its own and shows whatever the applied node says.
 */
#include "ui/qt/choice_widgets.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "ui/qt/fonts.hpp"
#include "ui/qt/legibility.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/pick_menu.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/text_line.hpp"
#include "ui/qt/text_widget.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::ui::qt {
namespace {

// Uses the same default font the paint methods draw with, so the reserved width fits the drawn
// text. make_font rounds to whole pixels, so sizes 13 and 13.4 measure alike.
float text_width(const std::string& s, float size) {
    return static_cast<float>(
        QFontMetricsF(make_font(Font{}, size)).horizontalAdvance(QString::fromStdString(s)));
}

// The label is a reference into the node's props, so a ToggleParts must not outlive them.
struct ToggleParts {
    const std::string& label;
    bool value;
    bool enabled;
    float size, spacing, text_size;
};

// Reads anything but a check box as a toggler, so callers branch off pick lists first. A toggle
// counts as enabled when it has an on_toggle handler.
ToggleParts toggle_parts(const Node& n) {
    if (n.kind == Kind::Checkbox) {
        const auto& p = n.get<CheckboxProps>();
        return {p.label, p.checked, bool(p.on_toggle), p.size, p.spacing, p.text_size};
    }
    const auto& p = n.get<TogglerProps>();
    return {p.label, p.on, bool(p.on_toggle), p.size, p.spacing, p.text_size};
}

// A pick list's handle: a triangle 0.6 text sizes wide whose right tip stands 0.2 in from the
// padding; the text ends half a text size before it.
float handle_room(float text_size) { return 1.3f * text_size; }

// The box of a check box or the track of a toggler: twice as wide as high.
float control_width(const Node& n, float size) { return n.kind == Kind::Toggler ? 2 * size : size; }

}  // namespace

// The menu was given a reference to this widget, so it must not outlast it. The QPointer turns
// null if the menu was destroyed earlier, and deleting null does nothing.
ChoiceWidget::~ChoiceWidget() { delete menu_.data(); }

// A menu that still exists but is hidden counts as closed.
bool ChoiceWidget::menu_open() const { return menu_ && menu_->isVisible(); }

// An open menu shows the node's options too, so it is refreshed along with the box.
void ChoiceWidget::on_apply(const Node*) {
    if (menu_open()) menu_->refresh();
    update();
}

// The kind is taken from next alone, so both nodes must be of the same kind. Handlers, styles and
// the on or checked value are left out because they don't affect the size; on_apply repaints for
// those.
bool ChoiceWidget::layout_changed(const Node& prev, const Node& next) const {
    if (next.kind == Kind::PickList) {
        const auto &a = prev.get<PickListProps>(), &b = next.get<PickListProps>();
        return a.options != b.options || a.selected != b.selected ||
               a.placeholder != b.placeholder || a.text_size != b.text_size;
    }
    const ToggleParts a = toggle_parts(prev), b = toggle_parts(next);
    return a.label != b.label || a.size != b.size || a.spacing != b.spacing ||
           a.text_size != b.text_size;
}

// Without a handler the widget takes no press, and cursor() follows this answer by showing the
// plain arrow.
bool ChoiceWidget::handles_press() const {
    if (kind() == Kind::PickList) return bool(node_->get<PickListProps>().on_select);
    return toggle_parts(*node_).enabled;
}

Size ChoiceWidget::measure(const layout::Limits& limits) {
    if (kind() == Kind::PickList) {
        const auto& p = node_->get<PickListProps>();
        float widest = text_width(p.placeholder, p.text_size);
        // The widest option sets the width, so picking another option doesn't resize the box.
        for (const auto& o : p.options) widest = std::max(widest, text_width(o, p.text_size));
        // The selected text need not be among the options, so it is measured as well.
        if (p.selected) widest = std::max(widest, text_width(*p.selected, p.text_size));
        // With text size 10 and a widest text of 50.2, the content is ceil(50.2 + 13) = 64 wide
        // plus padding.
        const Size content{
            std::ceil(widest + handle_room(p.text_size)) + node_->padding.horizontal(),
            std::ceil(p.text_size * default_line_height) + node_->padding.vertical()};
        return layout::leaf(limits, node_->width, node_->height, content);
    }
    const ToggleParts t = toggle_parts(*node_);
    const float label =
        t.label.empty() ? 0 : t.spacing + std::ceil(text_width(t.label, t.text_size));
    // A check box of size 16 with spacing 8 and a label 40.3 wide takes 16 + 8 + 41 = 65. An empty
    // label drops the spacing too, leaving just the control. The height is the larger of the
    // control and one text line.
    const Size content{control_width(*node_, t.size) + label,
                       std::max(t.size, std::ceil(t.text_size * default_line_height))};
    return layout::leaf(limits, node_->width, node_->height, content);
}

// Toggles report no fill, since their background covers the control and not the label beside it.
// The status is picked as in paint_pick_list so that the reported color is the painted one; change
// the two together.
std::optional<Color> ChoiceWidget::fill() const {
    if (kind() != Kind::PickList) return std::nullopt;
    const auto& p = node_->get<PickListProps>();
    const PickListStatus status = menu_open() ? PickListStatus::Opened
                                  : hovered() ? PickListStatus::Hovered
                                              : PickListStatus::Active;
    return (p.style ? p.style(surface_.theme(), status)
                    : theme::pick_list::standard(surface_.theme(), status))
        .background;
}

// A pick list can shrink to its handle and an ellipsis because painting cuts its text. A toggle's
// label is drawn uncut, so its full width is the minimum.
float ChoiceWidget::measure_min_width() {
    if (node_->width.kind() == Length::Kind::Fixed) return node_->width.value();
    if (kind() == Kind::PickList) {
        // The handle and a cut choice's "…".
        const auto& p = node_->get<PickListProps>();
        return std::ceil(handle_room(p.text_size) + text_width("…", p.text_size)) +
               node_->padding.horizontal();
    }
    const ToggleParts t = toggle_parts(*node_);
    return control_width(*node_, t.size) +
           (t.label.empty() ? 0 : t.spacing + std::ceil(text_width(t.label, t.text_size)));
}

void ChoiceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind() == Kind::PickList)
        paint_pick_list(painter);
    else
        paint_toggle(painter);
}

void ChoiceWidget::paint_pick_list(QPainter& painter) {
    const auto& p = node_->get<PickListProps>();
    // An open menu wins over hovering, so the box keeps its opened look while the pointer is on
    // it.
    const PickListStatus status = menu_open() ? PickListStatus::Opened
                                  : hovered() ? PickListStatus::Hovered
                                              : PickListStatus::Active;
    const PickListStyle s = p.style ? p.style(surface_.theme(), status)
                                    : theme::pick_list::standard(surface_.theme(), status);
    paint_box(painter, QRectF(rect()), s.background, s.border);
    const Padding& pad = node_->padding;
    const QRectF inner(pad.left, pad.top, float(width()) - pad.horizontal(),
                       float(height()) - pad.vertical());
    // This choice of color goes with value_or below: with nothing selected, both the text and its
    // color are the placeholder's.
    painter.setPen(to_qcolor(readable(p.selected ? s.text_color : s.placeholder_color, *this,
                                      surface_.theme(), p.text_size, false)));
    // A choice longer than the box is cut with "…" before the handle, never under it.
    const QRectF text_box = inner.adjusted(0, 0, -handle_room(p.text_size), 0);
    const QFont font = make_font(Font{}, p.text_size);
    draw_text_line(
        painter, text_box,
        QFontMetricsF(font).elidedText(QString::fromStdString(p.selected.value_or(p.placeholder)),
                                       Qt::ElideRight, text_box.width()),
        font);
    // The handle: a small downward triangle at the right.
    const float h = p.text_size * 0.3f;
    // At text size 10, h is 3 and the center lies 5 in from the padding, so the triangle spans 2
    // to 8 from that edge. The text stops at 13, which leaves a gap of 5.
    const QPointF c(inner.right() - p.text_size / 2, inner.center().y());
    QPainterPath arrow;
    arrow.moveTo(c.x() - h, c.y() - h / 2);
    arrow.lineTo(c.x() + h, c.y() - h / 2);
    arrow.lineTo(c.x(), c.y() + h / 2);
    arrow.closeSubpath();
    painter.fillPath(arrow, to_qcolor(s.handle_color));
}

void ChoiceWidget::paint_toggle(QPainter& painter) {
    const ToggleParts t = toggle_parts(*node_);
    const float w = control_width(*node_, t.size);
    // The control sits at the left edge, centered in height: size 16 in a widget 20 high starts at
    // y = 2.
    const QRectF control(0, (float(height()) - t.size) / 2.0, w, t.size);
    // Stays empty for a toggler, whose label then takes the inherited text color.
    std::optional<Color> label_color;
    if (kind() == Kind::Checkbox) {
        const CheckboxStatus status = !t.enabled  ? CheckboxStatus::Disabled
                                      : hovered() ? CheckboxStatus::Hovered
                                                  : CheckboxStatus::Active;
        const auto& fn = node_->get<CheckboxProps>().style;
        const CheckboxStyle s = fn ? fn(surface_.theme(), status, t.value)
                                   : theme::checkbox::primary(surface_.theme(), status, t.value);
        paint_box(painter, control, s.background, s.border);
        if (t.value) {
            QPainterPath mark;
            // In a box of size 16 the mark runs from (4, 8) down to (6.88, 11.52) and up to
            // (12.48, 4.48), measured from the box's corner. The stroke is an eighth of the size,
            // but at least 1.5, which applies below size 12.
            mark.moveTo(control.left() + w * 0.25, control.center().y());
            mark.lineTo(control.left() + w * 0.43, control.bottom() - t.size * 0.28);
            mark.lineTo(control.right() - w * 0.22, control.top() + t.size * 0.28);
            painter.setPen(QPen(to_qcolor(s.icon_color), std::max(1.5f, t.size / 8), Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(mark);
        }
        label_color = s.text_color;
    } else {
        const TogglerStatus status = !t.enabled  ? TogglerStatus::Disabled
                                     : hovered() ? TogglerStatus::Hovered
                                                 : TogglerStatus::Active;
        const auto& fn = node_->get<TogglerProps>().style;
        const TogglerStyle s = fn ? fn(surface_.theme(), status, t.value)
                                  : theme::toggler::standard(surface_.theme(), status, t.value);
        paint_box(
            painter, control, s.background,
            Border{.color = s.background_border, .width = 1, .radius = Radius::all(t.size / 2)});
        // The knob keeps 2 free on each side. A toggler of size 16 has a track 32 wide and a knob
        // of 12, which sits at x = 2 when off and at 32 - 2 - 12 = 18 when on.
        const float knob = t.size - 4;
        const qreal x = t.value ? control.right() - 2 - knob : control.left() + 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(to_qcolor(s.foreground));
        painter.drawEllipse(QRectF(x, control.top() + 2, knob, knob));
    }
    if (t.label.empty()) return;
    painter.setPen(to_qcolor(label_color.value_or(inherited_text_color(*this, surface_.theme()))));
    draw_text_line(painter, QRectF(w + t.spacing, 0, float(width()) - w - t.spacing, height()),
                   QString::fromStdString(t.label), make_font(Font{}, t.text_size));
}

// The new value is published, not stored, so presses that arrive before another node is applied
// publish the same value again.
void ChoiceWidget::press(QPointF) {
    if (kind() == Kind::PickList) {
        open_menu();
        return;
    }
    const ToggleParts t = toggle_parts(*node_);
    const auto& on_toggle = kind() == Kind::Checkbox ? node_->get<CheckboxProps>().on_toggle
                                                     : node_->get<TogglerProps>().on_toggle;
    if (on_toggle) surface_.publish(on_toggle(!t.value));
}

void ChoiceWidget::open_menu() {
    // handles_press looks at the handler and not at the options, so a press can arrive with
    // nothing to list.
    if (node_->get<PickListProps>().options.empty()) return;
    menu_ = new PickMenu(surface_, *this);
    surface_.show_menu(menu_);
    // The opened look depends on the menu being visible, so the box needs a repaint now.
    update();
}

}  // namespace varnolith::ui::qt
