/*
 * Builds real folders and files inside a TempDir, runs the file tree code on them and checks what
 * comes back. The first tests walk the FileNode tree from build_file_tree: which names are listed,
 * in what order, how deep, and when the limits cut it off. The later ones read and write single
 * files and check the exact error text, and the last one judges names without touching the disk.
 * The small helpers turn a node into a list of names or find one child, so that expectations can
 * be plain lists.
 */
#include "storage/file_tree.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "file_helpers.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names_of(const FileNode& node) {
    std::vector<std::string> names;
    for (const FileNode& child : node.children) names.push_back(child.name);
    return names;
}

// Returns a pointer into the node's own children, so it is valid only while the tree lives;
// nullptr means no child has that name.
const FileNode* child_named(const FileNode& node, std::string_view name) {
    for (const FileNode& child : node.children)
        if (child.name == name) return &child;
    return nullptr;
}

// Hides the one-argument tree_of of file_helpers.hpp, because lookup stops at this unnamed
// namespace; without that the default argument would make such calls ambiguous. A failed build is
// recorded as a test failure and yields an empty tree, so the caller's checks still run.
FileTree tree_of(const fs::path& folder, FileTreeLimits limits = {}) {
    auto tree = build_file_tree(folder, limits);
    EXPECT_TRUE(tree) << (tree ? "" : tree.error());
    return tree ? std::move(*tree) : FileTree{};
}

TEST(FileTree, HidesToolFoldersAndSortsFoldersFirstWithoutCase) {
    TempDir dir;
    const fs::path p = dir / "project";
    // The folder "Build" and the file "build" sit side by side, which needs a file system that
    // tells case apart.
    for (const char* folder : {".git/objects", ".varnolith/default", "src/.cache", "Zeta", "alpha",
                               "Build", "node_modules/x"})
        fs::create_directories(p / folder);
    for (const char* file :
         {".gitignore", "b.txt", "A", "a.txt", "build", "src/target", "src/.env", "src/main.rs"})
        write_file(p / file, "x");
    const FileTree tree = tree_of(p);
    EXPECT_EQ(tree.root.name, "project");
    EXPECT_TRUE(tree.root.is_dir);
    // Hiding compares names with case, sorting does not: the file "build" is left out while the
    // folder "Build" stays, and "Build" comes after "alpha". Folders come first, then files in
    // their own order.
    EXPECT_EQ(names_of(tree.root), (std::vector<std::string>{"alpha", "Build", "src", "Zeta",
                                                             ".gitignore", "A", "a.txt", "b.txt"}));
    const FileNode* src = child_named(tree.root, "src");
    ASSERT_NE(src, nullptr);
    // Of the five entries in src, the folder .cache and the files target and .env are hidden too,
    // so the rules hold below the top level and for files as well as folders.
    EXPECT_EQ(names_of(*src), std::vector<std::string>{"main.rs"});
    EXPECT_EQ(src->children[0].path, p / "src" / "main.rs");
    EXPECT_FALSE(tree.truncated);
}

TEST(FileTree, StopsAtTheDepthLimit) {
    TempDir dir;
    fs::path deepest = dir / "p";
    // Makes p/d1/d2/.../d11, one level more than the tree is expected to show.
    for (int i = 1; i <= 11; ++i) deepest /= "d" + std::to_string(i);
    fs::create_directories(deepest);
    const FileTree tree = tree_of(dir / "p");
    const FileNode* node = &tree.root;
    int depth = 0;
    // Each folder holds a single child, so following children[0] reaches the deepest listed node;
    // depth counts the steps down from the root.
    while (!node->children.empty()) {
        node = &node->children[0];
        ++depth;
    }
    // The folder at the limit is still listed as a folder but has no children: d10 is there and
    // d11 is not.
    EXPECT_EQ(depth, 10);
    EXPECT_EQ(node->name, "d10");
    EXPECT_TRUE(node->is_dir);
}

// Links are listed like what they point to but never entered, so a loop ends at once.
TEST(FileTree, LinkedFoldersAreListedButNotEntered) {
    TempDir dir;
    const fs::path p = dir / "p";
    write_file(p / "lib" / "inner" / "x.c", "x");
    write_file(p / "z.txt", "z");
    fs::create_directory_symlink(p / "lib", p / "link-to-lib");
    // Points back to an ancestor, so a walk that entered links would go round p/lib/inner/loop
    // again and again.
    fs::create_directory_symlink(p, p / "lib" / "inner" / "loop");
    // Entering this one would list the whole file system of the machine.
    fs::create_directory_symlink("/", p / "root");
    // The target does not exist, and the expected list below has no "dangling": a link to nothing
    // is left out.
    fs::create_symlink(p / "gone", p / "dangling");
    const FileTree tree = tree_of(p);
    // A link sorts among the files by its own type.
    EXPECT_EQ(names_of(tree.root),
              (std::vector<std::string>{"lib", "link-to-lib", "root", "z.txt"}));
    const FileNode* link = child_named(tree.root, "link-to-lib");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->is_dir);
    EXPECT_TRUE(link->children.empty());
    // The link's stored target is kept as text; a real folder has no target at all, as the next
    // check shows.
    EXPECT_EQ(link->link_target, (p / "lib").string());
    EXPECT_EQ(child_named(tree.root, "lib")->link_target, std::nullopt);
    const FileNode& inner = child_named(tree.root, "lib")->children[0];
    EXPECT_EQ(names_of(inner), (std::vector<std::string>{"loop", "x.c"}));
    EXPECT_TRUE(child_named(inner, "loop")->children.empty());
}

TEST(FileTree, StopsAtTheEntryLimit) {
    TempDir dir;
    const fs::path p = dir / "p";
    for (const char* file : {"a/1", "a/2", "b", "c", "d"}) write_file(p / file, "x");
    const struct {
        std::size_t limit;
        bool truncated;
        std::vector<std::string> top;
    } cases[] = {{3, true, {"a"}}, {4, true, {"a", "b"}}, {6, false, {"a", "b", "c", "d"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const FileTree tree = tree_of(p, {.max_entries = c.limit});
        EXPECT_EQ(tree.truncated, c.truncated);
        EXPECT_EQ(names_of(tree.root), c.top);
    }
}

TEST(FileTree, ANameThatIsNotUtf8IsShownReadableAndStillOpensAndSaves) {
    TempDir dir;
    const fs::path p = dir / "p";
    // The lone byte E9 followed by a dot is not valid UTF-8, though Linux accepts it in a file
    // name.
    const std::string raw = "caf\xE9.txt";
    write_file(p / raw, "old");
    const FileTree tree = tree_of(p);
    ASSERT_EQ(tree.root.children.size(), 1u);
    const FileNode& node = tree.root.children[0];
    // The name is for display, with the bad byte replaced by U+FFFD (EF BF BD). The path keeps the
    // raw bytes, and that is what must be used to open or save the file.
    EXPECT_EQ(node.name, "caf\xEF\xBF\xBD.txt");
    EXPECT_EQ(node.path, p / raw);
    EXPECT_TRUE(is_text_file(node.path));
    auto text = read_text_file(node.path);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, "old");
    ASSERT_TRUE(write_text_file(p, node.path, "new"));
    EXPECT_EQ(file_text(p / raw), "new");
    // One entry left means that saving hit the same file and left neither a second file under the
    // readable name nor a temporary one.
    EXPECT_EQ(folder_names(p).size(), 1u);
}

TEST(FileTree, FailuresNameThePath) {
    TempDir dir;
    // The bytes FF and FE never occur in valid UTF-8.
    write_file(dir / "bad.txt", "\xFF\xFE");
    write_file(dir / "empty.txt", "");
    const struct {
        const char* name;
        std::string error;  // "" when it works
        std::string got;
    } cases[] = {
        {"tree_of_missing_folder", "Failed to read " + (dir / "none").string() + ": ",
         build_file_tree(dir / "none") ? "" : build_file_tree(dir / "none").error()},
        {"read_invalid_utf8", "Failed to read " + (dir / "bad.txt").string() + ": ",
         read_text_file(dir / "bad.txt") ? "" : read_text_file(dir / "bad.txt").error()},
        {"read_missing", "Failed to read " + (dir / "none.txt").string() + ": ",
         read_text_file(dir / "none.txt") ? "" : read_text_file(dir / "none.txt").error()},
        {"write_into_missing_folder", "Failed to write " + (dir / "no" / "x.txt").string() + ": ",
         write_text_file(dir.path(), dir / "no" / "x.txt", "x")
             ? ""
             : write_text_file(dir.path(), dir / "no" / "x.txt", "x").error()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // rfind from position 0 is a "starts with" test. An unexpected success leaves got empty
        // and fails here too; the size check then asks for some reason after the path.
        EXPECT_EQ(c.got.rfind(c.error, 0), 0u) << c.got;
        EXPECT_GT(c.got.size(), c.error.size());
    }
    // Writing does not create missing parent folders.
    EXPECT_FALSE(fs::exists(dir / "no"));
    // The fallback "?" tells a failed read from an empty file, which is valid and reads as "".
    EXPECT_EQ(read_text_file(dir / "empty.txt").value_or("?"), "");
}

// The file changed into something else, or grew, after its details were read: the read itself
// refuses it rather than waiting or reading on.
TEST(FileTree, RefusesWhatIsNoLongerASmallRegularFile) {
    TempDir dir;
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    // The link is followed to a device that never ends; reading until the end would not return.
    fs::create_symlink("/dev/zero", dir / "zero.txt");
    write_file(dir / "grown.txt", std::string(11, 'x'));
    write_file(dir / "fits.txt", std::string(10, 'x'));
    const struct {
        const char* name;
        const char* error_end;  // empty: read
    } cases[] = {{"fifo.txt", ": not a regular file"},
                 {"zero.txt", ": not a regular file"},
                 {"grown.txt", ": larger than 10 bytes"},
                 {"fits.txt", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 10 bytes is inclusive: the file of 11 is refused and the file of 10 is read
        // whole.
        auto text = read_text_file(dir / c.name, 10);
        if (std::string_view(c.error_end).empty()) {
            EXPECT_EQ(text.value_or(""), std::string(10, 'x'));
            continue;
        }
        ASSERT_FALSE(text);
        EXPECT_EQ(text.error(), "Failed to read " + (dir / c.name).string() + c.error_end);
    }
}

TEST(FileTree, TextFilesByExtensionOrWholeName) {
    const struct {
        const char* name;
        bool text;
    } cases[] = {
        {"main.RS", true},       {"LICENSE", true},          {"Makefile", true},
        {".gitignore", true},    {".env.production", true},  {"notes.Markdown", true},
        {"README.md", true},     {".env.local", true},       {"photo.jpeg", false},
        {"Makefile.bak", false}, {"data.bin", false},        {".bashrc", false},
        {"notes.", false},       {"Dockerfile.prod", false}, {"archive", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name alone decides, since none of these files is created here. Extensions match
        // without case (main.RS), while whole names must match entirely: Makefile is text but
        // Makefile.bak is not. A trailing dot, as in "notes.", gives no extension to match.
        EXPECT_EQ(is_text_file(fs::path("/p/src") / c.name), c.text);
    }
}

}  // namespace
}  // namespace varnolith::test
