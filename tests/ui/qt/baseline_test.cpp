// A line whose glyphs come partly from a fallback font (symbols, emoji) keeps the baseline and
// height of a line in the text's own font.

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness.hpp"

namespace varnolith::ui::qt::test {
namespace {

struct Ink {
    int top = -1, bottom = -1;  // rows with ink, from the widget's top
    friend bool operator==(const Ink&, const Ink&) = default;
};
void PrintTo(const Ink& ink, std::ostream* os) { *os << "rows " << ink.top << ".." << ink.bottom; }

// The rows holding dark pixels in `area` (surface coordinates) of a light-theme shot.
Ink ink_rows(const QImage& shot, const QRect& area, int widget_top) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 128) {
                if (ink.top < 0) ink.top = y - widget_top;
                ink.bottom = y - widget_top;
                break;
            }
    return ink;
}

// A widget that shows a line of text, and where the text's first letter starts in it.
struct TextKind {
    const char* name;
    std::function<El(const std::string&)> build;
    int text_left;
    int inset;  // rows at the top and bottom that belong to the widget's own box
};

const TextKind kinds[] = {
    {"text", [](const std::string& t) -> El { return text(t).size(16); }, 0, 0},
    {"rich_text", [](const std::string& t) -> El { return rich_text({span(t)}).size(16); }, 0, 0},
    {"checkbox_label",
     [](const std::string& t) -> El { return checkbox<Msg>(t, false).text_size(16); }, 24, 0},
    {"pick_list",
     [](const std::string& t) -> El {
         return pick_list<Msg>(std::vector<std::string>{t}, std::optional<std::string>(t),
                               [](std::string) { return Msg{"picked"}; })
             .text_size(16);
     },
     10, 2},
};

const char* const mixed_lines[] = {"Hx \u24D8", "Hx \U0001F4C1", "Hx \u2713 \u26A0 \u2192"};

TEST(TextBaseline, FallbackGlyphsKeepTheLinesBaselineAndHeight) {
    for (const TextKind& kind : kinds) {
        for (const char* mixed : mixed_lines) {
            SCOPED_TRACE(std::string(kind.name) + ": " + mixed);
            Harness h({600, 200});
            h.show(row<Msg>({container<Msg>(kind.build("Hx")).width(280),
                             container<Msg>(kind.build(mixed)).width(280)}));
            NodeWidget* plain = h.surface.root()->kids()[0]->kids()[0];
            NodeWidget* with_fallback = h.surface.root()->kids()[1]->kids()[0];
            EXPECT_EQ(with_fallback->height(), plain->height());
            const QImage shot = h.surface.grab().toImage();
            auto letter_ink = [&](NodeWidget* w) {
                const QPoint at = w->mapTo(&h.surface, QPoint(kind.text_left, kind.inset));
                return ink_rows(shot, QRect(at, QSize(4, w->height() - 2 * kind.inset)),
                                at.y() - kind.inset);
            };
            const Ink expected = letter_ink(plain);
            ASSERT_GE(expected.top, 0);
            EXPECT_EQ(letter_ink(with_fallback), expected);
        }
    }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
