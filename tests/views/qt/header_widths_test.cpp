// The header and its channel menu drawn at window widths where they are tight: labels and counts
// keep one line, and the project and channel names give way by being cut.

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/text_widget.hpp"
#include "views/header/header_fixture.hpp"
#include "views/header/header_menus.hpp"
#include "views/header/header_view.hpp"
#include "views/header/search_filter_bar.hpp"

namespace varnolith::header_widths_test {
namespace {

using ui::qt::NodeWidget;

void texts_in(NodeWidget* w, std::vector<ui::qt::TextWidget*>& out) {
    if (auto* t = dynamic_cast<ui::qt::TextWidget*>(w)) out.push_back(t);
    for (NodeWidget* kid : w->kids()) texts_in(kid, out);
}

ui::qt::TextWidget* text_of(ui::qt::Surface& surface, const std::string& content) {
    std::vector<ui::qt::TextWidget*> all;
    texts_in(surface.root(), all);
    for (auto* t : all)
        if (t->node().get<ui::TextProps>().content == content) return t;
    return nullptr;
}

float one_line(const ui::qt::TextWidget& t) {
    const auto& p = t.node().get<ui::TextProps>();
    return p.size * p.line_height + 0.5f;
}

App tight_app() {
    App app = test::header_app();
    app.project->project.name = "Varnolith Desktop Application";
    app.invalid_files = {{"/p/.varnolith/default/issues/PRO-9.yaml", "issue", "bad"}};
    app.selected_channel_id = "long";
    app.channels.push_back({"long", "Infrastructure and Operations", "long", "#98C379", {}, 2});
    app.issues = {test::item_in<Issue>("PRO-3", "todo", "long")};
    return app;
}

// Labels never break inside a word. The names give way first: once they are cut, labels stay
// whole on one line, down to 1000 px; only the invalid-files badge at the narrowest widths leaves
// too little room, and then a label wraps between its words.
TEST(HeaderWidths, LabelsKeepTheirWordsAndNamesAreCut) {
    const struct {
        const char* name;
        int width;
        bool badge;
        bool whole;  // every label on one line
    } cases[] = {
        {"w1000", 1000, false, true},       {"w1020", 1020, false, true},
        {"w1040", 1040, false, true},       {"w1400", 1400, false, true},
        {"badge_w1000", 1000, true, false}, {"badge_w1005", 1005, true, false},
        {"badge_w1010", 1010, true, true},  {"badge_w1015", 1015, true, true},
        {"badge_w1020", 1020, true, true},  {"badge_w1025", 1025, true, true},
        {"badge_w1030", 1030, true, true},  {"badge_w1035", 1035, true, true},
        {"badge_w1040", 1040, true, true},  {"badge_w1400", 1400, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = tight_app();
        if (!c.badge) app.invalid_files.clear();
        ui::qt::Surface surface;
        surface.resize(c.width, 200);
        surface.show();
        surface.show_view(ui::column<Message>({header_view(app, false)}).width(ui::Fill).take());
        QApplication::processEvents();
        std::vector<std::string> labels{"+", "New", "Ctrl+K", "Agent Tasks", "Knowledge"};
        if (c.badge) labels.push_back("1 invalid");
        for (const std::string& label : labels) {
            SCOPED_TRACE(label);
            ui::qt::TextWidget* t = text_of(surface, label);
            ASSERT_NE(t, nullptr);
            EXPECT_GE(float(t->width()), t->min_width() - 0.5f) << "a word was broken";
            if (c.whole) {
                EXPECT_LE(t->height(), one_line(*t)) << "the label wrapped";
                EXPECT_GE(float(t->width()), t->label_width() - 0.5f);
            }
            EXPECT_LE(t->mapTo(&surface, QPoint(t->width(), 0)).x(), c.width);
        }
        ui::qt::TextWidget* name = text_of(surface, app.project->project.name);
        ASSERT_NE(name, nullptr);
        EXPECT_LE(name->height(), one_line(*name));
        EXPECT_EQ(name->cut(), c.width <= 1040);
    }
}

// The filter bar under the header: its labels keep one line and their width and nothing runs past
// the window; chips that do not fit flow onto a second line, and a chip row wider than a line has
// its names cut.
TEST(HeaderWidths, FilterBarLabelsStayWholeAndChipsGiveWay) {
    const struct {
        const char* name;
        int width;
        bool long_chips;
        bool chip_cut;  // some chip's name is cut
        bool wraps;     // the controls take a second line
    } cases[] = {
        {"w1000", 1000, false, false, true},    {"w1020", 1020, false, false, true},
        {"w1040", 1040, false, false, true},    {"w1400", 1400, false, false, false},
        {"long_w1000", 1000, true, true, true}, {"long_w1020", 1020, true, true, true},
        {"long_w1040", 1040, true, true, true}, {"long_w1400", 1400, true, false, true},
    };
    const std::vector<std::string> labels{"Filter", "Sort", "Status:", "Outstanding",
                                          "Group:", "Epic", "▾",       "+"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = tight_app();
        app.epics = {test::fixture_epic("PRO-2", c.long_chips
                                                     ? "Faster start-up on large projects with "
                                                       "many channels and folders"
                                                     : "Start-up")};
        app.labels.push_back({"review",
                              c.long_chips ? "Needs design review before the release" : "review",
                              "#C678DD", std::nullopt});
        app.type_filters = {ItemType::Bug};
        app.label_filters = {"docs", "review"};
        app.epic_filters = {"PRO-2"};
        app.sort_criteria = {{SortField::Priority, SortDirection::Descending},
                             {SortField::Title, SortDirection::Ascending}};
        ui::qt::Surface surface;
        surface.resize(c.width, 200);
        surface.show();
        surface.show_view(ui::column<Message>({search_filter_bar(app, app.text_size, false)})
                              .width(ui::Fill)
                              .take());
        QApplication::processEvents();
        std::vector<ui::qt::TextWidget*> all;
        texts_in(surface.root(), all);
        bool some_cut = false;
        for (ui::qt::TextWidget* t : all) {
            const std::string text(t->node().get<ui::TextProps>().content.view());
            SCOPED_TRACE(text);
            EXPECT_LE(float(t->height()), std::ceil(one_line(*t))) << "the text wrapped";
            EXPECT_GE(float(t->width()), t->min_width() - 0.5f);
            EXPECT_LE(t->mapTo(&surface, QPoint(t->width(), 0)).x(), c.width - 16);
            some_cut = some_cut || t->cut();
        }
        for (const std::string& label : labels) {
            SCOPED_TRACE(label);
            ui::qt::TextWidget* t = text_of(surface, label);
            ASSERT_NE(t, nullptr);
            EXPECT_GE(float(t->width()), t->label_width() - 0.5f);
        }
        EXPECT_EQ(some_cut, c.chip_cut);
        // One line of the bar is the search field's height and the padding: under 60 px.
        EXPECT_EQ(surface.root()->kids()[0]->height() > 60, c.wraps);
    }
}

TEST(HeaderWidths, ChannelMenuCountStaysOnItsLine) {
    App app = tight_app();
    app.channel_menu_open = true;
    for (TextSize size : {TextSize::Medium, TextSize::Large, TextSize::ExtraLarge}) {
        SCOPED_TRACE(int(size));
        app.text_size = size;
        ui::qt::Surface surface;
        surface.resize(1000, 600);
        surface.show();
        auto menus = header_menus(app);
        ASSERT_TRUE(menus.has_value());
        surface.show_view(std::move(*menus).take());
        QApplication::processEvents();
        ui::qt::TextWidget* count = text_of(surface, "(1)");
        ui::qt::TextWidget* name = text_of(surface, "Infrastructure and Operations");
        ASSERT_NE(count, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_LE(count->height(), one_line(*count));
        EXPECT_LE(name->height(), one_line(*name));
        EXPECT_TRUE(name->cut());
    }
}

}  // namespace
}  // namespace varnolith::header_widths_test
