#pragma once

// What the state keeps of the embedded terminals: the saved list of each project and handles of
// the sessions that run now. The sessions themselves belong to the terminal component.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "models/project/terminals.hpp"

namespace varnolith {

// A running terminal: pseudo-terminal, child process and screen. Dropping the last handle ends it.
class TerminalSession;

struct TerminalKey {
    std::filesystem::path project_path;
    std::uint64_t id = 0;  // unique within the project

    bool operator==(const TerminalKey&) const = default;
};

struct TerminalKeyHash {
    std::size_t operator()(const TerminalKey& key) const {
        return std::hash<std::filesystem::path>{}(key.project_path) * 31 +
               std::hash<std::uint64_t>{}(key.id);
    }
};

// The saved terminal list of one project: terminals.yaml without its header.
struct ProjectTerminals {
    std::optional<std::uint64_t> active_id;  // the terminal the panel shows
    std::vector<TerminalMeta> terminals;     // in creation order
    std::uint64_t id_counter = 0;            // the id the next terminal receives

    bool operator==(const ProjectTerminals&) const = default;
};

// A delayed capture waiting to start.
struct CaptureCountdown {
    std::string item_id;
    std::uint32_t seconds_left = 0;

    bool operator==(const CaptureCountdown&) const = default;
};

}  // namespace varnolith
