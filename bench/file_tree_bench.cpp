// Builds the files view's tree of a generated folder of 50,000 files (250 folders of 200, two
// levels deep, with mixed-case names) and, in the same run, walks the same folder with a bare
// std::filesystem::recursive_directory_iterator that only counts its entries: that floor shows
// the cost of the tree's own work (metadata of links and folders, names, sorting, nodes) as a
// ratio. Repetitions alternate, so drift on a shared machine touches both; each prints its
// median. Goal: at most 2 times the floor. Not run by CI:
//
//   file_tree_bench [repetitions]

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "storage/file_tree.hpp"
#include "timing.hpp"

namespace {

namespace fs = std::filesystem;
using varnolith::bench::median;
using varnolith::bench::time_ms;

constexpr int groups = 10, folders_per_group = 25, files_per_folder = 200;

// Removes the generated folder with everything in it when the run ends.
class GeneratedFolder {
public:
    GeneratedFolder() {
        std::string pattern = (fs::temp_directory_path() / "vn-tree-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        for (int g = 0; g < groups; ++g)
            for (int f = 0; f < folders_per_group; ++f) {
                const fs::path folder =
                    root_ / ("Group" + std::to_string(g)) / ("module_" + std::to_string(f));
                fs::create_directories(folder);
                for (int i = 0; i < files_per_folder; ++i)
                    std::ofstream(folder / ((i % 3 ? "File" : "note") + std::to_string(i) +
                                            (i % 2 ? ".rs" : ".md")));
            }
    }
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;
    ~GeneratedFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

std::size_t count_nodes(const varnolith::FileNode& node) {
    std::size_t count = 1;
    for (const auto& child : node.children) count += count_nodes(child);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const GeneratedFolder folder;
    std::vector<double> tree_ms, floor_ms;
    std::size_t nodes = 0, entries = 0;
    for (int r = 0; r < repetitions; ++r) {
        tree_ms.push_back(time_ms([&] {
            auto tree = varnolith::build_file_tree(folder.root());
            nodes = tree ? count_nodes(tree->root) : 0;
        }));
        floor_ms.push_back(time_ms([&] {
            entries = 0;
            for (auto it = fs::recursive_directory_iterator(folder.root());
                 it != fs::recursive_directory_iterator(); ++it)
                ++entries;
        }));
    }
    const double tree = median(tree_ms), floor = median(floor_ms);
    std::printf("%zu tree nodes, %zu walked entries; %d repetitions\n", nodes, entries,
                repetitions);
    std::printf("build_file_tree %.1f ms, bare walk %.1f ms, ratio %.2f (goal at most 2)\n", tree,
                floor, tree / floor);
    return tree / floor <= 2.0 ? 0 : 1;
}
