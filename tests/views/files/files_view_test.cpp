/*
 * Covers the file browser from its row list to its two panes: the sidebar with the tree and the
 * viewer for the selected file. The tests start from one in-memory project tree and then change
 * single fields of the application state, such as the expanded folders, the filter, the loading
 * flags or the file details. The row tests call the list function directly, while the others
 * render a pane and look up texts and buttons in it. File details are filled in by hand, so a case
 * does not need the file to exist on disk.
 */
#include "views/files/files_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/message/files.hpp"
#include "element_query.hpp"
#include "views/components/inline_icons.hpp"
#include "views/files/file_viewer.hpp"
#include "views/settings/list_dialog_queries.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// Derives the name from the last part of the path and the key from the name in lower case.
// Children keep the order given, so callers must list them in the order in which the rows should
// appear.
FileNode node(const fs::path& path, bool is_dir, std::vector<FileNode> children = {}) {
    FileNode n;
    n.path = path;
    n.name = path.filename().string();
    n.key = n.name;
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    for (char& c : n.key) c = char(std::tolower(static_cast<unsigned char>(c)));
    n.is_dir = is_dir;
    n.children = std::move(children);
    return n;
}

const fs::path root = "/work/project";

// project/{docs/{readme.md, guide/{deep.txt}}, src/{main.rs}, notes.txt, photo.png}
App files_app(bool truncated = false) {
    App app;
    app.project = ProjectFile{};
    app.project_path = root;
    auto tree = std::make_shared<FileTree>();
    tree->root = node(root, true,
                      {node(root / "docs", true,
                            {node(root / "docs" / "guide", true,
                                  {node(root / "docs" / "guide" / "deep.txt", false)}),
                             node(root / "docs" / "readme.md", false)}),
                       node(root / "src", true, {node(root / "src" / "main.rs", false)}),
                       node(root / "notes.txt", false), node(root / "photo.png", false)});
    tree->truncated = truncated;
    app.file_tree = std::move(tree);
    // Only the top folder is open, so the rows are the project and its four direct children until
    // a test expands more.
    app.expanded_file_folders = {root};
    return app;
}

std::vector<std::string> row_names(const App& app) {
    std::vector<std::string> names;
    for (const FileTreeRow& row : file_tree_rows(app))
        names.push_back(std::string(static_cast<std::size_t>(row.depth) * 2, ' ') + row.node->name);
    return names;
}

TEST(FileTreeRows, ExpandedFoldersAndTheFilter) {
    // A filter narrows the rows but does not open folders. "READ" matches readme.md regardless of
    // case, so its folder docs stays visible, yet the file itself appears only once docs is
    // expanded. In the same way "deep" stops at the closed folder guide. Without a match even the
    // project row goes.
    const struct {
        const char* name;
        std::vector<fs::path> expanded;
        const char* filter;
        std::vector<std::string> rows;
    } cases[] = {
        {"root_open", {root}, "", {"project", "  docs", "  src", "  notes.txt", "  photo.png"}},
        {"collapsed_root", {}, "", {"project"}},
        {"filter_shows_collapsed_folder", {root}, "READ", {"project", "  docs"}},
        {"filter_inside_expanded",
         {root, root / "docs"},
         "READ",
         {"project", "  docs", "    readme.md"}},
        {"filter_deep", {root, root / "docs"}, "deep", {"project", "  docs", "    guide"}},
        {"no_match", {root}, "zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = files_app();
        app.expanded_file_folders = {c.expanded.begin(), c.expanded.end()};
        app.file_filter = c.filter;
        EXPECT_EQ(row_names(app), c.rows);
    }
}

TEST(FilesSidebar, RowsSendToggleOrOpenAndTheRefreshButtonReloads) {
    App app = files_app(true);
    app.open_file_path = root / "notes.txt";
    Tree tree(files_sidebar_view(app));
    // The row shows just the name, but the message carries the full path, which keeps files of the
    // same name in different folders apart.
    EXPECT_EQ(pressed(tree, "docs"), Message{msg::ToggleFileTreeFolder{root / "docs"}});
    EXPECT_EQ(pressed(tree, "notes.txt"), Message{msg::OpenFile{root / "notes.txt"}});
    EXPECT_TRUE(tree.has_text("More entries not shown"));
    EXPECT_EQ(typed(input_with_placeholder(tree, "Filter files..."), "x"),
              Message{msg::FileFilterChanged{"x"}});
    // The refresh button has no text, so the buttons without text are collected and compared as a
    // list. This fails if a second one appears. Each of them must have a message, as the result is
    // dereferenced unchecked.
    std::vector<Message> refresh;
    for (const ui::Node* b : tree.of_kind(ui::Kind::Button))
        if (tree.texts_under(b).empty()) refresh.push_back(*pressed(b));
    EXPECT_EQ(refresh, std::vector<Message>{msg::RefreshFileTree{}});
    // This hint belongs to the viewer pane and must not turn up in the sidebar.
    EXPECT_TRUE(tree.has_text("Select a file to view details") == false);
}

// The arrows in a row: a folder that opens has one, a linked folder (never entered) none.
std::size_t chevrons_in(const Tree& tree, const ui::Node* row) {
    std::size_t n = 0;
    // Both arrow icons count, so the result is the same whether the folder is open or closed.
    for (const ui::Node* d : tree.descendants(row))
        if (d->kind == ui::Kind::Svg && (d->get<ui::SvgProps>().handle == icons::chevron_right() ||
                                         d->get<ui::SvgProps>().handle == icons::chevron_down()))
            ++n;
    return n;
}

TEST(FilesSidebar, ALinkedFolderIsMarkedAndHasNoArrow) {
    App app = files_app();
    // Works on a copy of the tree and puts it back into the state once the link is in.
    auto tree = std::make_shared<FileTree>(*app.file_tree);
    FileNode link = node(root / "shared", true);
    link.link_target = "../shared";
    // Position 2 is behind docs and src and before the files, which keeps the folders together.
    // The insertion shifts the later children, so pointers to them taken earlier would no longer
    // be valid.
    tree->root.children.insert(tree->root.children.begin() + 2, std::move(link));
    app.file_tree = std::move(tree);
    Tree view(files_sidebar_view(app));
    const ui::Node* linked = view.button_with_text("shared");
    const ui::Node* plain = view.button_with_text("docs");
    ASSERT_NE(linked, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(chevrons_in(view, linked), 0u);
    EXPECT_EQ(view.texts_under(linked), (std::vector<std::string>{"shared", "→ ../shared"}));
    EXPECT_EQ(chevrons_in(view, plain), 1u);
    EXPECT_EQ(view.texts_under(plain), std::vector<std::string>{"docs"});
}

TEST(FilesSidebar, BodyStates) {
    // The loading and error cases keep a full tree in the state, to show that either one replaces
    // the rows instead of standing beside them.
    const struct {
        const char* name;
        bool loading;
        std::optional<std::string> error;
        bool tree;
        std::vector<const char*> shown;
    } cases[] = {
        {"no_project", false, {}, false, {"No project loaded.", "Open a project to view files."}},
        {"loading", true, {}, true, {"Loading..."}},
        {"error", false, "Failed to read /p: gone", true, {"Failed to read /p: gone"}},
        {"tree", false, {}, true, {"project", "notes.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = files_app();
        // Dropping the tree is enough to get the "No project loaded." text, although the state
        // still holds a project and its path.
        if (!c.tree) app.file_tree.reset();
        app.file_tree_loading = c.loading;
        app.file_tree_error = c.error;
        Tree tree(files_sidebar_view(app));
        for (const char* text : c.shown) EXPECT_TRUE(tree.has_text(text)) << text;
        // The picture's row stands for the tree as a whole: it may be visible in the last case and
        // in no other.
        EXPECT_EQ(tree.has_text("photo.png"), std::string(c.name) == "tree");
    }
}

TEST(FileViewer, PaneCases) {
    const Timestamp noon{1'700'000'000, 0};
    // Sizes use steps of 1024: 2560 bytes are 2.5 KB, and 1'048'577 bytes, one more than 1024 *
    // 1024, round to 1.0 MB. The folder's 2 items are guide and readme.md, its direct children in
    // the tree; deep.txt further down is not counted. Empty details are not regular and have no
    // special kind, so "gone" is shown like a folder, with 0 items and an unknown time. The
    // expected time comes from local_minute_text, so it follows the time zone of the machine.
    const struct {
        const char* name;
        std::optional<fs::path> selected;
        bool loading;
        std::optional<std::string> error;
        std::optional<FileDetails> details;
        std::vector<std::string> shown;
    } cases[] = {
        {"nothing", {}, false, {}, {}, {"Select a file to view details"}},
        {"loading", root / "a.txt", true, {}, {}, {"Loading file..."}},
        {"failed",
         root / "a.txt",
         false,
         "Failed to read a: bad",
         {},
         {"Failed to load file", "Failed to read a: bad"}},
        {"picture",
         root / "photo.png",
         false,
         {},
         FileDetails{true, 2560, noon, {}},
         {"photo.png", "Size:", "2.5 KB", "Modified:", local_minute_text(noon)}},
        {"big_text",
         root / "big.txt",
         false,
         {},
         FileDetails{true, 1'048'577, noon, {}},
         {"Size:", "1.0 MB"}},
        {"folder",
         root / "docs",
         false,
         {},
         FileDetails{false, 0, noon, {}},
         {"Contents:", "2 items"}},
        {"gone", root / "notes.txt", false, {}, FileDetails{}, {"Contents:", "0 items", "Unknown"}},
        {"pipe",
         root / "fifo.txt",
         false,
         {},
         FileDetails{false, 0, noon, "Named pipe"},
         {"fifo.txt", "Type:", "Named pipe",
          "Modified:", "Not opened: only regular files are shown as text."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = files_app();
        app.open_file_path = c.selected;
        app.file_loading = c.loading;
        app.file_read_error = c.error;
        app.file_details = c.details;
        Tree tree(file_viewer_view(app));
        for (const std::string& text : c.shown) EXPECT_TRUE(tree.has_text(text)) << text;
        // A folder's count only: a pipe or a device has no contents to count.
        const bool counted = !c.loading && !c.error && c.details && !c.details->is_regular &&
                             c.details->special_kind.empty();
        EXPECT_EQ(tree.has_text("Contents:"), counted);
    }
}

TEST(FileViewer, TheSaveButtonFollowsTheEdits) {
    // Trailing white space does not count as an edit: "hello" followed by extra blank lines and
    // spaces leaves the title unmarked and the button off. While saving, the mark stays in the
    // title but the button sends nothing, so a save cannot be started twice.
    const struct {
        const char* name;
        std::string editor_text;
        bool saving;
        const char* title;
        const char* label;
        bool live;
    } cases[] = {
        {"unchanged", "hello\n", false, "a.txt", "Save", false},
        {"trailing_blanks_only", "hello\n\n  ", false, "a.txt", "Save", false},
        {"edited", "hello world\n", false, "a.txt \u2022", "Save", true},
        {"saving", "hello world\n", true, "a.txt \u2022", "Saving...", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = files_app();
        app.open_file_path = root / "a.txt";
        // The saved text is the base for the comparison and the editor content is the current
        // state; the view works out the edited mark from the two.
        app.file_saved_text = "hello\n";
        app.file_editor = ui::EditorContent(c.editor_text);
        app.file_saving = c.saving;
        Tree tree(file_viewer_view(app));
        EXPECT_TRUE(tree.has_text(c.title));
        EXPECT_TRUE(tree.has_text((root / "a.txt").string()));
        EXPECT_EQ(pressed(tree, c.label),
                  c.live ? std::optional<Message>(msg::SaveFile{}) : std::nullopt);
        const auto editors = tree.of_kind(ui::Kind::TextEditor);
        ASSERT_EQ(editors.size(), 1u);
        // The editor keeps the text exactly as typed, including the trailing blanks that the
        // comparison ignores.
        EXPECT_EQ(editors[0]->get<ui::TextEditorProps>().content.text(), c.editor_text);
    }
}

}  // namespace
}  // namespace varnolith::test
