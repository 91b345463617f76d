/*
 * Breaks text into lines for the width it is given and paints them in a colour adjusted for
 * legibility. A pass that changes letters, fonts or wrapping rebuilds the QTextLayout in on_apply
 * and resets the cached widths; measure then breaks the lines, and paintEvent draws what measure
 * left, so a rebuild needs a measure before it can be painted. A text with Ellipsis stays
 * unwrapped, and whether it is cut follows from the widget's final width. Entering a cut text puts
 * the whole of it in a tip in the surface's overlay.
 */
#include "ui/qt/text_widget.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <cmath>

#include "ui/qt/fonts.hpp"
#include "ui/qt/legibility.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/text_line.hpp"
#include "ui/theme/container_styles.hpp"

namespace varnolith::ui::qt {
namespace {

// QTextLayout starts a new line at a line separator, not at '\n'. One character replaces one, so
// the lengths counted for span ranges are not shifted.
QString to_layout_text(std::string_view s) {
    QString text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);  // explicit line breaks are kept
    return text;
}

// Colour and style are left out because they move no line; on_apply looks at them itself.
// Alignment is in, though build_layout does not read it, because paintEvent does.
bool same_text(const TextProps& a, const TextProps& b) {
    return a.content == b.content && a.size == b.size && a.line_height == b.line_height &&
           a.font == b.font && a.wrapping == b.wrapping && a.align == b.align;
}

// The split into spans counts too: "ab" + "c" differs from "a" + "bc", since each span becomes a
// format range of its own.
bool same_spans(const RichTextProps& a, const RichTextProps& b) {
    if (a.size != b.size || a.line_height != b.line_height || !(a.font == b.font) ||
        a.spans.size() != b.spans.size())
        return false;
    for (std::size_t i = 0; i < a.spans.size(); ++i) {
        const Span &x = a.spans[i], &y = b.spans[i];
        if (x.text != y.text || x.size != y.size || x.font != y.font ||
            x.underline != y.underline || x.strikethrough != y.strikethrough)
            return false;
    }
    return true;
}

const QString ellipsis = QStringLiteral("…");

// The whole text of a cut one, in the toolkit's tip look, above everything in the window.
class CutTextTip final : public QWidget {
public:
    CutTextTip(QWidget* overlay, QString text, QFont font, const Theme& theme)
        : QWidget(overlay), text_(std::move(text)), font_(std::move(font)), theme_(theme) {
        // The pointer must keep hitting what lies under the tip, or showing it there could take
        // the hover away from the text.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QFontMetricsF metrics(font_);
        // toSize rounds to the nearest pixel and may lose up to half of one, which would clip the
        // last glyph. The extra pixel covers that: 116.4 becomes 116, then 117.
        resize(QSizeF(metrics.horizontalAdvance(text_) + 2 * pad_x, metrics.height() + 2 * pad_y)
                   .toSize() +
               QSize(1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ContainerStyle s = theme::tooltip_style(theme_);
        QPainter painter(this);
        paint_box(painter, QRectF(rect()), s.background, s.border);
        painter.setPen(to_qcolor(s.text_color.value_or(theme_.toolkit.text)));
        // Only the left is inset. The line is centred over the full height, which already holds
        // pad_y above and below.
        draw_text_line(painter, QRectF(rect()).adjusted(pad_x, 0, 0, 0), text_, font_);
    }

private:
    static constexpr qreal pad_x = 8, pad_y = 4;
    QString text_;
    QFont font_;
    // Held by reference, so the theme must outlive the tip.
    const Theme& theme_;
};

}  // namespace

Color inherited_text_color(const NodeWidget& from, const Theme& theme) {
    for (const QWidget* w = from.parentWidget(); w; w = w->parentWidget()) {
        // A widget in the overlay can name an owner elsewhere in the tree. The walk jumps to that
        // owner and asks it first, then its ancestors, so text in a tip takes the tip's colour
        // before the surroundings'.
        if (const QObject* owner = w->property("varnolith_owner").value<QObject*>())
            w = static_cast<const QWidget*>(owner);
        if (const auto* node = dynamic_cast<const NodeWidget*>(w))
            if (auto c = node->text_color()) return *c;
    }
    return theme.toolkit.text;
}

// The tip is a child of the overlay, so it does not go with this widget by itself. If the overlay
// went first, the QPointer is null and the delete does nothing.
TextWidget::~TextWidget() { delete tip_; }

// Rich text has no choice of its own here and counts as Word, matching the wrap that build_layout
// gives it.
Wrapping TextWidget::wrapping() const {
    return kind() == Kind::Text ? node_->get<TextProps>().wrapping : Wrapping::Word;
}

// Works on a second layout, so the lines that measure broke in text_ stay as they are for
// painting.
float TextWidget::widest_word() {
    // Broken after every word, each line is one word however narrow the width.
    QTextLayout words(text_->text(), text_->font());
    words.setFormats(text_->formats());
    QTextOption option;
    // Not the mode build_layout uses: that one may break inside a word, and at zero width the
    // result would be a single character's width.
    option.setWrapMode(QTextOption::WordWrap);
    words.setTextOption(option);
    float widest = 0;
    words.beginLayout();
    for (QTextLine line = words.createLine(); line.isValid(); line = words.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, static_cast<float>(line.naturalTextWidth()));
    }
    words.endLayout();
    return std::ceil(widest);
}

// Kept until build_layout resets it to -1. Explicit line breaks still count, so for two lines of
// 40 and 70 pixels this gives 70.
float TextWidget::whole_line() {
    if (whole_line_ < 0) {
        QTextLayout one(text_->text(), text_->font());
        one.setFormats(text_->formats());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        one.setTextOption(option);
        float widest = 0;
        one.beginLayout();
        for (QTextLine line = one.createLine(); line.isValid(); line = one.createLine()) {
            // A column count far beyond ordinary text, so that a line ends only at a line
            // separator.
            line.setNumColumns(1 << 24);
            widest = std::max(widest, static_cast<float>(line.naturalTextWidth()));
        }
        one.endLayout();
        whole_line_ = std::ceil(widest);
    }
    return whole_line_;
}

float TextWidget::measure_min_width() {
    if (node_->width.kind() == Length::Kind::Fixed) return node_->width.value();
    switch (wrapping()) {
        case Wrapping::Word:
            return widest_word();
        case Wrapping::None:
            return 0;  // cut by what holds it
        // A text narrower than "…" needs only itself. With an ellipsis 12 wide, a text of 5 gives
        // 5 and one of 80 gives 12.
        case Wrapping::Ellipsis:
            return std::min(
                whole_line(),
                float(std::ceil(QFontMetricsF(text_->font()).horizontalAdvance(ellipsis))));
    }
    return 0;
}

// Only a wrapping text without a fixed width asks for its whole line; the others answer with their
// least width.
float TextWidget::label_width() {
    if (node_->width.kind() == Length::Kind::Fixed || wrapping() != Wrapping::Word)
        return min_width();
    return whole_line();
}

// Ellipsis is laid out unwrapped, so natural_ holds the full line even when less was given. Before
// the first measure it is zero and nothing counts as cut.
bool TextWidget::cut() const {
    return wrapping() == Wrapping::Ellipsis && text_ && float(width()) + 0.5f < natural_.width;
}

void TextWidget::enter() {
    if (!cut()) return;
    delete tip_;
    // cut() holds only for Kind::Text, so the node does carry TextProps here.
    const auto& p = node_->get<TextProps>();
    auto* tip = new CutTextTip(surface_.overlay(), to_layout_text(p.content),
                               make_font(p.font, p.size), surface_.theme());
    const QSize window = surface_.size();
    QPoint at = mapTo(&surface_, QPoint(0, height() + 4));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A tip wider than the window starts at its left edge.
    at.setX(std::clamp(at.x(), 0, std::max(0, window.width() - tip->width())));
    // Below the text by default, above it when there is no room. In a window 600 tall, a text at
    // 580 and 16 high puts a 24 high tip at 600, ending at 624, so it moves to 580 - 24 - 4 = 552.
    if (at.y() + tip->height() > window.height())
        at.setY(mapTo(&surface_, QPoint(0, 0)).y() - tip->height() - 4);
    tip->move(at);
    tip->show();
    tip->raise();
    tip_ = tip;
}

void TextWidget::exit() { delete tip_; }

// Both nodes must be of the same kind, since prev is read with the props type chosen by next.
bool TextWidget::layout_changed(const Node& prev, const Node& next) const {
    if (next.kind == Kind::Text) return !same_text(prev.get<TextProps>(), next.get<TextProps>());
    return !same_spans(prev.get<RichTextProps>(), next.get<RichTextProps>());
}

void TextWidget::on_apply(const Node* prev) {
    if (!prev || layout_changed(*prev, *node_)) {
        build_layout();
        update();
        return;
    }
    if (kind() == Kind::Text) {
        const auto &a = prev->get<TextProps>(), &b = node_->get<TextProps>();
        // Style functions are not compared, so a style on either side means a repaint.
        if (a.color != b.color || bool(a.style) || bool(b.style)) update();
    } else {
        update();  // span colours may have changed
    }
}

// Prepares text, fonts and formats but breaks no lines; that waits for measure, which knows the
// width.
void TextWidget::build_layout() {
    float size = 0, line_height = 0;
    bool wrap = true;
    if (kind() == Kind::Text) {
        const auto& p = node_->get<TextProps>();
        const QFont font = make_font(p.font, p.size);
        text_ = std::make_unique<QTextLayout>(to_layout_text(p.content), font);
        size = p.size, line_height = p.line_height, wrap = p.wrapping == Wrapping::Word;
        const QFontMetricsF metrics(font);
        ascent_ = metrics.ascent(), descent_ = metrics.descent();
    } else {
        const auto& p = node_->get<RichTextProps>();
        QString all;
        QList<QTextLayout::FormatRange> formats;
        const QFontMetricsF base(make_font(p.font, p.size));
        ascent_ = base.ascent(), descent_ = base.descent();
        for (const Span& s : p.spans) {
            QTextLayout::FormatRange range;
            // Ranges count in the joined string's characters: spans "ab" and "cde" give start 0,
            // length 2 and start 2, length 3.
            range.start = static_cast<int>(all.size());
            all += to_layout_text(s.text);
            range.length = static_cast<int>(all.size()) - range.start;
            const QFont font = make_font(s.font.value_or(p.font), s.size.value_or(p.size));
            const QFontMetricsF metrics(font);
            ascent_ = std::max(ascent_, metrics.ascent());
            descent_ = std::max(descent_, metrics.descent());
            range.format.setFont(font);
            if (s.color) range.format.setForeground(to_qcolor(*s.color));
            range.format.setFontUnderline(s.underline);
            range.format.setFontStrikeOut(s.strikethrough);
            formats.push_back(range);
        }
        text_ = std::make_unique<QTextLayout>(all, make_font(p.font, p.size));
        text_->setFormats(formats);
        size = p.size, line_height = p.line_height;
    }
    QTextOption option;
    // A single word wider than the line is broken inside rather than left to stick out.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    text_->setTextOption(option);
    // Keeps the laid-out glyphs after endLayout, so repaints need not shape the text again.
    text_->setCacheEnabled(true);
    line_px_ = size * line_height;
    // Matches no real width, so the next measure breaks lines even if it is given the same width
    // as before.
    wrap_width_ = -1;
    whole_line_ = -1;
}

// Lines are broken again only when the width differs from the last one; otherwise natural_ still
// holds.
Size TextWidget::measure(const layout::Limits& limits) {
    const float width = limits.max.width;
    if (width != wrap_width_) {
        text_->beginLayout();
        float widest = 0;
        int lines = 0;
        for (QTextLine line = text_->createLine(); line.isValid(); line = text_->createLine()) {
            if (width != unbounded)
                line.setLineWidth(width);
            else
                line.setNumColumns(1 << 24);
            // Each line sits in the middle of its own `line height` box, placed by the metrics
            // of its own fonts: a fallback font's taller ones would push the baseline down.
            const qreal ascent = std::min(line.ascent(), ascent_);
            const qreal descent = std::min(line.descent(), descent_);
            const qreal baseline =
                centred_baseline(ascent, descent, float(lines) * line_px_, line_px_);
            // setPosition takes the line's top, so its own ascent is subtracted to land on the
            // baseline. In a 24 pixel line with ascent 15 and descent 4 the baseline is (24 - 19)
            // / 2 + 15 = 17.5; a fallback font with ascent 18 moves the top to -0.5, not the
            // baseline.
            line.setPosition(QPointF(0, baseline - line.ascent()));
            widest = std::max(widest, static_cast<float>(line.naturalTextWidth()));
            ++lines;
        }
        text_->endLayout();
        // An empty text still takes the height of one line.
        natural_ = {std::ceil(widest), float(std::max(1, lines)) * line_px_};
        wrap_width_ = width;
    }
    return layout::leaf(limits, node_->width, node_->height, natural_);
}

void TextWidget::paintEvent(QPaintEvent*) {
    if (!text_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(to_qcolor(resolve_color()));
    if (cut()) {
        // Cut on a character boundary, "…" standing for the rest.
        const QTextLine line = text_->lineAt(0);
        const QFontMetricsF metrics(text_->font());
        painter.setFont(text_->font());
        // Adding the ascent to the line's top gives back the baseline from measure, so the text
        // does not jump when it becomes cut.
        painter.drawText(QPointF(0, line.position().y() + line.ascent()),
                         metrics.elidedText(text_->text(), Qt::ElideRight, width()));
        return;
    }
    if (kind() == Kind::RichText) {
        // Span colours are kept readable like the text's own, over the layout's formats.
        const auto& p = node_->get<RichTextProps>();
        QList<QTextLayout::FormatRange> colours;
        int at = 0;
        for (const Span& s : p.spans) {
            // Converted as in build_layout, so these offsets fall on the same characters as the
            // layout's formats. Uncoloured spans must advance the offset too.
            const int length = static_cast<int>(to_layout_text(s.text).size());
            if (s.color) {
                QTextLayout::FormatRange range;
                range.start = at, range.length = length;
                range.format.setForeground(
                    to_qcolor(readable(*s.color, *this, surface_.theme(), s.size.value_or(p.size),
                                       s.font.value_or(p.font).bold)));
                colours.push_back(range);
            }
            at += length;
        }
        text_->draw(&painter, QPointF(0, 0), colours);
        return;
    }
    const Alignment align = kind() == Kind::Text ? node_->get<TextProps>().align : Alignment::Start;
    // Lines were broken at the width given; align each inside the widget's own width.
    for (int i = 0; i < text_->lineCount(); ++i) {
        QTextLine line = text_->lineAt(i);
        // QTextLine adds its own position when drawing, so only the sideways shift is passed.
        line.draw(&painter, QPointF(layout::align_offset(align, float(width()),
                                                         float(line.naturalTextWidth())),
                                    0));
    }
}

// A set colour wins over the style, and a style that names no colour leaves the inherited one.
// Whichever is chosen still goes through readable.
Color TextWidget::resolve_color() const {
    if (kind() == Kind::Text) {
        const auto& p = node_->get<TextProps>();
        Color own = inherited_text_color(*this, surface_.theme());
        if (p.color)
            own = *p.color;
        else if (p.style)
            if (auto c = (*p.style)(surface_.theme()).color) own = *c;
        return readable(own, *this, surface_.theme(), p.size, p.font.bold);
    }
    const auto& p = node_->get<RichTextProps>();
    return readable(inherited_text_color(*this, surface_.theme()), *this, surface_.theme(), p.size,
                    p.font.bold);
}

}  // namespace varnolith::ui::qt
