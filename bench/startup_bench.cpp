// Start-up time of the application, from before its process starts to the first frame that shows
// the project: `varnolith --screenshot FILE --project DIR` offscreen, on an empty project and on
// the generated project of 10,000 items, each in a home folder of its own that already knows the
// project. The program prints when it reaches each step (VARNOLITH_STARTUP_MARKS), so the time
// splits into: Qt start (process start to the toolkit), application data (to projects.yaml
// applied), project load (to the project installed) and first view (settling and drawing the
// frame; writing the PNG file is left out). Prints the minimum and the median of several runs. Not
// run by CI: `build/bench/startup_bench [runs]`.

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "generated_project.hpp"
#include "storage/app_data_store.hpp"
#include "storage/project_creation.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace varnolith;

constexpr const char* steps[] = {"qt", "app-data", "project", "view"};
constexpr const char* step_names[] = {"Qt start", "application data", "project load", "first view"};

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const char* prefix) {
        std::string pattern = (fs::temp_directory_path() / prefix).string() + "-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A home folder that knows `project` and has the onboarding behind it.
class Home {
public:
    explicit Home(const fs::path& project) {
        ::setenv("HOME", folder_.path().c_str(), 1);
        AppDataFile file;
        file.projects = {ProjectEntry{project.string(), "Bench"}};
        file.onboarding.wizard_completed = true;
        file.onboarding.getting_started.dismissed = true;
        if (!save_app_data(file)) std::exit(1);
    }
    const fs::path& path() const { return folder_.path(); }

private:
    TempFolder folder_{"vn-startup-home"};
};

// One run: each step's time since the step before (the first since the process was started),
// and the total; empty when the run failed.
std::vector<double> run_once(const Home& home, const fs::path& project) {
    const fs::path shot = home.path() / "shot.png";
    const fs::path marks = home.path() / "marks.txt";
    const std::string app = VARNOLITH_APP;
    std::vector<std::string> args = {app, "--screenshot", shot.string(), "--project",
                                     project.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::setenv("VARNOLITH_STARTUP_MARKS", "1", 1);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, marks.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const long long started = now_ns();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, app.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};

    std::map<std::string, long long> at;
    std::ifstream in(marks);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word, step;
        long long ns = 0;
        if (fields >> word >> step >> ns && word == "startup") at.emplace(step, ns);
    }
    std::vector<double> times;
    long long before = started;
    for (const char* step : steps) {
        if (!at.contains(step)) return {};
        times.push_back(double(at[step] - before) / 1e6);
        before = at[step];
    }
    times.push_back(double(before - started) / 1e6);
    return times;
}

void report(const char* name, const fs::path& project, int runs, double goal_ms) {
    const Home home(project);
    run_once(home, project);  // warms the page cache and registers the project
    std::vector<std::vector<double>> columns(std::size(steps) + 1);
    for (int i = 0; i < runs; ++i) {
        const auto times = run_once(home, project);
        if (times.empty()) {
            std::fprintf(stderr, "%s: a run failed\n", name);
            std::exit(1);
        }
        for (std::size_t c = 0; c < times.size(); ++c) columns[c].push_back(times[c]);
    }
    std::printf("%s (%d runs, goal %.0f ms to the first frame)\n", name, runs, goal_ms);
    std::printf("  %-18s %10s %10s\n", "step", "min ms", "median ms");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto& column = columns[c];
        std::sort(column.begin(), column.end());
        std::printf("  %-18s %10.1f %10.1f\n", c < std::size(steps) ? step_names[c] : "total",
                    column.front(), column[column.size() / 2]);
    }
}

}  // namespace

// Other work on the machine skews the times.
void print_load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    std::printf("load average %s %s %s\n", one.c_str(), five.c_str(), fifteen.c_str());
}

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    print_load_average();
    {
        const TempFolder empty("vn-startup-empty");
        if (!create_project(empty.path(), "Bench", "PQ", ViewMode::List)) return 1;
        report("empty project", empty.path(), runs, 300);
    }
    const bench::GeneratedProject large;
    report("10,000 items", large.root(), runs, 1000);
    return 0;
}
