/*
 * Puts the skill document and the matching instruction section in place for one agent.
 * install_agent_skill runs the steps in order and hands the first error back to its caller. The
 * document is replaced as a whole through an atomic write, whereas the instruction file is only
 * appended to, so the user's own text in it stays. Both steps first read what is there, which
 * decides whether anything is written.
 */
#include "storage/agent_skill.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "models/yaml/text_form.hpp"
#include "storage/atomic_write.hpp"
#include "storage/embedded_skill_texts.hpp"
#include "storage/home.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {errno, std::system_category()}; }

// A descriptor closed with its holder; `close_checked` closes it early and says whether that
// worked (a failed close can lose appended text).
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // The descriptor is given up before the result is known, so the destructor cannot close the
    // same number again, even when this close fails.
    bool close_checked() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The whole file's bytes; none when it is no regular file or cannot be read.
std::optional<std::string> read_bytes(const fs::path& file) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat info {};
    // The open descriptor is examined, not the path, so the file tested is the file read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return bytes;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

Result<void, StorageError> create_folder(const fs::path& folder) {
    std::error_code ec;
    // The call also returns false for a folder that was already there, so only the error code
    // tells a failure.
    fs::create_directories(folder, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    return {};
}

// Keeps `old` under the first free backup name; an existing backup is never replaced.
Result<void, StorageError> keep_backup(const fs::path& skill_file, const std::string& old) {
    for (unsigned n = 1;; ++n) {
        fs::path backup = skill_file;
        backup += n == 1 ? ".bak" : ".bak." + std::to_string(n);
        auto written = write_file_atomically(backup, old, WriteMode::CreateNew);
        if (written) return {};
        std::error_code ec;
        // When something holds the name, even a link without a target, the loop goes on to the
        // next number. Otherwise the write failed for another reason, and trying more names would
        // not help.
        if (!fs::exists(fs::symlink_status(backup, ec)) || ec) return written;
    }
}

Result<void, StorageError> write_skill_file(const fs::path& skill_file) {
    std::error_code ec;
    // The link itself is looked at, so a link without a target counts as existing; it then cannot
    // be read, and the install stops instead of replacing it.
    if (fs::exists(fs::symlink_status(skill_file, ec))) {
        const auto old = read_bytes(skill_file);
        if (!old)
            return Unexpected{StorageError::io_message("failed to read the existing SKILL.md")};
        if (*old == skill_document()) return {};
        if (auto kept = keep_backup(skill_file, *old); !kept) return kept;
    }
    return write_file_atomically(skill_file, skill_document());
}

// Missing, unreadable or not UTF-8: empty.
std::string instruction_text(const fs::path& file) {
    auto bytes = read_bytes(file);
    if (!bytes || !yaml::is_valid_utf8(*bytes)) return {};
    return std::move(*bytes);
}

Result<void, StorageError> append_section(const fs::path& file, std::string_view section) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (fd.get() < 0) return Unexpected{StorageError::io(last_error())};
    // After a file ending in "end" without a line feed this leaves one blank line before the
    // section; after "end" with a line feed it leaves two.
    std::string text = "\n\n";
    text += section;
    text += '\n';
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd.get(), rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unexpected{StorageError::io(last_error())};
        // A write may take only part of the text: if 4 of 10 bytes went out, the loop goes on with
        // the remaining 6.
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!fd.close_checked()) return Unexpected{StorageError::io(last_error())};
    return {};
}

}  // namespace

SkillPaths skill_paths(SkillTarget target, const fs::path& home) {
    const bool claude = target == SkillTarget::ClaudeCode;
    const fs::path agent = home / (claude ? ".claude" : ".codex");
    const fs::path skill = agent / "skills" / "varnolith-agent";
    return {agent, skill, skill / "SKILL.md", agent / (claude ? "CLAUDE.md" : "AGENTS.md")};
}

std::string_view skill_document() { return embedded::skill_document; }

std::string_view skill_section(SkillTarget target) {
    std::string_view text =
        target == SkillTarget::ClaudeCode ? embedded::claude_code_section : embedded::codex_section;
    // The file's own last line feed: the append adds one of its own.
    if (text.ends_with('\n')) text.remove_suffix(1);
    return text;
}

Result<void, StorageError> install_agent_skill(SkillTarget target) {
    const auto home = home_folder();
    if (!home) return Unexpected{StorageError::invalid_structure("Could not find home directory")};
    const SkillPaths paths = skill_paths(target, *home);
    if (auto made = create_folder(paths.skill_folder); !made) return made;
    if (auto written = write_skill_file(paths.skill_file); !written) return written;
    if (auto made = create_folder(paths.agent_folder); !made) return made;
    // Only the heading is looked for, so a section whose body differs is left as it is. A missing
    // file reads as empty text without the heading and goes on to the append, which creates it.
    if (instruction_text(paths.instruction_file).find(skill_section_heading) != std::string::npos)
        return {};
    return append_section(paths.instruction_file, skill_section(target));
}

Result<void, StorageError> install_claude_code_skill() {
    return install_agent_skill(SkillTarget::ClaudeCode);
}
Result<void, StorageError> install_codex_skill() { return install_agent_skill(SkillTarget::Codex); }

}  // namespace varnolith
