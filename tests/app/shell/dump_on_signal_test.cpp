// The checking hook's signal: each SIGUSR1 replaces the file with the text of that moment, a
// missing variable leaves the signal alone, and the mask comes back when the hook goes.

#include "app/shell/dump_on_signal.hpp"

#include <signal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "temp_dir.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith::shell {
namespace {

namespace fs = std::filesystem;
using ui::qt::test::process_until;

bool usr1_blocked() {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, SIGUSR1) == 1;
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// To this thread only: another thread of the test, without the block, would end the process.
void request() { pthread_kill(pthread_self(), SIGUSR1); }

TEST(DumpOnSignal, EachRequestReplacesTheFileWithTheTextOfThatMoment) {
    test::TempDir dir;
    const fs::path file = dir / "view.txt";
    auto signal = DumpSignal::open();
    ASSERT_TRUE(signal) << signal.error();
    std::string shown = "column\n  text \"Alpha\"\n";
    DumpOnSignal dumper(**signal, file, [&shown] { return shown; });
    ASSERT_FALSE(fs::exists(file));  // written only when asked

    for (const char* next : {"column\n  text \"Beta\"\n", ""}) {
        SCOPED_TRACE(next);
        const std::string expected = shown;
        request();
        ASSERT_TRUE(process_until([&] { return read_file(file) == expected; }));
        shown = next;
    }
}

TEST(DumpOnSignal, AFailedWriteLeavesTheHookWorking) {
    test::TempDir dir;
    fs::path file = dir / "missing" / "view.txt";
    auto signal = DumpSignal::open();
    ASSERT_TRUE(signal) << signal.error();
    DumpOnSignal dumper(**signal, file, [] { return std::string("tree\n"); });
    request();
    // The failed request is consumed; once the folder exists the next one is written.
    ASSERT_TRUE(process_until([&] {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGUSR1) == 0;
    }));
    fs::create_directory(dir / "missing");
    request();
    EXPECT_TRUE(process_until([&] { return read_file(file) == "tree\n"; }));
}

TEST(DumpSignal, TheMaskComesBackWithTheHookAndStaysWithoutTheVariable) {
    ASSERT_FALSE(usr1_blocked());
    {
        auto signal = DumpSignal::open();
        ASSERT_TRUE(signal) << signal.error();
        EXPECT_TRUE(usr1_blocked());
    }
    EXPECT_FALSE(usr1_blocked());

    unsetenv(dump_view_variable);
    auto none = dump_hook_from_environment();
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    EXPECT_FALSE(usr1_blocked());
}

}  // namespace
}  // namespace varnolith::shell
