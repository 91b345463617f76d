/*
 * Lists a folder as a tree for display and reads, describes and writes single files in it.
 * build_file_tree makes one Walk, which recurses depth first: each folder is listed, sorted and
 * turned into child nodes before its subfolders are entered in turn. The entry count, the
 * truncation flag and the set of folders already entered are shared by the whole walk, so the
 * limits hold for the tree and not per folder. Names are kept both as shown text and, where that
 * differs, as raw bytes, because only the bytes open the file. The single-file functions share no
 * state with the walk.
 */
#include "storage/file_tree.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "base/unique_fd.hpp"
#include "models/text_helpers.hpp"
#include "models/yaml/text_form.hpp"
#include "storage/beneath.hpp"
#include "storage/project_summaries.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// Matched byte for byte at every depth, and against files as well as folders: "build" is left out
// while "Build" is shown.
constexpr std::array<std::string_view, 12> skipped_names{
    ".git",  "dist",   ".venv",   ".idea",      "build",       ".next",
    ".nuxt", "target", ".vscode", ".varnolith", "__pycache__", "node_modules"};

// Without the dot and in lower case, because the extension is lowered before the search; an entry
// with a capital would never match. The count must equal the number of entries: a larger one adds
// empty entries, and a name ending in a dot would then match.
constexpr std::array<std::string_view, 96> text_extensions{"txt",
                                                           "md",
                                                           "markdown",
                                                           "rst",
                                                           "text",
                                                           "yaml",
                                                           "yml",
                                                           "toml",
                                                           "json",
                                                           "xml",
                                                           "ini",
                                                           "cfg",
                                                           "conf",
                                                           "rs",
                                                           "py",
                                                           "js",
                                                           "ts",
                                                           "jsx",
                                                           "tsx",
                                                           "css",
                                                           "scss",
                                                           "sass",
                                                           "less",
                                                           "html",
                                                           "htm",
                                                           "c",
                                                           "cpp",
                                                           "cc",
                                                           "cxx",
                                                           "h",
                                                           "hpp",
                                                           "hxx",
                                                           "go",
                                                           "java",
                                                           "kt",
                                                           "kts",
                                                           "rb",
                                                           "php",
                                                           "swift",
                                                           "m",
                                                           "mm",
                                                           "scala",
                                                           "clj",
                                                           "cljs",
                                                           "ex",
                                                           "exs",
                                                           "erl",
                                                           "hrl",
                                                           "hs",
                                                           "lhs",
                                                           "lua",
                                                           "pl",
                                                           "pm",
                                                           "r",
                                                           "jl",
                                                           "nim",
                                                           "zig",
                                                           "v",
                                                           "d",
                                                           "dart",
                                                           "f",
                                                           "f90",
                                                           "f95",
                                                           "sh",
                                                           "bash",
                                                           "zsh",
                                                           "fish",
                                                           "ps1",
                                                           "psm1",
                                                           "bat",
                                                           "cmd",
                                                           "vue",
                                                           "svelte",
                                                           "astro",
                                                           "njk",
                                                           "hbs",
                                                           "ejs",
                                                           "pug",
                                                           "jade",
                                                           "sql",
                                                           "graphql",
                                                           "gql",
                                                           "prisma",
                                                           "csv",
                                                           "tsv",
                                                           "log",
                                                           "env",
                                                           "gitignore",
                                                           "dockerignore",
                                                           "editorconfig",
                                                           "lock",
                                                           "sum",
                                                           "mod",
                                                           "makefile",
                                                           "cmake",
                                                           "dockerfile"};

// Whole names in lower case, for files whose extension does not tell. A leading dot does not start
// an extension, so ".env" is found here, and so is ".env.local", whose extension "local" is not in
// the table above.
constexpr std::array<std::string_view, 20> text_names{
    ".env",          "readme",        "gemfile",        "license",         "licence",
    "authors",       "makefile",      "rakefile",       "procfile",        "brewfile",
    "changelog",     "dockerfile",    ".gitignore",     ".env.local",      "contributors",
    ".dockerignore", ".editorconfig", ".gitattributes", ".env.production", ".env.development"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& table, std::string_view text) {
    return std::find(table.begin(), table.end(), text) != table.end();
}

std::string system_text(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// The error number comes in as a value, so that building the text cannot change errno before it is
// read.
std::string failed(const char* verb, const fs::path& path, int error) {
    return std::string("Failed to ") + verb + " " + display_path(path) + ": " + system_text(error);
}

// The kind of a path that is neither a regular file nor a folder, as the viewer names it.
std::string special_kind_name(mode_t mode) {
    if (S_ISFIFO(mode)) return "Named pipe";
    if (S_ISCHR(mode)) return "Character device";
    if (S_ISBLK(mode)) return "Block device";
    if (S_ISSOCK(mode)) return "Socket";
    // An empty text means there is nothing special to name.
    if (S_ISREG(mode) || S_ISDIR(mode)) return {};
    return "Special file";
}

// ASCII names, nearly all of them, skip the Unicode case mapping: it gives the same bytes.
std::string lower_key(std::string_view name) {
    if (std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; })) {
        std::string key(name);
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return key;
    }
    return to_lower_unicode(name);
}

// For display only: the result can differ from the name on disk, so it must not be used to open
// the file.
std::string shown_name(std::string_view raw) {
    return yaml::is_valid_utf8(raw) ? std::string(raw) : lossy_utf8(raw);
}

// Lets a unique_ptr close the folder on every way out of the listing.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

struct Listed {
    FileNode node;         // name and key filled in
    std::string raw;       // the entry's bytes, kept only when they differ from `node.name`
    bool own_dir = false;  // the entry itself is a folder (not a link to one): sorts first
    bool link = false;

    // An entry's name on disk is never empty, so an empty `raw` can stand for "same as the shown
    // name".
    const std::string& bytes() const { return raw.empty() ? node.name : raw; }
};

using FolderId = std::pair<dev_t, ino_t>;

// One walk over one tree. The counters and the visited set are never reset, so each tree needs a
// new Walk, with its root passed to `enter` before `fill`.
class Walk {
public:
    explicit Walk(FileTreeLimits limits) : limits_(limits) {}

    bool truncated() const { return truncated_; }

    // Records the root, which `fill` does not do itself; a folder further down that is the root
    // again, as a bind mount can make it, is then not entered.
    void enter(const struct stat& st) { visited_.insert({st.st_dev, st.st_ino}); }

    // `depth` is that of `folder`, with the root at 0. With a max_depth of 1 only the root's own
    // entries appear, and the folders among them stay without children. Reaching the depth limit
    // does not set the truncation flag; only the entry limit does.
    void fill(FileNode& folder, int depth) {
        if (depth >= limits_.max_depth || truncated_) return;
        // The listing is complete and its descriptor closed before any subfolder is entered, so
        // deep trees do not hold one open folder per level.
        std::vector<Listed> entries = list(folder.path, depth);
        // Sorting positions rather than the entries themselves moves no strings.
        std::vector<std::uint32_t> order(entries.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        if (entries.size() > 1)
            std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
                const Listed& x = entries[a];
                const Listed& y = entries[b];
                // Real folders come first, then everything else by lower-cased name. A folder
                // "Zoo", a link "a" and a file "b.txt" come out in just that order, even if the
                // link leads to a folder. Names that differ only in case have equal keys and keep
                // the order of the listing, thanks to the stable sort.
                if (x.own_dir != y.own_dir) return x.own_dir;
                return x.node.key < y.node.key;
            });
        // At most this many children are added, so the vector never reallocates while the loop
        // runs and finished subtrees are not moved.
        folder.children.reserve(entries.size());
        for (std::uint32_t index : order) {
            Listed& entry = entries[index];
            // Tested before an entry is added, so a tree that fits exactly is not marked. With a
            // limit of 2 and three entries, two are added and the third sets the flag. The callers
            // up the recursion stop at the same test on their next entry.
            if (count_ >= limits_.max_entries) {
                truncated_ = true;
                return;
            }
            FileNode& child = entry.node;
            // Built from the raw bytes, since the shown name of an entry that is not valid UTF-8
            // leads nowhere.
            child.path = folder.path / entry.bytes();
            struct stat st {};
            // Only links and folders need their metadata: the listing gave every entry's own type.
            const bool need_stat = entry.link || entry.own_dir;
            // stat follows links, so a link takes the kind of its target. A folder that has
            // vanished since the listing is dropped here as well.
            if (need_stat && ::stat(child.path.c_str(), &st) != 0) continue;  // a dangling link
            child.is_dir = need_stat ? S_ISDIR(st.st_mode) : false;
            // Counts the entries shown in the whole tree; the root is not among them.
            ++count_;
            // `child` is moved from here on, and so is `entry.node`; only the flags in `entry` are
            // still read below.
            folder.children.push_back(std::move(child));
            FileNode& added = folder.children.back();
            // A linked folder is shown but not entered; a folder met twice is entered once.
            if (added.is_dir && entry.link) {
                std::error_code ec;
                // The target as the link stores it, which may be relative. When the link cannot be
                // read the path is empty, and so is the text.
                added.link_target = shown_name(fs::read_symlink(added.path, ec).native());
            } else if (added.is_dir && visited_.insert({st.st_dev, st.st_ino}).second) {
                // Entered before the next sibling is added, so a large early folder can use up the
                // entry limit and leave later siblings out.
                fill(added, depth + 1);
            }
        }
    }

private:
    std::vector<Listed> list(const fs::path& folder, int depth) {
        std::vector<Listed> out;
        std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
        if (!dir) return out;  // shown without children
        while (const dirent* e = ::readdir(dir.get())) {
            // Points into the record readdir returned, which the next call may overwrite; whatever
            // is kept must be copied.
            const std::string_view raw = e->d_name;
            if (raw == "." || raw == "..") continue;
            // Hidden entries show only directly in the root: ".gitignore" there is listed,
            // "sub/.gitignore" is not.
            if (raw.starts_with('.') && depth != 0) continue;
            if (listed(skipped_names, raw)) continue;
            Listed entry;
            entry.node.name = shown_name(raw);
            if (entry.node.name != raw) entry.raw = std::string(raw);
            // Made from the shown name, so the order follows what the user sees.
            entry.node.key = lower_key(entry.node.name);
            unsigned char type = e->d_type;
            // Some file systems do not state the type. lstat then looks at the entry itself, so
            // that a link is still known as a link.
            if (type == DT_UNKNOWN) {
                struct stat own {};
                if (::lstat((folder / entry.bytes()).c_str(), &own) != 0) continue;
                // Pipes, sockets and devices pass as DT_REG: the walk only needs to tell folders
                // and links from the rest.
                type = S_ISDIR(own.st_mode) ? DT_DIR : S_ISLNK(own.st_mode) ? DT_LNK : DT_REG;
            }
            entry.own_dir = type == DT_DIR;
            entry.link = type == DT_LNK;
            out.push_back(std::move(entry));
        }
        return out;
    }

    FileTreeLimits limits_;
    std::size_t count_ = 0;
    bool truncated_ = false;
    // Device and inode together, as inode numbers are unique only within one file system.
    std::set<FolderId> visited_;
};

}  // namespace

// Fails only when the top folder cannot be examined. Trouble further down merely makes the tree
// smaller: an unreadable subfolder appears without children.
Result<FileTree, std::string> build_file_tree(const fs::path& folder, FileTreeLimits limits) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return Unexpected{failed("read", folder, errno)};
    FileTree tree;
    tree.root.path = folder;
    // A path such as "/" has no last name, so the whole path is shown.
    tree.root.name = file_name_text(folder).value_or(display_path(folder));
    tree.root.key = lower_key(tree.root.name);
    tree.root.is_dir = S_ISDIR(st.st_mode);
    // A path that is not a folder gives a tree of a single node.
    if (!tree.root.is_dir) return tree;
    Walk walk(limits);
    walk.enter(st);
    walk.fill(tree.root, 0);
    tree.truncated = walk.truncated();
    return tree;
}

// Judges by name alone and never touches the disk. "Main.CPP" passes through its extension "cpp";
// "archive.tar.gz" fails, as neither "gz" nor the whole name is listed.
bool is_text_file(const fs::path& path) {
    const std::optional<fs::path> last = last_normal_component(path);
    if (!last) return false;
    const std::string name = last->string();
    const std::size_t dot = name.rfind('.');
    if (name != ".." && dot != std::string::npos && dot != 0) {
        const std::string_view extension = std::string_view(name).substr(dot + 1);
        // The extension is checked for UTF-8 by itself, so a name with broken bytes before the dot
        // can still pass.
        if (yaml::is_valid_utf8(extension) && listed(text_extensions, to_lower_unicode(extension)))
            return true;
    }
    if (!yaml::is_valid_utf8(name)) return false;
    return listed(text_names, to_lower_unicode(name));
}

// A path that cannot be examined gives the default details and no error. Links are followed, so
// the details are those of the target.
FileDetails read_file_details(const fs::path& path) {
    FileDetails details;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return details;
    details.is_regular = S_ISREG(st.st_mode);
    details.size = static_cast<std::uint64_t>(st.st_size);
    details.modified = Timestamp{st.st_mtim.tv_sec, static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
    details.special_kind = special_kind_name(st.st_mode);
    return details;
}

Result<std::string, std::string> read_text_file(const fs::path& path, std::uint64_t max_bytes) {
    // Non-blocking, so that opening a pipe nobody writes to returns at once; it is refused below.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return Unexpected{failed("read", path, errno)};
    struct stat st {};
    // Asks about the opened descriptor and not the path, so the kind tested belongs to the very
    // file that is read. A folder also opens for reading and is refused by the next test.
    if (::fstat(fd.get(), &st) != 0) return Unexpected{failed("read", path, errno)};
    if (!S_ISREG(st.st_mode))
        return Unexpected{"Failed to read " + display_path(path) + ": not a regular file"};
    // One byte past the limit tells a file that grew since its size was read.
    std::string text(static_cast<std::size_t>(max_bytes) + 1, '\0');
    // The buffer has its full size from the start, whatever the file's length. With a limit of 10
    // it holds 11: a file of 10 bytes ends with a read of 0 and passes, a longer one fills all 11
    // and is refused.
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unexpected{failed("read", path, errno)};
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > max_bytes)
        return Unexpected{"Failed to read " + display_path(path) + ": larger than " +
                          std::to_string(max_bytes) + " bytes"};
    // Drops the unused zero bytes, which would otherwise pass as valid UTF-8 and end up in the
    // text.
    text.resize(got);
    if (!yaml::is_valid_utf8(text))
        return Unexpected{"Failed to read " + display_path(path) +
                          ": stream did not contain valid UTF-8"};
    return text;
}

Result<void, std::string> write_text_file(const fs::path& project, const fs::path& path,
                                          std::string_view text) {
    // The write below takes a path relative to the project, so a path that has no such form is
    // refused before anything is written.
    const auto relative = relative_below(project, path);
    if (!relative)
        return Unexpected{"Failed to write " + display_path(path) + ": not inside the project"};
    // A missing folder is an error here and is not created, so saving a file whose folder has been
    // deleted does not bring the folder back.
    auto written =
        write_file_beneath(project, *relative, text, WriteMode::Replace, MissingFolders::Fail);
    if (!written)
        return Unexpected{"Failed to write " + display_path(path) + ": " +
                          written.error().display()};
    return {};
}

}  // namespace varnolith
