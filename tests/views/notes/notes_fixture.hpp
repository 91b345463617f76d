#pragma once

// An App with a project and a small note tree: Work/ (plan.md, other.md), plan.md, ideas.md.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "element_query.hpp"
#include "storage/notes.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {

inline const std::filesystem::path notes_root = "/p/.varnolith/default/notes";

inline NoteNode note_leaf(const std::filesystem::path& path) {
    return NoteNode{
        .name = path.filename().string(), .path = path, .is_dir = false, .children = {}};
}

inline std::shared_ptr<const NoteNode> sample_note_tree() {
    const auto work = notes_root / "Work";
    return std::make_shared<const NoteNode>(NoteNode{
        .name = "notes",
        .path = notes_root,
        .is_dir = true,
        .children = {
            NoteNode{.name = "Work",
                     .path = work,
                     .is_dir = true,
                     .children = {note_leaf(work / "plan.md"), note_leaf(work / "other.md")}},
            note_leaf(notes_root / "plan.md"), note_leaf(notes_root / "ideas.md")}});
}

inline App notes_app() {
    App app;
    app.project = ProjectFile{};
    app.project_path = "/p";
    app.notes_tree = sample_note_tree();
    return app;
}

// A state of a view: how to set it up, the texts it shows and those it must not.
struct ViewStateCase {
    const char* name;
    std::function<void(App&)> set;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
};

inline void expect_texts(const Tree& tree, const ViewStateCase& c) {
    for (const std::string& text : c.shown) EXPECT_TRUE(tree.has_text(text)) << text;
    for (const std::string& text : c.absent) EXPECT_FALSE(tree.has_text(text)) << text;
}

}  // namespace varnolith::test
