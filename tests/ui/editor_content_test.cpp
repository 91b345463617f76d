/*
 * Checks where EditorContent puts text, cursor and selection when positions are byte offsets into
 * UTF-8 text.
 */
#include "ui/editor_content.hpp"

#include <gtest/gtest.h>

namespace varnolith::ui {
namespace {

struct EditCase {
    const char* name;
    EditorAction action;
    std::string text;
    std::size_t cursor;
};

TEST(EditorContent, AppliesEditsAndKeepsPositionsOnCharacters) {
    const EditCase cases[] = {
        {"insert_middle", editor::Edit{2, 2, "XY"}, "abXYc→d", 4},
        {"replace_range", editor::Edit{1, 3, "-"}, "a-→d", 2},
        {"past_the_end", editor::Edit{99, 99, "!"}, "abc→d!", 8},
        // Byte 4 lies inside the three-byte arrow: it is moved back to the arrow's start.
        {"mid_character", editor::Edit{4, 4, "_"}, "abc_→d", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The letters a, b and c are bytes 0 to 2, the arrow is 3 to 5 and d is 6, so the length
        // is 7. Offset 99 is cut to 7, and the cursor stands at 8 after the "!".
        EditorContent content("abc→d");
        content.apply(c.action);
        EXPECT_EQ(content.text(), c.text);
        EXPECT_EQ(content.cursor(), c.cursor);
        EXPECT_FALSE(content.has_selection());
    }
}

TEST(EditorContent, SelectionRunsFromAnchorToCursor) {
    EditorContent content("hello world");
    content.apply(editor::Select{6, 11});
    EXPECT_EQ(content.selected_text(), "world");
    // Now the anchor is 11 and the cursor 6: the text still reads forwards, while the cursor stays
    // at the selection's low end.
    content.apply(editor::Select{11, 6});
    EXPECT_EQ(content.selected_text(), "world");
    EXPECT_EQ(content.cursor(), 6u);
}

}  // namespace
}  // namespace varnolith::ui
