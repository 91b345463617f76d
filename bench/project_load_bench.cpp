// Opens a generated project of 10,000 items (issues, bugs and epics across three channels, full
// and small records alternating) with `load_project_data` and, in the same run, reads the same
// item files and parses them with libyaml alone (events only, nothing kept), so the loader's own
// cost shows as a ratio. Prints the peak resident memory as well. Not run by CI:
// `build/bench/project_load_bench`.

#include <stdlib.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bare_libyaml.hpp"
#include "models/metadata.hpp"
#include "models/writers/item_writers.hpp"
#include "models/yaml/read_document.hpp"
#include "storage/channels.hpp"
#include "storage/project_creation.hpp"
#include "storage/project_loader.hpp"

namespace {

namespace fs = std::filesystem;
using namespace varnolith;

constexpr int item_count = 10'000;
constexpr const char* channel_aliases[] = {"default", "backend", "mobile"};

std::string fixture_text(const char* name) {
    std::ifstream in(fs::path(VARNOLITH_FIXTURES) / "work_items" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Document, class Reader>
Document fixture(const char* name, Reader reader) {
    auto document = read_yaml_document(fixture_text(name), reader);
    if (!document) {
        std::fprintf(stderr, "fixture %s: %s\n", name, document.error().display().c_str());
        std::exit(1);
    }
    return std::move(*document);
}

void write_text(const fs::path& file, const yaml::YamlText& text) {
    std::ofstream(file, std::ios::binary) << *text;
}

// The item records as the application writes them, with their own id and channel.
class GeneratedProject {
public:
    GeneratedProject() {
        std::string pattern = (fs::temp_directory_path() / "vn-load-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        if (!create_project(root_, "Bench", "PQ", ViewMode::List)) std::exit(1);
        for (const char* alias : channel_aliases) {
            if (std::string(alias) == "default") continue;
            Channel channel{alias, alias, alias, "#61AFEF", std::nullopt, 0};
            if (!create_channel_blocking(root_, channel)) std::exit(1);
        }
        const IssueFile issues[] = {
            fixture<IssueFile>("issue_full.yaml", deserialize_issue_file),
            fixture<IssueFile>("issue_minimal.yaml", deserialize_issue_file)};
        const BugFile bugs[] = {fixture<BugFile>("bug_full.yaml", deserialize_bug_file),
                                fixture<BugFile>("bug_minimal.yaml", deserialize_bug_file)};
        const EpicFile epics[] = {fixture<EpicFile>("epic_full.yaml", deserialize_epic_file),
                                  fixture<EpicFile>("epic_minimal.yaml", deserialize_epic_file)};
        for (int i = 0; i < item_count; ++i) {
            const std::string alias = channel_aliases[i % 3];
            const fs::path folder = root_ / ".varnolith" / alias;
            const std::string number = std::to_string(i + 1);
            // Six issues, three bugs and one epic in every ten items.
            if (i % 10 < 6) {
                IssueFile file = issues[i % 2];
                file.varnolith = default_metadata_header();
                file.issue.id = "PQ-" + number;
                file.issue.relationships.channel_id = alias;
                write_item(folder / "issues" / (file.issue.id + ".yaml"), issue_file_to_yaml(file));
            } else if (i % 10 < 9) {
                BugFile file = bugs[i % 2];
                file.varnolith = default_metadata_header();
                file.bug.id = "BUG-" + number;
                file.bug.relationships.channel_id = alias;
                write_item(folder / "bugs" / (file.bug.id + ".yaml"), bug_file_to_yaml(file));
            } else {
                EpicFile file = epics[(i / 10) % 2];
                file.varnolith = default_metadata_header();
                file.epic.id = "EPIC-" + number;
                file.epic.relationships.channel_id = alias;
                write_item(folder / "epics" / (file.epic.id + ".yaml"), epic_file_to_yaml(file));
            }
        }
    }
    GeneratedProject(const GeneratedProject&) = delete;
    GeneratedProject& operator=(const GeneratedProject&) = delete;
    ~GeneratedProject() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const fs::path& root() const { return root_; }
    const std::vector<fs::path>& item_files() const { return files_; }
    std::size_t bytes() const { return bytes_; }

private:
    void write_item(const fs::path& file, const yaml::YamlText& text) {
        write_text(file, text);
        files_.push_back(file);
        bytes_ += text->size();
    }

    fs::path root_;
    std::vector<fs::path> files_;
    std::size_t bytes_ = 0;
};

const GeneratedProject& project() {
    static const GeneratedProject generated;
    return generated;
}

void BM_LoadProjectData(benchmark::State& state) {
    for (auto _ : state) {
        auto data = load_project_data(project().root());
        if (!data || data->issues.size() + data->bugs.size() + data->epics.size() != item_count ||
            !data->invalid_files.empty()) {
            state.SkipWithError("the generated project did not load whole");
            break;
        }
        benchmark::DoNotOptimize(data);
    }
}

void BM_ReadAndParseWithLibyaml(benchmark::State& state) {
    for (auto _ : state) {
        for (const fs::path& file : project().item_files()) {
            std::ifstream in(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            if (!varnolith::bench::parse_with_bare_libyaml(text)) {
                state.SkipWithError("libyaml failed");
                return;
            }
        }
    }
}

long peak_resident_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

BENCHMARK(BM_ReadAndParseWithLibyaml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProjectData)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each run's real time and the peak memory after it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            seconds_[run.benchmark_name()] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
            peak_kib_[run.run_name.function_name] = peak_resident_kib();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_summary() const {
        const double loader = seconds("BM_LoadProjectData");
        const double bare = seconds("BM_ReadAndParseWithLibyaml");
        if (loader <= 0 || bare <= 0) return;
        std::printf(
            "load_project_data %.1f ms, read + libyaml events %.1f ms, ratio %.2f "
            "(target at most 2)\n",
            loader * 1e3, bare * 1e3, loader / bare);
        std::printf(
            "peak resident memory: %.1f MiB after the libyaml run, %.1f MiB after the "
            "loader runs\n",
            static_cast<double>(peak_kib_.at("BM_ReadAndParseWithLibyaml")) / 1024.0,
            static_cast<double>(peak_kib_.at("BM_LoadProjectData")) / 1024.0);
    }

private:
    // The mean over repetitions when the run was repeated (--benchmark_repetitions).
    double seconds(const std::string& name) const {
        for (const std::string& key : {name + "_mean", name}) {
            const auto found = seconds_.find(key);
            if (found != seconds_.end()) return found->second;
        }
        return 0;
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, long> peak_kib_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::size_t bytes = project().bytes();
    std::printf("generated project: %d items, %zu bytes of item files, peak memory %.1f MiB\n",
                item_count, bytes, static_cast<double>(peak_resident_kib()) / 1024.0);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_summary();
    benchmark::Shutdown();
    return 0;
}
