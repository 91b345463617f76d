// Writes and removals below a root never pass a symbolic link or leave the root, whether the
// kernel resolves the path or the component walk does.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>

#include "file_helpers.hpp"
#include "storage/beneath.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// `root/real/a.txt`, `root/link` -> outside, `root/real/deep` -> outside, `root/file.txt` ->
// outside/o.txt, and the outside folder with `o.txt`.
struct Layout {
    TempDir dir;
    // `root` and `outside` are built from `dir`, so `dir` has to stay declared before them. They
    // are siblings, which lets two steps up from `root/real` reach `outside`.
    fs::path root = dir / "root";
    fs::path outside = dir / "outside";
    Layout() {
        // The two files come first because the links below need `root` and `root/real` to exist
        // already.
        write_file(root / "real" / "a.txt", "a");
        write_file(outside / "o.txt", "theirs");
        fs::create_directories(outside / "sub");
        fs::create_directory_symlink(outside, root / "link");
        fs::create_directory_symlink(outside, root / "real" / "deep");
        fs::create_symlink(outside / "o.txt", root / "file.txt");
    }
};

using Operation = std::function<Result<void, StorageError>(const fs::path& root, Resolver)>;

// One operation that has to fail. `act` takes the resolver as an argument so the same case runs
// under both, and `error` is the path, relative to the root, of the folder the message must name.
struct RefusedCase {
    const char* name;
    Operation act;
    const char* error;  // "" for any error
};

const std::string link_error = " is a symbolic link; files are not written or removed through it";

// The targets are picked so that following the link, or leaving the root, would really reach
// something in `outside`; a refusal is then not just a missing path.
const RefusedCase refused_cases[] = {
    {"write_through_linked_folder",
     [](const fs::path& r, Resolver v) {
         return write_file_beneath(r, "link/o.txt", "x", WriteMode::Replace, MissingFolders::Create,
                                   v);
     },
     "link"},
    {"write_new_through_nested_link",
     [](const fs::path& r, Resolver v) {
         // `n.txt` does not exist outside, so CreateNew has no existing file to object to and only
         // the link can stop the write.
         return write_file_beneath(r, "real/deep/n.txt", "x", WriteMode::CreateNew,
                                   MissingFolders::Create, v);
     },
     "real/deep"},
    {"make_folders_through_link",
     [](const fs::path& r, Resolver v) { return make_folders_beneath(r, "link/sub/new", v); },
     "link"},
    {"remove_file_through_link",
     [](const fs::path& r, Resolver v) { return remove_file_beneath(r, "link/o.txt", v); }, "link"},
    {"remove_tree_through_link",
     [](const fs::path& r, Resolver v) { return remove_tree_beneath(r, "real/deep/sub", v); },
     "real/deep"},
    {"rename_out_through_link",
     [](const fs::path& r, Resolver v) {
         // Only the destination passes the link here: following it would move `a.txt` out of the
         // root.
         return rename_beneath(r, "real/a.txt", "link/a.txt", WriteMode::CreateNew, v);
     },
     "link"},
    {"rename_in_through_link",
     [](const fs::path& r, Resolver v) {
         // The reverse direction: the source lies behind the link, so following it would take
         // `o.txt` away from `outside`.
         return rename_beneath(r, "link/o.txt", "real/o.txt", WriteMode::Replace, v);
     },
     "link"},
    {"replace_a_linked_file",
     [](const fs::path& r, Resolver v) {
         // The link is the last name in the path rather than a folder on the way, and Replace must
         // not write through it.
         return write_file_beneath(r, "file.txt", "x", WriteMode::Replace, MissingFolders::Create,
                                   v);
     },
     ""},
    {"climb_out",
     [](const fs::path& r, Resolver v) {
         // No link is involved: from `root/real` the two `..` lead to the parent of the root, and
         // from there to `outside/o.txt`.
         return write_file_beneath(r, "real/../../outside/o.txt", "x", WriteMode::Replace,
                                   MissingFolders::Create, v);
     },
     ""},
    {"absolute_path",
     [](const fs::path& r, Resolver v) {
         // This is the full path of `Layout::outside`, an existing folder, so a removal that
         // accepted absolute paths would delete it.
         return remove_tree_beneath(r, r.parent_path() / "outside", v);
     },
     ""},
};

class Beneath : public testing::TestWithParam<Resolver> {};

TEST_P(Beneath, NothingOutsideTheRootChanges) {
    for (const RefusedCase& c : refused_cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new layout, so one case cannot alter the starting point of the next.
        Layout l;
        const auto before = tree_of(l.outside);
        auto result = c.act(l.root, GetParam());
        // The tree is compared before the ASSERT below, which leaves the test on failure; a
        // wrongly successful operation therefore still shows what it changed.
        EXPECT_EQ(tree_of(l.outside), before);
        ASSERT_FALSE(result.has_value());
        if (*c.error != '\0') {
            // For `link/o.txt` the message names `<root>/link`, the link itself, and not the file
            // asked for.
            EXPECT_EQ(result.error().display(), "invalid project structure: Folder " +
                                                    (l.root / c.error).string() + link_error);
        }
    }
}

// The steps share one layout and depend on their order: the file written first is the one renamed
// later, and `real/a.txt` must be gone before its second removal.
TEST_P(Beneath, RealFoldersAreWrittenAndRemoved) {
    Layout l;
    const Resolver r = GetParam();
    ASSERT_TRUE(write_file_beneath(l.root, "real/new/b.txt", "b", WriteMode::CreateNew,
                                   MissingFolders::Create, r));
    EXPECT_EQ(file_text(l.root / "real" / "new" / "b.txt"), "b");
    ASSERT_TRUE(write_file_beneath(l.root, "real/a.txt", "A", WriteMode::Replace,
                                   MissingFolders::Create, r));
    EXPECT_EQ(file_text(l.root / "real" / "a.txt"), "A");
    // CreateNew refuses a taken name, whereas Replace has just overwritten the same file.
    auto taken = write_file_beneath(l.root, "real/a.txt", "again", WriteMode::CreateNew,
                                    MissingFolders::Create, r);
    ASSERT_FALSE(taken.has_value());
    EXPECT_EQ(taken.error().display(), "I/O error: File exists (os error 17)");

    // `moved` does not exist yet, so the rename has to make the destination's folder itself.
    ASSERT_TRUE(rename_beneath(l.root, "real/new/b.txt", "moved/b.txt", WriteMode::CreateNew, r));
    EXPECT_EQ(file_text(l.root / "moved" / "b.txt"), "b");

    ASSERT_TRUE(remove_file_beneath(l.root, "real/a.txt", r));
    EXPECT_FALSE(fs::exists(l.root / "real" / "a.txt"));
    // Removing a missing file is an error, unlike removing a missing tree further down, which
    // succeeds.
    auto gone = remove_file_beneath(l.root, "real/a.txt", r);
    ASSERT_FALSE(gone.has_value());
    EXPECT_EQ(gone.error().display(), "I/O error: No such file or directory (os error 2)");

    // A link inside a removed tree goes as a link; what it points to stays.
    ASSERT_TRUE(remove_tree_beneath(l.root, "real", r));
    // `symlink_status` looks at the name without following it, so even a dangling link left there
    // would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(l.root / "real")));
    // `real/deep` pointed at `outside`, so a removal that followed it would have taken this file.
    EXPECT_EQ(file_text(l.outside / "o.txt"), "theirs");
    EXPECT_TRUE(remove_tree_beneath(l.root, "missing/below", r));

    // The link at the name itself is removed, not followed.
    ASSERT_TRUE(remove_file_beneath(l.root, "link", r));
    EXPECT_TRUE(fs::exists(l.outside / "o.txt"));
}

TEST_P(Beneath, TheRootMayItselfBeALink) {
    Layout l;
    // The ban on links covers the parts below the root; the root path handed in may be a link, and
    // the write lands in the folder it points to.
    fs::create_directory_symlink(l.root, l.dir / "alias");
    ASSERT_TRUE(write_file_beneath(l.dir / "alias", "real/c.txt", "c", WriteMode::Replace,
                                   MissingFolders::Create, GetParam()));
    EXPECT_EQ(file_text(l.root / "real" / "c.txt"), "c");
}

// Runs each Beneath test once per resolver and ends its name in Kernel or Walk instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Storage, Beneath, testing::Values(Resolver::Kernel, Resolver::Walk),
                         [](const auto& case_info) {
                             return std::string(case_info.param == Resolver::Kernel ? "Kernel"
                                                                                    : "Walk");
                         });

TEST(RelativeBelow, OnlyPathsInsideTheRoot) {
    EXPECT_EQ(relative_below("/p/.varnolith", "/p/.varnolith/a/b.yaml"), fs::path("a/b.yaml"));
    // The root itself gives an empty path, which differs from `nullopt`, and a trailing slash on
    // the root makes no difference.
    EXPECT_EQ(relative_below("/p/.varnolith/", "/p/.varnolith"), fs::path());
    EXPECT_EQ(relative_below("/p/.varnolith", "/p/other/b.yaml"), std::nullopt);
    // The text begins with the root, but `..` leads to `/p/x`, so a plain prefix comparison would
    // be wrong here.
    EXPECT_EQ(relative_below("/p/.varnolith", "/p/.varnolith/../x"), std::nullopt);
}

}  // namespace
}  // namespace varnolith::test
