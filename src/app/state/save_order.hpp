#pragma once

// Keeps the saves of one file in the order they were made: a save that reaches the disk after a
// newer one of the same key is skipped, so the last state stays. Tickets are drawn on the main
// thread when a save is built; the writes run on background threads.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>

namespace varnolith {

// Shared between the state and the background saves; safe from any thread.
class SaveOrder {
public:
    // On the main thread, when the save is built.
    std::uint64_t announce() {
        std::lock_guard lock(mutex_);
        return ++next_;
    }
    // Runs `write` unless a later save of `key` was written already.
    template <class Write>
    bool write_in_order(const std::filesystem::path& key, std::uint64_t ticket, Write&& write) {
        std::lock_guard lock(mutex_);
        std::uint64_t& written = written_[key];
        if (written > ticket) return false;
        written = ticket;
        write();
        return true;
    }

private:
    std::mutex mutex_;
    std::uint64_t next_ = 0;
    std::map<std::filesystem::path, std::uint64_t> written_;
};

}  // namespace varnolith
