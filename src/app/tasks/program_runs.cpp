/*
 * Starts a program looked up through PATH and blocks the calling thread until it ends, so the
 * child is reaped.
 */
#include "app/tasks/program_runs.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern "C" char** environ;

namespace varnolith::tasks {

Result<int, std::string> run_program(const std::vector<std::string>& argv) {
    if (argv.empty()) return Unexpected{std::string("no program given")};
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno.
    if (const int failed = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
        failed != 0)
        return Unexpected{argv[0] + ": " + std::strerror(failed)};
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR retries.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return Unexpected{argv[0] + ": " + std::strerror(errno)};
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return Unexpected{argv[0] + " was ended by signal " + std::to_string(WTERMSIG(status))};
}

}  // namespace varnolith::tasks
