// Reads a large issue document through `deserialize_issue_file` and, in the same run, parses the
// same text with libyaml alone (events only, nothing kept), so the reader's own cost shows as a
// ratio. Not run by CI: `build/bench/reader_bench`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bare_libyaml.hpp"
#include "models/work_items/issue.hpp"
#include "models/yaml/read_document.hpp"

namespace {

using varnolith::IssueFile;

// An issue whose lists (comments, history, activity, subtasks) grow until the text reaches
// `target` bytes: the shape of a long-lived item that agents have worked on for months.
std::string big_issue(std::size_t target) {
    std::string text =
        "varnolith:\n  format_version: 1\n  generator: varnolith\n"
        "issue:\n  id: PQ-001\n  title: A long-lived issue\n"
        "  description: |\n    Several paragraphs of description.\n    Second line.\n"
        "  labels: [backend, sync, agents]\n  workflow: {status: in-progress, priority: high}\n"
        "  relationships: {epic_id: EPIC-1, channel_id: development, blocks: [PQ-2, PQ-3]}\n"
        "  timestamps:\n    created_at: 2024-01-15T10:30:00Z\n    updated_at: "
        "2024-06-15T10:30:00Z\n"
        "  custom_values: {points: 5, team: Platform, reviewed: true, tags: [a, b]}\n";
    std::string comments = "  comments:\n";
    std::string history = "  history:\n";
    std::string activity = "  agent_activity:\n";
    std::string subtasks = "  subtasks:\n";
    for (int i = 0;
         text.size() + comments.size() + history.size() + activity.size() + subtasks.size() <
         target;
         ++i) {
        const std::string n = std::to_string(i);
        comments += "    - id: c-" + n +
                    "\n      author_id: claude-code\n"
                    "      content: |\n        Progress on step " +
                    n +
                    ": the watcher now debounces events per file and\n"
                    "        reports each change once. Next: the board reload path.\n"
                    "      created_at: 2024-02-01T10:" +
                    std::to_string(10 + i % 50) +
                    ":00Z\n      comment_type: progress_update\n      visibility: public\n"
                    "      reactions:\n        - emoji: \"+1\"\n          user_ids: [alice, bob]\n"
                    "      mentions: [alice]\n";
        history += "    - version: " + n +
                   "\n      timestamp: 2024-02-01T10:30:00+02:00\n      changed_by: alice\n"
                   "      changes:\n        - field: workflow.status\n          old_value: todo\n"
                   "          new_value: in-progress\n        - field: labels\n"
                   "          old_value: [backend]\n          new_value: [backend, sync]\n";
        if (i % 4 == 0) {
            activity +=
                "    - timestamp: 2024-02-01T10:30:00Z\n      agent_id: claude-code\n"
                "      action: completed\n      message: Step " +
                n +
                " done\n      duration_minutes: 42\n"
                "      files_modified: [src/commands/watcher.cpp, tests/watcher_test.cpp]\n";
            subtasks += "    - {id: st-" + n + ", title: Step " + n +
                        ", status: completed, estimated_hours: 1.5, order: " + n + "}\n";
        }
    }
    return text + comments + history + activity + subtasks;
}

const std::string& document(std::int64_t mebibytes) {
    static std::map<std::int64_t, std::string> cache;
    auto& text = cache[mebibytes];
    // Kept under the loaders' size limit of 10 MiB.
    if (text.empty()) text = big_issue(static_cast<std::size_t>(mebibytes) * 1024 * 1024 - 4096);
    return text;
}

void BM_DeserializeIssueFile(benchmark::State& state) {
    const std::string& text = document(state.range(0));
    for (auto _ : state) {
        auto issue = varnolith::read_yaml_document(text, varnolith::deserialize_issue_file);
        if (!issue) {
            state.SkipWithError(issue.error().display().c_str());
            break;
        }
        benchmark::DoNotOptimize(issue);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_LibyamlEvents(benchmark::State& state) {
    const std::string& text = document(state.range(0));
    for (auto _ : state) {
        if (!varnolith::bench::parse_with_bare_libyaml(text)) {
            state.SkipWithError("libyaml failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Repeated, so one slow run on a shared machine does not decide the ratio.
BENCHMARK(BM_DeserializeIssueFile)->Arg(1)->Arg(10)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibyamlEvents)->Arg(1)->Arg(10)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps every repetition's real time, so the ratios printed at the end come
// from the median of the repetitions (--benchmark_repetitions), not from whichever ran last.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                seconds_[run.run_name.function_name + "/" + run.run_name.args].push_back(
                    run.real_accumulated_time / static_cast<double>(run.iterations));
        ConsoleReporter::ReportRuns(runs);
    }

    void print_summary() const {
        for (const char* size : {"1", "10"}) {
            const auto reader = seconds_.find(std::string("BM_DeserializeIssueFile/") + size);
            const auto events = seconds_.find(std::string("BM_LibyamlEvents/") + size);
            if (reader == seconds_.end() || events == seconds_.end()) continue;
            const double reader_s = median(reader->second);
            const double events_s = median(events->second);
            std::printf(
                "%s MiB issue, medians of %zu and %zu runs: reader %.1f ms, libyaml events "
                "%.1f ms, ratio %.2f (target at most 2)\n",
                size, reader->second.size(), events->second.size(), reader_s * 1e3, events_s * 1e3,
                reader_s / events_s);
        }
    }

private:
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t mid = values.size() / 2;
        return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    }

    std::map<std::string, std::vector<double>> seconds_;
};

// Reading a large document is dominated by writing fresh memory where page faults are slow (some
// sandboxes and VMs): this shows that cost, so the ratio can be judged on the machine at hand.
double first_touch_ms(std::size_t bytes) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> block(bytes);
    benchmark::DoNotOptimize(block.data());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("documents: %zu and %zu bytes\n", document(1).size(), document(10).size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_summary();
    std::printf("first touch of 64 MiB of fresh memory: %.1f ms\n", first_touch_ms(64u << 20));
    benchmark::Shutdown();
    return 0;
}
