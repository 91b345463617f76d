#pragma once

// A generated project of 10,000 items on disk (issues, bugs and epics across three channels, full
// and small records alternating), written as the application writes them; removed with the
// object. Shared by the benchmarks that load or search a large project.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "models/yaml/write.hpp"

namespace varnolith::bench {

inline constexpr int generated_item_count = 10'000;

class GeneratedProject {
public:
    GeneratedProject();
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
