// Every text of every gallery state, in both themes, against what it is drawn on: the settled
// widget tree gives each text its colour and the fills beneath it (in paint order, translucent
// ones blended). Below 3:1 a text fails; body text below 4.5:1 is listed.

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "gallery.hpp"
#include "ui/contrast.hpp"
#include "ui/qt/legibility.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/text_widget.hpp"
#include "ui/theme/theme.hpp"
#include "ui/theme/widgets.hpp"

namespace varnolith::gallery_contrast_test {
namespace {

using ui::Color;
using ui::contrast;
using ui::over;
using ui::qt::NodeWidget;

std::string hex(Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", int(std::lround(c.r * 255)),
                  int(std::lround(c.g * 255)), int(std::lround(c.b * 255)));
    return out;
}

// What stands beneath `target`'s centre: the fills of the widgets painted before it that cover
// the point, blended over the window's background.
class Backdrop {
public:
    Backdrop(ui::qt::Surface& surface, const NodeWidget& target)
        : surface_(surface),
          target_(target),
          point_(target.mapTo(&surface, target.rect().center())),
          colour_(surface.theme().toolkit.background) {
        visit(surface.root());
    }
    Color colour() const { return colour_; }
    // An opaque fill painted after the text covers it, or its centre lies outside what clips
    // it: nobody reads it there.
    bool covered() const { return covered_ || !done_; }

private:
    void visit(NodeWidget* w) {
        if (covered_ || !w || !w->isVisible()) return;
        if (!QRect(w->mapTo(&surface_, QPoint(0, 0)), w->size()).contains(point_)) return;
        if (w == &target_) {
            done_ = true;
            return;
        }
        if (auto fill = w->fill()) {
            if (done_ && fill->a >= 1) covered_ = true;
            if (!done_) colour_ = over(*fill, colour_);
        }
        // Qt paints children in their stacking order.
        for (QObject* child : w->children())
            if (auto* kid = dynamic_cast<NodeWidget*>(child)) visit(kid);
    }

    ui::qt::Surface& surface_;
    const NodeWidget& target_;
    QPoint point_;
    Color colour_;
    bool done_ = false, covered_ = false;
};

// A text of a disabled control: inactive controls are left out of the measure.
bool inside_disabled_button(const NodeWidget& w) {
    for (const NodeWidget* p = w.parent_node(); p; p = p->parent_node())
        if (p->kind() == ui::Kind::Button && !p->node().get<ui::ButtonProps>().on_press.has_value())
            return true;
    return false;
}

struct Finding {
    std::string text;
    Color fg, bg;
    float ratio;
    bool large;  // 24 px, or bold from 18.66 px: 3:1 is its bar
};

void collect(ui::qt::Surface& surface, NodeWidget* w, std::vector<Finding>& out) {
    if (!w || !w->isVisible()) return;
    const ui::Theme& theme = surface.theme();
    auto add = [&](std::string text, Color fg, Color bg, float size, bool bold) {
        if (text.find_first_not_of(" \t\n") == std::string::npos) return;
        const Color drawn = over(fg, bg);
        out.push_back({std::move(text), drawn, bg, contrast(drawn, bg),
                       size >= 24 || (bold && size >= 18.66f)});
    };
    const ui::Kind kind = w->kind();
    const bool seen =
        (kind == ui::Kind::Text || kind == ui::Kind::RichText || kind == ui::Kind::PickList) &&
        !w->visibleRegion().isEmpty() && !inside_disabled_button(*w) &&
        !Backdrop(surface, *w).covered();
    if (seen && w->kind() == ui::Kind::Text) {
        const auto& p = w->node().get<ui::TextProps>();
        const auto* text = static_cast<const ui::qt::TextWidget*>(w);
        add(std::string(p.content.view()), text->color(), Backdrop(surface, *w).colour(), p.size,
            p.font.bold);
    } else if (seen && w->kind() == ui::Kind::RichText) {
        const auto& p = w->node().get<ui::RichTextProps>();
        // Drawn as the widget draws them: its own colour, spans in theirs made readable.
        const Color base = static_cast<const ui::qt::TextWidget*>(w)->color();
        const Color bg = Backdrop(surface, *w).colour();
        for (const ui::Span& s : p.spans) {
            const float size = s.size.value_or(p.size);
            const bool bold = s.font.value_or(p.font).bold;
            add(s.text, s.color ? ui::qt::readable(*s.color, *w, theme, size, bold) : base, bg,
                size, bold);
        }
    } else if (seen && w->kind() == ui::Kind::PickList) {
        const auto& p = w->node().get<ui::PickListProps>();
        const ui::PickListStyle s =
            p.style ? p.style(theme, ui::PickListStatus::Active)
                    : ui::theme::pick_list::standard(theme, ui::PickListStatus::Active);
        if (p.selected)
            add(*p.selected, ui::qt::readable(s.text_color, *w, theme, p.text_size, false),
                over(s.background, Backdrop(surface, *w).colour()), p.text_size, false);
    }
    for (NodeWidget* kid : w->kids()) collect(surface, kid, out);
}

TEST(GalleryContrast, EveryTextReachesThreeToOneAndBodyTextIsListedBelowFourAndAHalf) {
    // One line per text, colour pair and theme, with the states it was seen in.
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    std::map<Key, std::pair<float, std::vector<std::string>>> failing, body;
    for (const gallery::Entry& entry : gallery::all_entries())
        for (ui::ThemeKind kind : {ui::ThemeKind::Light, ui::ThemeKind::Dark}) {
            const char* theme = kind == ui::ThemeKind::Dark ? "dark" : "light";
            ui::qt::Surface surface;
            surface.setAttribute(Qt::WA_DontShowOnScreen);
            surface.resize(int(entry.size.width), int(entry.size.height));
            surface.set_theme(ui::Theme::of(kind));
            surface.show();
            surface.show_view(entry.build().share());
            QApplication::processEvents();
            surface.relayout();
            std::vector<Finding> found;
            collect(surface, surface.root(), found);
            for (const Finding& f : found) {
                const Key key{theme, f.text, hex(f.fg), hex(f.bg)};
                if (f.ratio >= 4.5f || (f.ratio >= 3 && f.large)) continue;
                auto& slot = f.ratio < 3 ? failing[key] : body[key];
                slot.first = f.ratio;
                slot.second.push_back(entry.name);
            }
        }
    auto line = [](const Key& k, const std::pair<float, std::vector<std::string>>& v) {
        std::string seen;
        for (std::size_t i = 0; i < v.second.size() && i < 3; ++i)
            seen += (i ? ", " : "") + v.second[i];
        if (v.second.size() > 3) seen += ", ...";
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.2f", double(v.first));
        return std::string(std::get<0>(k)) + " \"" + std::get<1>(k) + "\" " + std::get<2>(k) +
               " on " + std::get<3>(k) + " " + ratio + ":1 (" + seen + ")";
    };
    for (const auto& [k, v] : failing) ADD_FAILURE() << "below 3:1: " << line(k, v);
    std::cout << body.size() << " body texts below 4.5:1\n";
    for (const auto& [k, v] : body) std::cout << "  " << line(k, v) << "\n";
}

}  // namespace
}  // namespace varnolith::gallery_contrast_test
