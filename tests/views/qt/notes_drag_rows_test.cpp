// The notes tree drawn before and during a drag: the "Notes (root)" row that the drag brings
// takes a place kept for it, so no row moves under the pointer.

#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/state/app.hpp"
#include "storage/notes.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/notes/notes_view.hpp"

namespace varnolith::notes_drag_rows_test {
namespace {

using ui::qt::NodeWidget;

// The tree and the dragged path are both built from this constant, so the dragged note's path
// equals the path of its node.
const std::filesystem::path root = "/p/.varnolith/default/notes";

App notes_app(TextSize size) {
    App app;
    app.project = ProjectFile{};
    app.project_path = "/p";
    app.text_size = size;
    auto note = [](const std::filesystem::path& p) {
        return NoteNode{.name = p.filename().string(), .path = p, .is_dir = false, .children = {}};
    };
    app.notes_tree = std::make_shared<const NoteNode>(
        NoteNode{.name = "notes",
                 .path = root,
                 .is_dir = true,
                 .children = {NoteNode{.name = "Work",
                                       .path = root / "Work",
                                       .is_dir = true,
                                       .children = {note(root / "Work" / "plan.md")}},
                              note(root / "ideas.md"), note(root / "todo.md")}});
    return app;
}

// Tops are taken in surface coordinates, so rows at different depths compare directly. The text is
// the key: a text drawn twice keeps only the top of the later one, so look up only texts that
// occur once.
void tops(NodeWidget* w, ui::qt::Surface& surface, std::map<std::string, int>& out) {
    if (w->kind() == ui::Kind::Text)
        out[std::string(w->node().get<ui::TextProps>().content.view())] =
            w->mapTo(&surface, QPoint(0, 0)).y();
    for (NodeWidget* kid : w->kids()) tops(kid, surface, out);
}

// Each call draws on a new surface, so nothing carries over from the earlier drawing, such as a
// scroll offset or kept widgets. The widgets go with the surface; only the numbers are returned.
std::map<std::string, int> row_tops(const App& app) {
    ui::qt::Surface surface;
    surface.resize(300, 600);
    surface.show();
    surface.show_view(notes_sidebar_view(app).take());
    QApplication::processEvents();
    std::map<std::string, int> out;
    tops(surface.root(), surface, out);
    return out;
}

TEST(NotesDragRows, StartingADragMovesNoRow) {
    for (TextSize size : {TextSize::Small, TextSize::Medium, TextSize::ExtraLarge}) {
        SCOPED_TRACE(int(size));
        App app = notes_app(size);
        const auto before = row_tops(app);
        // The one change between the two drawings, so a row that moves can only have moved because
        // of the drag.
        app.dragged_note = root / "ideas.md";
        const auto during = row_tops(app);
        // Checked before the rows: without the extra row in the tree, equal tops would prove
        // nothing about the place kept for it.
        ASSERT_TRUE(during.contains("Notes (root)"));
        for (const char* row : {"Work", "ideas.md", "todo.md"}) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(before.contains(row));
            ASSERT_TRUE(during.contains(row));
            EXPECT_EQ(before.at(row), during.at(row));
        }
        // The root row must also sit above the first folder, where an inserted row would otherwise
        // push the others down.
        EXPECT_LT(during.at("Notes (root)"), during.at("Work"));
    }
}

}  // namespace
}  // namespace varnolith::notes_drag_rows_test
