/*
 * Keeps the terminal templates as one YAML document in the application's data folder. Both writing
 * functions take the process mutex first and the file lock second, then write through
 * save_unlocked, which takes neither. Loading takes no lock either, so update_app_agent_templates
 * can call it while it holds both.
 */
#include "storage/agent_templates_store.hpp"

#include <mutex>

#include "models/writers/terminal_writers.hpp"
#include "storage/document_files.hpp"
#include "storage/file_lock.hpp"
#include "storage/home.hpp"

namespace varnolith {
namespace {

// Serialises the read-modify-write cycles of agent_templates.yaml within this process; the lock
// file beside it does the same between processes.
std::mutex& agent_templates_lock() {
    // A local static is built on first use, and the language makes that first use thread-safe.
    static std::mutex lock;
    return lock;
}

Result<std::filesystem::path, StorageError> agent_templates_path() {
    auto folder = app_data_dir();
    if (!folder) return Unexpected{std::move(folder).error()};
    return *folder / "agent_templates.yaml";
}

Result<FileLock, StorageError> lock_templates_file() {
    auto file = agent_templates_path();
    if (!file) return Unexpected{std::move(file).error()};
    return FileLock::exclusive_beside(*file);
}

Result<void, StorageError> save_unlocked(const std::vector<AgentTemplate>& templates) {
    auto file = agent_templates_path();
    if (!file) return Unexpected{std::move(file).error()};
    const AgentTemplatesFile document{default_metadata_header(), templates};
    return save_document_text(*file, agent_templates_to_yaml(document));
}

}  // namespace

Result<std::vector<AgentTemplate>, StorageError> load_app_agent_templates() {
    auto file = agent_templates_path();
    if (!file) return Unexpected{std::move(file).error()};
    std::error_code ec;
    const auto status = std::filesystem::status(*file, ec);
    if (ec || !std::filesystem::exists(status)) return std::vector<AgentTemplate>{};
    auto document = load_document(
        *file, [](const yaml::Node& n) { return deserialize_agent_templates_file(n); });
    if (!document) return Unexpected{std::move(document).error()};
    return std::move(document->templates);
}

Result<void, StorageError> save_app_agent_templates(const std::vector<AgentTemplate>& templates) {
    const std::lock_guard guard(agent_templates_lock());
    const auto held = lock_templates_file();
    if (!held) return Unexpected{held.error()};
    // This replaces the stored list without reading it. An edit based on an earlier load belongs
    // in update_app_agent_templates, or changes saved since then are lost.
    return save_unlocked(templates);
}

Result<void, std::string> update_app_agent_templates(const AgentTemplatesChange& change) {
    const std::lock_guard guard(agent_templates_lock());
    const auto held = lock_templates_file();
    if (!held) return Unexpected{held.error().display()};
    // Reading has to wait until both locks are held; otherwise a change saved between the read and
    // the write would be overwritten.
    auto templates = load_app_agent_templates();
    if (!templates) return Unexpected{templates.error().display()};
    // A refusal leaves before the save, so whatever `change` did to the list stays in memory and
    // is dropped.
    if (auto ok = change(*templates); !ok) return ok;
    if (auto saved = save_unlocked(*templates); !saved) return Unexpected{saved.error().display()};
    return {};
}

}  // namespace varnolith
