#pragma once

// A generated project for benchmarks: epics, issues and bugs across three channels, full and
// small records alternating, written as the application writes them, in a fresh temporary
// folder that is removed with the object.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "models/yaml/write.hpp"

namespace varnolith::bench {

class GeneratedProject {
public:
    // Six issues, three bugs and one epic in every ten items; none makes an empty project.
    explicit GeneratedProject(int items);
    GeneratedProject(const GeneratedProject&) = delete;
    GeneratedProject& operator=(const GeneratedProject&) = delete;
    ~GeneratedProject();

    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::filesystem::path>& item_files() const { return files_; }
    std::size_t bytes() const { return bytes_; }

private:
    void write_item(const std::filesystem::path& file, const yaml::YamlText& text);

    std::filesystem::path root_;
    std::vector<std::filesystem::path> files_;
    std::size_t bytes_ = 0;
};

}  // namespace varnolith::bench
