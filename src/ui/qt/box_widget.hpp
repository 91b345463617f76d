#pragma once

// Rows, columns, containers, stacks, buttons and mouse areas: widgets that lay out children and
// paint at most a styled box behind them.

#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class BoxWidget final : public NodeWidget {
public:
    using NodeWidget::NodeWidget;

    bool handles_press() const override;
    bool handles_release() const override;
    bool draws() const override;
    void press(QPointF local) override;
    void release(QPointF local, bool over) override;
    void enter() override;
    void exit() override;
    void move(QPointF local) override;
    Qt::CursorShape cursor() const override;
    std::optional<std::pair<Radius, Shadow>> shadow() const override;
    std::optional<Color> text_color() const override;
    std::optional<Color> fill() const override { return look().background; }

    float label_width() override;

protected:
    Size measure(const layout::Limits& limits) override;
    float measure_min_width() override;
    float measure_word_min_width() override;
    void paintEvent(QPaintEvent* event) override;
    void on_apply(const Node* prev) override;

private:
    // How each kid counts towards the box's least width.
    enum class Least { Min, Label, Word };
    float least_width(Least least);
    struct Look {
        std::optional<Color> background;
        Border border;
        Shadow shadow;
        std::optional<Color> text;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look last_look_{};
    const Theme* looked_with_ = nullptr;  // the theme `last_look_` was taken in
    Look look() const;
    bool same_look_as(const Node& prev) const;
    bool enabled_button() const;
};

}  // namespace varnolith::ui::qt
