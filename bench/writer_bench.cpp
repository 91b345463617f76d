// Writes a large issue record with the document writer and, for scale, reads the written text
// back. Not run by CI: `build/bench/writer_bench`.

#include <benchmark/benchmark.h>

#include <string>

#include "models/writers/item_writers.hpp"
#include "models/yaml/read_document.hpp"
#include "models/yaml/yaml_value.hpp"
#include "storage/layout.hpp"

namespace {

using namespace varnolith;

// A long-lived issue: `entries` comments, history entries and activity entries.
IssueFile big_issue(int entries) {
    IssueFile file;
    file.varnolith = default_metadata_header();
    Issue& issue = file.issue;
    issue.id = "PQ-001";
    issue.title = "A long-lived issue";
    issue.description = "Several paragraphs of description.\nSecond line: with a colon.\n";
    issue.labels = {"backend", "sync", "agents"};
    issue.workflow.status = "in-progress";
    issue.custom_values = {{"points", CustomFieldValue::number(5)},
                           {"team", CustomFieldValue::text("Platform")}};
    // One fixed time for all entries, so the written text depends on `entries` alone.
    const Timestamp at = Timestamp::from_parts({2024, 2, 1}, 10, 30, 0, 0);
    // Each round adds one entry to each of the three lists: i = 3 gives comment "c-3", history
    // entry 3 and activity "Step 3". The comment bodies contain a colon with a space and line
    // breaks, which YAML does not allow in a plain one-line scalar, so the writer has more to do
    // than copy them.
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        issue.comments.push_back({"c-" + n,
                                  "claude-code",
                                  "Progress on step " + n +
                                      ": the watcher now debounces events per file.\n"
                                      "Next: the board reload path.\n",
                                  at,
                                  std::nullopt,
                                  CommentType::ProgressUpdate,
                                  CommentVisibility::Public,
                                  {{"+1", {"alice", "bob"}}},
                                  {"alice"}});
        issue.history.push_back({i,
                                 at,
                                 "alice",
                                 {{"workflow.status", YamlValue::plain_scalar("todo"),
                                   YamlValue::plain_scalar("in-progress")}}});
        issue.agent_activity.push_back({at,
                                        "claude-code",
                                        AgentAction::Completed,
                                        "Step " + n,
                                        42,
                                        {"src/commands/watcher.cpp"},
                                        {}});
    }
    return file;
}

void BM_WriteIssueFile(benchmark::State& state) {
    // Built before the loop, so only the writing is timed.
    const IssueFile file = big_issue(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = issue_file_to_yaml(file);
        if (!text) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(text.error().message.c_str());
            break;
        }
        // The record does not change between rounds, so the last size stands for all of them in
        // the throughput below.
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    // Total bytes over the whole run, from which the library derives bytes per second: 10
    // iterations of 10 MB count as 100 MB.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// Only a document the application would load counts: under the size limit, and read without error.
void BM_ReadWrittenIssueFile(benchmark::State& state) {
    // The text is written once, outside the timed loop, so a slow writer does not affect the
    // reading time.
    const auto written = issue_file_to_yaml(big_issue(static_cast<int>(state.range(0))));
    if (!written) return state.SkipWithError(written.error().message.c_str());
    const std::string& text = *written;
    // A text of exactly the limit is still read. The check runs before the loop, so an oversized
    // document gives an error with both sizes and no timing.
    if (text.size() > max_document_bytes) {
        const std::string why = std::to_string(text.size()) + " bytes, above the load limit of " +
                                std::to_string(max_document_bytes);
        return state.SkipWithError(why.c_str());
    }
    for (auto _ : state) {
        // Each round parses the same text afresh and builds a whole new issue from it.
        auto issue = read_yaml_document(text, deserialize_issue_file);
        if (!issue) {
            state.SkipWithError(issue.error().display().c_str());
            break;
        }
        benchmark::DoNotOptimize(issue);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// 14,000 entries write about 10 MB, just under the load limit.
BENCHMARK(BM_WriteIssueFile)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);
// The same sizes as for writing, so the two results can be compared row by row.
BENCHMARK(BM_ReadWrittenIssueFile)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies `main`, which runs the benchmarks registered above.
BENCHMARK_MAIN();
