/*
 * Runs the nodes that arrange children and may draw a box behind them, choosing the behaviour by
 * the node's kind. When a node is applied, its look is compared with the cached one and a repaint
 * is requested if it changed; painting then works the look out afresh from theme, style and
 * pointer state. Layout goes through measure, while the smallest widths come from one shared
 * recursive routine. A button's press only marks it, and the release that follows publishes the
 * message.
 */
#include "ui/qt/box_widget.hpp"

#include <QPainter>

#include "ui/layout/wrap.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/same_subtree.hpp"
#include "ui/theme/button.hpp"

namespace varnolith::ui::qt {

// The kind is tested first because get<ButtonProps>() throws on a node that holds other props.
bool BoxWidget::enabled_button() const {
    return kind() == Kind::Button && node().get<ButtonProps>().on_press.has_value();
}

BoxWidget::Look BoxWidget::look() const {
    const Theme& theme = surface_.theme();
    if (kind() == Kind::Container) {
        const auto& style = node().get<ContainerProps>().style;
        // An unstyled container has an empty look: no background, no visible box to paint and no
        // text colour to hand on.
        if (!style) return {};
        const ContainerStyle s = style(theme);
        return {s.background, s.border, s.shadow, s.text_color};
    }
    if (kind() == Kind::Button) {
        // The order sets the priority: a disabled button never looks pressed or hovered, and a
        // pressed one looks pressed even while the pointer is over it.
        const ButtonStatus status = !enabled_button() ? ButtonStatus::Disabled
                                    : pressed()       ? ButtonStatus::Pressed
                                    : hovered()       ? ButtonStatus::Hovered
                                                      : ButtonStatus::Active;
        const auto& style = node().get<ButtonProps>().style;
        const ButtonStyle s = style ? style(theme, status) : theme::button::primary(theme, status);
        return {s.background, s.border, s.shadow, s.text_color};
    }
    return {};
}

Size BoxWidget::measure(const layout::Limits& limits) {
    // The layout functions work on Item pointers, and an array of NodeWidget pointers cannot be
    // viewed as one, so each pointer is converted into a temporary list.
    const std::vector<layout::Item*, detail::CachingAllocator<layout::Item*>> items(kids().begin(),
                                                                                    kids().end());
    const layout::BoxProps props = box_props(node());
    switch (kind()) {
        case Kind::Column:
            return layout::flex(layout::Axis::Vertical, limits, props, items);
        case Kind::Row:
            return layout::flex(layout::Axis::Horizontal, limits, props, items);
        case Kind::WrappingRow:
            return layout::wrap(limits, props, items);
        case Kind::Stack:
            return layout::stack(limits, props, items);
        case Kind::MouseArea: {
            // A mouse area is transparent to layout: its kid gets the limits unchanged, sits at
            // the origin and gives the area its size. at(0) throws if there is no kid.
            const Size s = items.at(0)->layout(limits);
            items[0]->place({});
            return s;
        }
        default:
            return layout::container(limits, props, *items.at(0));
    }
}

float BoxWidget::measure_min_width() { return least_width(Least::Min); }

float BoxWidget::measure_word_min_width() { return least_width(Least::Word); }

float BoxWidget::label_width() {
    // For a Shrink button, least_width() takes the same branch for Min and Label, so the ordinary
    // minimum already holds the whole label.
    return kind() == Kind::Button ? min_width() : least_width(Least::Label);
}

// Computes the three least widths with one walk; `least` selects which width each kid is asked
// for. A fixed width answers at once without asking the kids, and a box without kids needs 0.
float BoxWidget::least_width(Least least) {
    const Node& n = node();
    if (n.width.kind() == Length::Kind::Fixed) return n.width.value();
    if (kids().empty()) return 0;
    auto of = [least](NodeWidget* kid) {
        switch (least) {
            case Least::Min:
                return kid->min_width();
            case Least::Label:
                return kid->label_width();
            case Least::Word:
                return kid->word_min_width();
        }
        return 0.0f;
    };
    // A clipping box cuts its content; a button sized by its label keeps the label whole, unless
    // its row has not the room for every label.
    if (kind() == Kind::Container && n.clip) return std::min(n.padding.horizontal(), n.max_width);
    if (kind() == Kind::Button && n.width.kind() == Length::Kind::Shrink && least != Least::Word)
        return std::min(n.padding.horizontal() + kids()[0]->label_width(), n.max_width);
    float content = 0;
    for (NodeWidget* kid : kids()) {
        const float w = of(kid);
        switch (kind()) {
            case Kind::Row:
                content += w;
                break;
            case Kind::Stack:
            case Kind::MouseArea:
                // Only the first kid sets the width; further layers of a stack add nothing.
                if (kid == kids().front()) content = w;
                break;
            default:  // columns, wrapping rows, containers and buttons: the widest kid
                content = std::max(content, w);
        }
    }
    // Kids of 30 and 50 with spacing 8 and a padding of 10 on each side need 30 + 50 + 8 + 20 =
    // 108 in a row, but 50 + 20 = 70 in a column. A max_width of 100 cuts the row's answer to 100.
    if (kind() == Kind::Row && kids().size() > 1) content += n.spacing * float(kids().size() - 1);
    // These two kinds return before padding and max_width are applied.
    if (kind() == Kind::MouseArea || kind() == Kind::Stack) return content;
    return std::min(content + n.padding.horizontal(), n.max_width);
}

void BoxWidget::paintEvent(QPaintEvent*) {
    const Look l = look();
    const bool has_box = (l.background && l.background->is_visible()) ||
                         (l.border.width > 0 && l.border.color.is_visible());
    // The painter is opened only when there is a box or a guest's shadow to draw.
    if (!has_box && shadow_guests().empty()) return;
    QPainter painter(this);
    if (has_box) paint_box(painter, QRectF(rect()), l.background, l.border);
    // The shadows come after the box, since its background would otherwise cover them.
    paint_shadow_guests(painter);
}

// The caller must have checked that both nodes are of the same kind, because get<>() throws on a
// mismatch. `looked_with_` starts null, so the answer is false until a look has been taken.
bool BoxWidget::same_look_as(const Node& prev) const {
    if (&surface_.theme() != looked_with_) return false;
    switch (kind()) {
        case Kind::Container:
            return same_function(prev.get<ContainerProps>().style,
                                 node().get<ContainerProps>().style);
        case Kind::Button:
            // Only the presence of a message matters here: a different on_press leaves the button
            // looking the same.
            return prev.get<ButtonProps>().on_press.has_value() == enabled_button() &&
                   same_function(prev.get<ButtonProps>().style, node().get<ButtonProps>().style);
        default:
            return true;  // rows, columns, stacks and mouse areas draw nothing of their own
    }
}

void BoxWidget::on_apply(const Node* prev) {
    // Styles are re-evaluated at paint time; repaint only when the look of this pass differs.
    // The same plain style function in the same theme gives the same look: a long list of
    // unchanged rows costs no style calls.
    if (prev && prev->kind == kind() && same_look_as(*prev)) return;
    looked_with_ = &surface_.theme();
    Look now = look();
    // A first pass has no previous node and so goes through here even if its look equals the
    // default one.
    if (!prev || !(now == last_look_)) {
        update();
        surface_.note_shadow(this, now.shadow.is_visible());
    }
    last_look_ = std::move(now);
}

// A shadow alone does not count, and a border needs both a width above 0 and a visible colour.
bool BoxWidget::draws() const {
    const Look l = look();
    return (l.background && l.background->is_visible()) ||
           (l.border.width > 0 && l.border.color.is_visible());
}

bool BoxWidget::handles_press() const {
    if (kind() == Kind::MouseArea) return node().get<MouseAreaProps>().on_press.has_value();
    return enabled_button();
}

bool BoxWidget::handles_release() const {
    if (kind() == Kind::MouseArea) return node().get<MouseAreaProps>().on_release.has_value();
    // Asks for pressed() rather than enabled_button(), so a button disabled between press and
    // release still gets the release that clears its pressed state.
    return kind() == Kind::Button && pressed();
}

void BoxWidget::press(QPointF) {
    if (kind() == Kind::MouseArea)
        surface_.publish(node().get<MouseAreaProps>().on_press);
    else if (enabled_button())
        set_pressed(true);
}

void BoxWidget::release(QPointF, bool over) {
    if (kind() == Kind::MouseArea) {
        if (over) surface_.publish(node().get<MouseAreaProps>().on_release);
        return;
    }
    // A click is a press and a release on the same enabled button.
    const bool click = pressed() && over && enabled_button();
    // `click` is worked out before this line because it reads the pressed state being cleared. The
    // state is cleared even when the pointer has left and nothing is published.
    set_pressed(false);
    if (click) surface_.publish(node().get<ButtonProps>().on_press);
}

void BoxWidget::enter() {
    if (kind() == Kind::MouseArea) surface_.publish(node().get<MouseAreaProps>().on_enter);
}

void BoxWidget::exit() {
    if (kind() == Kind::MouseArea) surface_.publish(node().get<MouseAreaProps>().on_exit);
}

void BoxWidget::move(QPointF local) {
    if (kind() != Kind::MouseArea) return;
    const auto& on_move = node().get<MouseAreaProps>().on_move;
    // An empty std::function throws when called, hence the test; the handler gets the position in
    // the widget's own coordinates.
    if (on_move) surface_.publish(on_move(Point{float(local.x()), float(local.y())}));
}

Qt::CursorShape BoxWidget::cursor() const {
    return enabled_button() ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

std::optional<std::pair<Radius, Shadow>> BoxWidget::shadow() const {
    if (kind() != Kind::Container && kind() != Kind::Button) return std::nullopt;
    const Look l = look();
    if (!l.shadow.is_visible()) return std::nullopt;
    // The corner radius goes with the shadow so that whoever draws it can follow the box's
    // outline.
    return std::make_pair(l.border.radius, l.shadow);
}

std::optional<Color> BoxWidget::text_color() const {
    if (kind() != Kind::Container && kind() != Kind::Button) return std::nullopt;
    return look().text;
}

}  // namespace varnolith::ui::qt
