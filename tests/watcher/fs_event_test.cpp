/*
 * Feeds hand-made events to forward_fs_event_paths and checks what reaches the other end of a
 * channel, so neither real files nor threads take part. Each test makes its own channel, sends
 * through one end and then empties the other into a list of strings. Comparing whole lists checks
 * content, order and the absence of extra messages at once.
 */
#include "watcher/fs_event.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace varnolith {
namespace {

using namespace std::chrono_literals;

// A zero wait is enough because the tests send on this same thread before they drain. The first
// receive without a value ends the loop.
std::vector<std::string> drain(Receiver<WatchEvent>& receiver) {
    std::vector<std::string> paths;
    for (auto r = receiver.receive_for(0ms); r.value; r = receiver.receive_for(0ms)) {
        const auto* path = std::get_if<std::filesystem::path>(&*r.value);
        paths.push_back(path ? path->string() : "(ended)");
    }
    return paths;
}

TEST(ForwardFsEventPaths, SendsEveryPathOfChangesInOrder) {
    auto [sender, receiver] = make_channel<WatchEvent>();
    forward_fs_event_paths(sender, FsEvent{FsEventKind::Create, {"/d/a.yaml", "/d/b.yaml"}});
    forward_fs_event_paths(sender, FsEvent{FsEventKind::Modify, {"/d/c"}});
    forward_fs_event_paths(sender, FsEvent{FsEventKind::Remove, {"/d/a.yaml"}});
    // The lost folder arrives as the end marker, not as the path "/d".
    forward_fs_event_paths(sender, FsEvent{FsEventKind::FolderGone, {"/d"}});
    EXPECT_EQ(drain(receiver),
              (std::vector<std::string>{"/d/a.yaml", "/d/b.yaml", "/d/c", "/d/a.yaml", "(ended)"}));
}

TEST(ForwardFsEventPaths, DropsErrorsOtherKindsAndSaveTemporaries) {
    auto [sender, receiver] = make_channel<WatchEvent>();
    forward_fs_event_paths(sender, Unexpected{std::string("queue lost")});
    forward_fs_event_paths(sender, FsEvent{FsEventKind::Other, {"/d/read.yaml"}});
    // A name is dropped when the file name itself starts with a dot and contains ".vn-tmp-", even
    // with nothing after it.
    forward_fs_event_paths(sender, FsEvent{FsEventKind::Create,
                                           {
                                               "/d/.PQ-1.yaml.vn-tmp-a8f3",
                                               "/d/PQ-1.yaml",
                                               "/d/.x.vn-tmp-",
                                               "/d/PQ-1.yaml.vn-tmp-a8f3",
                                               "/d/.hidden.yaml",
                                               "/d/.vn-tmp-/inside.yaml",
                                           }});
    EXPECT_EQ(drain(receiver),
              (std::vector<std::string>{"/d/PQ-1.yaml", "/d/PQ-1.yaml.vn-tmp-a8f3",
                                        "/d/.hidden.yaml", "/d/.vn-tmp-/inside.yaml"}));
}

}  // namespace
}  // namespace varnolith
