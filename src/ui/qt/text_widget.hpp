#pragma once

// Plain and rich text: measured and drawn with QTextLayout, wrapped at word boundaries inside the
// width it is given, each line `size x line height` tall.

#include <QTextLayout>

#include <memory>

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class TextWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;
    ~TextWidget() override;
    bool draws() const override { return true; }
    float label_width() override;
    void enter() override;
    void exit() override;
    // Whether the text is drawn cut with "…" (it gives way and was given less than its line).
    bool cut() const;
    // The colour it is drawn in: its own, else its nearest coloured ancestor's, else the theme's.
    Color color() const { return resolve_color(); }

protected:
    Size measure(const layout::Limits& limits) override;
    float measure_min_width() override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void on_apply(const Node* prev) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build_layout();
    Wrapping wrapping() const;
    // The widths of the text broken after every word, and on one line.
    float widest_word();
    float whole_line();
    Color resolve_color() const;

    std::unique_ptr<QTextLayout> text_;
    float line_px_ = 0;
    // The largest ascent and descent of the fonts the text asks for, fallbacks left out.
    qreal ascent_ = 0, descent_ = 0;
    float wrap_width_ = -1;
    Size natural_{};
    float whole_line_ = -1;
    QPointer<QWidget> tip_;  // the whole text of a cut one
};

// The colour a text takes from its own style, else its nearest coloured ancestor, else the theme.
Color inherited_text_color(const NodeWidget& from, const Theme& theme);

}  // namespace varnolith::ui::qt
