/*
 * Reports changes below a folder by reading inotify records on a thread of its own. Setup
 * registers the watches first and only then starts the thread, which sleeps in poll until events
 * arrive or the destructor signals the eventfd. Each record is matched to its folder through the
 * watch tree, which is updated along the way so that later records still resolve to the right
 * path. The thread also ends by itself when the root is gone or reading fails.
 */
#include "watcher/folder_notifier.hpp"

#include "base/unique_fd.hpp"
#include "watcher/watch_tree.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace varnolith {
namespace {

// The error number is passed by value, so building the string cannot change it.
std::string system_error_text(const char* what, int error) {
    return std::string(what) + ": " + std::error_code(error, std::generic_category()).message();
}

}  // namespace

struct FolderNotifier::Impl {
    Impl(UniqueFd inotify_fd, UniqueFd wake_fd, const std::filesystem::path& folder, Handler h)
        : inotify(std::move(inotify_fd)),
          wake(std::move(wake_fd)),
          root(folder),
          handler(std::move(h)),
          tree(inotify.get(), folder, handler) {}

    // The handler must not destroy the notifier: the event thread would then be joining itself. If
    // setup failed before the thread started, there is nothing to wake or join.
    ~Impl() {
        if (thread.joinable()) {
            const std::uint64_t one = 1;
            // An eventfd write only fails when the counter would overflow; it is read never.
            [[maybe_unused]] const auto written = ::write(wake.get(), &one, sizeof one);
            thread.join();
        }
    }

    void run();
    bool read_events();
    bool handle(const inotify_event& event);
    bool root_gone();

    UniqueFd inotify;
    UniqueFd wake;
    std::filesystem::path root;
    Handler handler;
    // Built from the descriptor and the handler member, so both must be declared above it.
    WatchTree tree;
    std::thread thread;  // last: it runs on everything above
};

void FolderNotifier::Impl::run() {
    for (;;) {
        // Negative timeout below: the thread sleeps until one of the two descriptors has
        // something.
        pollfd fds[] = {{wake.get(), POLLIN, 0}, {inotify.get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            handler(Unexpected{system_error_text("poll", errno)});
            return;
        }
        // Checked before inotify, so a shutdown is not held up by events still queued.
        if (fds[0].revents != 0) return;
        if (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            handler(Unexpected{std::string("inotify descriptor failed")});
            return;
        }
        if ((fds[1].revents & POLLIN) && !read_events()) return;
    }
}

// False when reading failed for good or the watched folder is gone; the thread then ends.
bool FolderNotifier::Impl::read_events() {
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(inotify.get(), buffer, sizeof buffer);
        if (length < 0) {
            // The descriptor is non-blocking, so EAGAIN means the queue is drained and the thread
            // can go back to poll.
            if (errno == EAGAIN) return true;
            if (errno == EINTR) continue;
            handler(Unexpected{system_error_text("read inotify events", errno)});
            return false;
        }
        if (length == 0) return true;
        for (ssize_t at = 0; at < length;) {
            // The kernel pads every record so that the next one stays aligned.
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (!handle(*event)) return false;
            // `len` counts the name with its padding: a 16-byte header with a `len` of 16 puts the
            // next record 32 bytes further on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

// False once the watched folder is gone.
bool FolderNotifier::Impl::handle(const inotify_event& event) {
    // Events were lost, so the tree is compared with the disk instead. Only when the root can no
    // longer be watched does rescan return false and root_gone end the thread.
    if (event.mask & IN_Q_OVERFLOW) return tree.rescan() || root_gone();
    // A root moved away still has its watch, but every path built from its old name is wrong.
    if (tree.is_root(event.wd) && (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)))
        return root_gone();
    if (event.mask & IN_IGNORED) {
        tree.forget(event.wd);
        return true;
    }
    // Events about a watched folder itself are also reported by its parent, under its name.
    if (event.len == 0) return true;
    const std::optional<std::filesystem::path> folder = tree.folder_of(event.wd);
    // Records queued before a watch was dropped can still arrive; their folder is no longer known.
    if (!folder) return true;
    const std::string name = event.name;
    const std::filesystem::path path = *folder / name;
    const bool is_folder = (event.mask & IN_ISDIR) != 0;

    if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
        tree.entry_added(event.wd, name);
        handler(FsEvent{FsEventKind::Create, {path}});
        // Entries may have been created inside before the watch existed, so the tree lists the new
        // folder and reports what it finds. A file can therefore be reported twice.
        if (is_folder) tree.add_folder(path, FsEventKind::Create);
    } else if (event.mask & (IN_DELETE | IN_MOVED_FROM)) {
        tree.entry_removed(event.wd, name);
        handler(FsEvent{FsEventKind::Remove, {path}});
        // A moved folder keeps its watches, which would go on reporting under the old path. If it
        // only moved within the tree, the IN_MOVED_TO record adds it again. A deleted folder needs
        // no such step, since IN_IGNORED follows for its watch.
        if (is_folder && (event.mask & IN_MOVED_FROM)) tree.remove_below(path);
    } else if (event.mask & (IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB)) {
        handler(FsEvent{FsEventKind::Modify, {path}});
    }
    return true;
}

bool FolderNotifier::Impl::root_gone() {
    handler(FsEvent{FsEventKind::FolderGone, {root}});
    return false;
}

FolderNotifier::FolderNotifier(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FolderNotifier::FolderNotifier(FolderNotifier&&) noexcept = default;
// Assigning over a live notifier destroys its Impl, which stops and joins that event thread first.
FolderNotifier& FolderNotifier::operator=(FolderNotifier&&) noexcept = default;
FolderNotifier::~FolderNotifier() = default;

Result<FolderNotifier, std::string> FolderNotifier::watch(const std::filesystem::path& folder,
                                                          Handler handler) {
    UniqueFd inotify_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!inotify_fd.valid()) return Unexpected{system_error_text("inotify_init1", errno)};
    UniqueFd wake_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!wake_fd.valid()) return Unexpected{system_error_text("eventfd", errno)};

    // On the heap, so the address the thread uses stays valid when the FolderNotifier is moved.
    auto impl = std::make_unique<Impl>(std::move(inotify_fd), std::move(wake_fd), folder,
                                       std::move(handler));
    // Done before the thread exists, so the tree is not used by two threads at once. A subfolder
    // that cannot be watched does not fail the call; its error goes to the handler, here on the
    // caller's thread.
    if (auto watched = impl->tree.watch_all(); !watched) return Unexpected{watched.error()};
    try {
        impl->thread = std::thread([raw = impl.get()] { raw->run(); });
    } catch (const std::system_error& e) {
        return Unexpected{std::string("cannot start the event thread: ") + e.what()};
    }
    return FolderNotifier(std::move(impl));
}

}  // namespace varnolith
