// Opens a generated project of 10,000 items (issues, bugs and epics across three channels, full
// and small records alternating) with `load_project_data` and, in the same run, reads the same
// item files with plain read() and parses them with libyaml alone (events only, nothing kept),
// on one thread and on one per core: that floor shows the loader's own cost as a ratio, taken
// from the medians of the repetitions. The first load of the process is timed apart: it alone
// touches fresh memory for everything it keeps, as the application's load does. Prints the peak
// resident memory and the machine's load average too, since other work on the machine skews the
// times. Not run by CI: `build/bench/project_load_bench`.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bare_libyaml.hpp"
#include "generated_project.hpp"
#include "storage/parallel_jobs.hpp"
#include "storage/project_loader.hpp"

namespace {

namespace fs = std::filesystem;
using namespace varnolith;

constexpr int item_count = bench::generated_item_count;
using bench::GeneratedProject;

const GeneratedProject& project() {
    static const GeneratedProject generated;
    return generated;
}

// The whole file by plain read() calls into a buffer of its size: the least a loader must do.
bool read_plainly(const fs::path& file, std::string& text) {
    struct Descriptor {
        int fd;
        ~Descriptor() {
            if (fd >= 0) ::close(fd);
        }
    } const in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0) return false;
    text.assign(static_cast<std::size_t>(info.st_size), '\0');
    for (std::size_t filled = 0; filled < text.size();) {
        const ssize_t got = ::read(in.fd, text.data() + filled, text.size() - filled);
        if (got <= 0) return false;
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

bool read_and_parse_bare(const fs::path& file) {
    std::string text;
    return read_plainly(file, text) && varnolith::bench::parse_with_bare_libyaml(text);
}

// CPU time of every thread of the process so far: unlike the wall time, it barely changes with
// what else the machine runs.
double process_cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Counts the CPU time of all threads while it lives, into the run's "cpu_all_ms" per iteration.
class CpuCounter {
public:
    explicit CpuCounter(double& total) : total_(total), start_(process_cpu_ms()) {}
    ~CpuCounter() { total_ += process_cpu_ms() - start_; }
    CpuCounter(const CpuCounter&) = delete;
    CpuCounter& operator=(const CpuCounter&) = delete;

private:
    double& total_;
    double start_;
};

void report_cpu(benchmark::State& state, double total_ms) {
    state.counters["cpu_all_ms"] = benchmark::Counter(total_ms, benchmark::Counter::kAvgIterations);
}

// The floor: every item file read and parsed into libyaml events, nothing kept.
void run_floor(benchmark::State& state, const ParallelFor& parallel_for) {
    const std::vector<fs::path>& files = project().item_files();
    double cpu = 0;
    for (auto _ : state) {
        std::atomic<bool> failed{false};
        {
            const CpuCounter counting(cpu);
            parallel_for(files.size(), [&](std::size_t i) {
                if (!read_and_parse_bare(files[i])) failed = true;
            });
        }
        if (failed) {
            state.SkipWithError("reading or libyaml failed");
            return;
        }
    }
    report_cpu(state, cpu);
}

bool loads_whole(const Result<ProjectData, std::string>& data) {
    return data && data->issues.size() + data->bugs.size() + data->epics.size() == item_count &&
           data->invalid_files.empty();
}

void run_load(benchmark::State& state, const ParallelFor& parallel_for) {
    double cpu = 0;
    for (auto _ : state) {
        auto data = [&] {
            const CpuCounter counting(cpu);
            return load_project_data(project().root(), parallel_for);
        }();
        if (!loads_whole(data)) {
            state.SkipWithError("the generated project did not load whole");
            return;
        }
        benchmark::DoNotOptimize(data);
        // Freeing the project is not part of loading it: the application keeps it open.
        state.PauseTiming();
        data = Unexpected{std::string()};
        state.ResumeTiming();
    }
    report_cpu(state, cpu);
}

void BM_FloorOneThread(benchmark::State& state) { run_floor(state, parallel_for_serial); }
void BM_FloorAllThreads(benchmark::State& state) { run_floor(state, parallel_for_on_threads); }
void BM_LoadProjectData(benchmark::State& state) { run_load(state, parallel_for_on_threads); }
void BM_LoadProjectDataOneThread(benchmark::State& state) { run_load(state, parallel_for_serial); }

// Peak resident memory of the process so far.
double peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string load_average() {
    double load[3] = {};
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

BENCHMARK(BM_FloorOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadProjectData)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadProjectDataOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints as usual and keeps every repetition's real time and CPU time for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            seconds_[name].push_back(run.real_accumulated_time /
                                     static_cast<double>(run.iterations));
            if (const auto cpu = run.counters.find("cpu_all_ms"); cpu != run.counters.end())
                cpu_seconds_[name].push_back(cpu->second.value / 1e3);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_summary() const {
        const double load = median(seconds_, "BM_LoadProjectData");
        const double serial = median(seconds_, "BM_LoadProjectDataOneThread");
        const double one = median(seconds_, "BM_FloorOneThread");
        const double all = median(seconds_, "BM_FloorAllThreads");
        if (load <= 0 || one <= 0 || all <= 0) return;
        std::printf(
            "medians: load_project_data %.1f ms (%.1f ms on one thread); floor of read() "
            "+ bare libyaml %.1f ms on one thread, %.1f ms on %u threads\n",
            load * 1e3, serial * 1e3, one * 1e3, all * 1e3, std::thread::hardware_concurrency());
        std::printf(
            "load / one-thread floor %.2f; load / %u-thread floor %.2f (target at most 2)\n",
            load / one, std::thread::hardware_concurrency(), load / all);
        std::printf(
            "CPU time of all threads: load_project_data %.1f ms (%.1f ms on one thread); "
            "floor %.1f ms on one thread, %.1f ms on %u threads\n",
            median(cpu_seconds_, "BM_LoadProjectData") * 1e3,
            median(cpu_seconds_, "BM_LoadProjectDataOneThread") * 1e3,
            median(cpu_seconds_, "BM_FloorOneThread") * 1e3,
            median(cpu_seconds_, "BM_FloorAllThreads") * 1e3, std::thread::hardware_concurrency());
        std::printf("peak resident memory after every run: %.1f MiB (target at most 150 MB)\n",
                    peak_resident_mib());
    }

private:
    using Samples = std::map<std::string, std::vector<double>>;

    static double median(const Samples& samples, const std::string& name) {
        const auto found = samples.find(name);
        if (found == samples.end() || found->second.empty()) return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        return times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
    }

    Samples seconds_;
    Samples cpu_seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    // Five repetitions unless the command line asks otherwise: the ratios use their medians.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    args.insert(args.begin() + 1, repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    const std::size_t bytes = project().bytes();
    std::printf("generated project: %d items, %zu bytes of item files, peak memory %.1f MiB\n",
                item_count, bytes, peak_resident_mib());
    std::printf("load average before: %s\n", load_average().c_str());
    const auto start = std::chrono::steady_clock::now();
    const bool whole = loads_whole(load_project_data(project().root()));
    const std::chrono::duration<double, std::milli> first =
        std::chrono::steady_clock::now() - start;
    std::printf("first load in this process: %.1f ms%s, peak memory %.1f MiB\n", first.count(),
                whole ? "" : " (did not load whole)", peak_resident_mib());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_summary();
    std::printf("load average after: %s\n", load_average().c_str());
    benchmark::Shutdown();
    return 0;
}
