/*
 * Adds two attachments to an issue and to a bug, builds the supporting info section for each, and
 * checks that opening, adding, pasting and removing send messages with the right item id and,
 * where one applies, the right file name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/attachments.hpp"
#include "editor_fixture.hpp"
#include "views/header/header_queries.hpp"
#include "views/item_editor/supporting_info_section.hpp"

namespace varnolith::test {
namespace {

// Every attachment control of an issue and a bug sends its message for that item and file.
TEST(AttachmentControls, EachControlSendsItsMessageForTheItem) {
    for (const char* id : {"PQ-9", "BUG-1"}) {
        SCOPED_TRACE(id);
        App app = editor_app();
        // A reference and not a copy, so the files land in the App before the section is built
        // from it. The id is compared through std::string because comparing two char pointers
        // would compare addresses.
        std::vector<Attachment>& list =
            id == std::string("PQ-9") ? app.issues[1].attachments : app.bugs[1].attachments;
        list.emplace_back().filename = "shot.png";
        list.emplace_back().filename = "log.txt";
        Tree tree(supporting_info_section(app, found(app, id)));

        const struct {
            const char* text;
            Message expected;
        } controls[] = {
            {"shot.png", msg::OpenAttachment{id, "shot.png"}},
            {"log.txt", msg::OpenAttachment{id, "log.txt"}},
            {"Add", msg::AddAttachment{id}},
            {"Paste", msg::PasteImageAttachment{id}},
        };
        for (const auto& c : controls) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(pressed(tree, c.text), c.expected);
        }
        // The "×" after each name removes that file.
        const auto removes = buttons_reading(tree, "\u00D7");
        // The remove buttons all read the same and are told apart by position, so their order must
        // follow that of the attachments.
        ASSERT_EQ(removes.size(), 2u);
        EXPECT_EQ(pressed(removes[0]), Message(msg::RemoveAttachment{id, "shot.png"}));
        EXPECT_EQ(pressed(removes[1]), Message(msg::RemoveAttachment{id, "log.txt"}));
    }
}

}  // namespace
}  // namespace varnolith::test
