/*
 * Checks the notes sidebar at two levels: the rows that note_tree_rows makes from an App, and the
 * whole rendered sidebar with its header, filter and drag handling. The helpers reduce both to
 * plain lists of names or messages, so a test can compare content and order in one step. The tests
 * steer the view through App fields such as the filter, the expanded folders and the dragged path,
 * and build it again after a change, since an existing Tree doesn't follow the App.
 */
#include "views/notes/notes_view.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/message/notes.hpp"
#include "notes_fixture.hpp"
#include "views/components/inline_icons.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// The names shown in the tree rows, in order.
std::vector<std::string> row_names(const App& app) {
    std::vector<std::string> names;
    // The tree is dereferenced, so the App must have one; the filter and expanded folders reach
    // the rows through note_tree_context.
    for (const auto& row : note_tree_rows(*app.notes_tree, 0, note_tree_context(app), true)) {
        const auto texts = Tree(row).texts();
        // The name is taken to be the last text of a row. A row without texts yields "?", so it
        // still counts and makes a comparison fail visibly.
        names.push_back(texts.empty() ? "?" : texts.back());
    }
    return names;
}

// The member pointer picks the event, so one helper serves enter, exit, press and release. The
// message is copied out, which lets the result outlive the tree; an event that holds no Message
// gives nullopt.
std::optional<Message> mouse_message(const ui::Node* n, ui::AnyMessage ui::MouseAreaProps::*event) {
    const Message* m = (n->get<ui::MouseAreaProps>().*event).get<Message>();
    return m ? std::optional<Message>(*m) : std::nullopt;
}

// The mouse areas that accept a drop: what entering them sends.
std::vector<Message> drop_targets(const Tree& tree) {
    // Areas without an enter message are skipped, which leaves out the drag handles. The order is
    // that of of_kind, and the tests rely on it.
    std::vector<Message> out;
    for (const ui::Node* n : tree.of_kind(ui::Kind::MouseArea))
        if (auto m = mouse_message(n, &ui::MouseAreaProps::on_enter)) out.push_back(*m);
    return out;
}

// notes_app supplies a listed tree, so the loading and error cases show that both states hide old
// rows. A filter without matches must not claim "No notes yet.", because the tree itself isn't
// empty. A missing tree reads as "Loading notes..." while a project is open and as "No project
// loaded." without one.
TEST(NotesSidebar, ShowsWhatTheListingLeftToShow) {
    const ViewStateCase cases[] = {
        {"loading", [](App& a) { a.notes_loading = true; }, {"Loading..."}, {"plan.md"}},
        {"error_over_the_old_tree",
         [](App& a) { a.notes_error = "Failed to read directory: gone"; },
         {"Failed to read directory: gone"},
         {"plan.md"}},
        {"tree", [](App&) {}, {"Work", "plan.md", "ideas.md"}, {"No notes yet."}},
        {"empty_tree",
         [](App& a) {
             a.notes_tree = std::make_shared<const NoteNode>(
                 NoteNode{.name = "notes", .path = notes_root, .is_dir = true, .children = {}});
         },
         {"No notes yet.", "Click the + button to create a note."},
         {}},
        {"filter_hides_everything",
         [](App& a) { a.notes_filter = "zzz"; },
         {},
         {"No notes yet.", "plan.md"}},
        {"no_project",
         [](App& a) {
             a.project.reset();
             a.notes_tree.reset();
         },
         {"No project loaded.", "Open a project to view notes."},
         {}},
        {"not_listed_yet", [](App& a) { a.notes_tree.reset(); }, {"Loading notes..."}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = notes_app();
        c.set(app);
        Tree tree(notes_sidebar_view(app));
        // The heading stays in every state, so it is checked outside the case table.
        EXPECT_TRUE(tree.has_text("Notes"));
        expect_texts(tree, c);
    }
}

TEST(NotesSidebar, HeaderButtonsAndFilterSendTheirMessages) {
    App app = notes_app();
    Tree tree(notes_sidebar_view(app));
    const std::vector<Message> sent = sent_messages(tree);
    // The three header buttons come first and the rows add messages after them, hence a minimum
    // rather than an exact count. The assert also guards the indexing below.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], Message{msg::OpenNewFolderDialog{std::nullopt}});
    EXPECT_EQ(sent[1], Message{msg::OpenNewNoteDialog{std::nullopt}});
    EXPECT_EQ(sent[2], Message{msg::RefreshNotes{}});
    EXPECT_EQ(typed(input_with_placeholder(tree, "Filter notes..."), "pl"),
              Message{msg::NotesFilterChanged{"pl"}});
}

TEST(NotesSidebar, RowsOpenNotesToggleFoldersAndEditFolders) {
    App app = notes_app();
    EXPECT_EQ(row_names(app), (std::vector<std::string>{"Work", "plan.md", "ideas.md"}));
    // Folders start collapsed and open when their path is in this set. The rows then run depth
    // first, so the first plan.md is the one in Work and the second the one at the root.
    app.expanded_note_folders.insert(notes_root / "Work");
    EXPECT_EQ(row_names(app),
              (std::vector<std::string>{"Work", "plan.md", "other.md", "plan.md", "ideas.md"}));

    Tree tree(notes_sidebar_view(app));
    EXPECT_EQ(pressed(tree, "ideas.md"), Message{msg::OpenNote{notes_root / "ideas.md"}});
    EXPECT_EQ(pressed(tree, "Work"), Message{msg::ToggleNoteFolder{notes_root / "Work"}});
    // Editing a folder has its own control in the row, apart from the press on the name that
    // toggles it, so the message is looked for in the whole tree.
    EXPECT_TRUE(sends(tree, msg::OpenFolderDialog{notes_root / "Work"}));
    EXPECT_TRUE(sends(tree, msg::OpenNote{notes_root / "Work" / "other.md"}));
    // Each row's handle starts a drag of its entry.
    std::vector<Message> drags;
    for (const ui::Node* n : tree.of_kind(ui::Kind::MouseArea))
        if (auto m = mouse_message(n, &ui::MouseAreaProps::on_press)) drags.push_back(*m);
    // One handle for each visible row: Work, its two notes and the two root notes. Index 0 is
    // therefore Work and index 4 ideas.md.
    ASSERT_EQ(drags.size(), 5u);
    EXPECT_EQ(drags[0], Message{msg::NoteDragStart{notes_root / "Work"}});
    EXPECT_EQ(drags[4], Message{msg::NoteDragStart{notes_root / "ideas.md"}});
}

TEST(NotesSidebar, AFilterShowsMatchingNotesAndTheFoldersThatHoldThem) {
    App app = notes_app();
    app.notes_filter = "PLAN";
    // Matching ignores case. Work stays because it holds a plan.md, but the filter doesn't open
    // it, so its note appears once the folder is expanded below; other.md remains hidden even
    // then.
    EXPECT_EQ(row_names(app), (std::vector<std::string>{"Work", "plan.md"}));
    app.expanded_note_folders.insert(notes_root / "Work");
    EXPECT_EQ(row_names(app), (std::vector<std::string>{"Work", "plan.md", "plan.md"}));

    // Work's own name contains neither "PLAN" nor "idea", so the first match comes from its child.
    // "idea" fails because ideas.md is a sibling of Work, and an empty filter matches.
    const NoteNode& work = app.notes_tree->children.front();
    EXPECT_TRUE(note_node_matches(work, "PLAN"));
    EXPECT_FALSE(note_node_matches(work, "idea"));
    EXPECT_TRUE(note_node_matches(work, ""));
}

TEST(NotesSidebar, WhileDraggingFoldersAndTheRootTakeTheDrop) {
    App app = notes_app();
    Tree idle(notes_sidebar_view(app));
    EXPECT_FALSE(idle.has_text("Notes (root)"));
    EXPECT_TRUE(drop_targets(idle).empty());

    app.dragged_note = notes_root / "ideas.md";
    Tree dragging(notes_sidebar_view(app));
    EXPECT_TRUE(dragging.has_text("Notes (root)"));
    // The root comes first, then the folder; the notes themselves take no drop.
    EXPECT_EQ(drop_targets(dragging),
              (std::vector<Message>{msg::NoteDragOver{notes_root},
                                    msg::NoteDragOver{notes_root / "Work"}}));
    // Each area that reacts to entering must also react to leaving and to release, or a drag could
    // enter a target without a way to leave it or finish there.
    for (const ui::Node* n : dragging.of_kind(ui::Kind::MouseArea)) {
        if (!mouse_message(n, &ui::MouseAreaProps::on_enter)) continue;
        EXPECT_EQ(mouse_message(n, &ui::MouseAreaProps::on_exit), Message{msg::NoteDragLeave{}});
        EXPECT_EQ(mouse_message(n, &ui::MouseAreaProps::on_release), Message{msg::NoteDrop{}});
    }

    app.dragged_note = notes_root / "Work";  // a folder is no target for itself
    EXPECT_EQ(drop_targets(Tree(notes_sidebar_view(app))),
              (std::vector<Message>{msg::NoteDragOver{notes_root}}));
}

TEST(NotesSidebar, ALinkedFolderIsMarkedHasNoArrowAndTakesNoDrop) {
    App app = notes_app();
    // The shared tree is const, so the test copies it, inserts the link between Work and plan.md,
    // and installs the result as a new tree.
    NoteNode tree = *app.notes_tree;
    NoteNode link{.name = "Shared", .path = notes_root / "Shared", .is_dir = true, .children = {}};
    link.link_target = "/srv/shared";
    tree.children.insert(tree.children.begin() + 1, std::move(link));
    app.notes_tree = std::make_shared<const NoteNode>(std::move(tree));
    // Counts both arrow directions, so the result doesn't depend on whether a folder is open.
    auto chevrons_in = [](const Tree& view, const ui::Node* row) {
        std::size_t n = 0;
        for (const ui::Node* d : view.descendants(row))
            if (d->kind == ui::Kind::Svg &&
                (d->get<ui::SvgProps>().handle == icons::chevron_right() ||
                 d->get<ui::SvgProps>().handle == icons::chevron_down()))
                ++n;
        return n;
    };
    Tree view(notes_sidebar_view(app));
    const ui::Node* linked = view.button_with_text("Shared");
    const ui::Node* plain = view.button_with_text("Work");
    ASSERT_NE(linked, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(chevrons_in(view, linked), 0u);
    EXPECT_TRUE(view.has_text("→ /srv/shared"));
    // The ordinary folder is the control: its one arrow proves that the count of zero above isn't
    // just a failure to recognise the icons.
    EXPECT_EQ(chevrons_in(view, plain), 1u);
    // Moving into a linked folder is refused, so it offers no drop.
    app.dragged_note = notes_root / "ideas.md";
    EXPECT_EQ(drop_targets(Tree(notes_sidebar_view(app))),
              (std::vector<Message>{msg::NoteDragOver{notes_root},
                                    msg::NoteDragOver{notes_root / "Work"}}));
}

}  // namespace
}  // namespace varnolith::test
