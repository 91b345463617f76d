#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace varnolith::test {

// While it lives, no file of this process can grow past `limit` bytes: a write beyond it fails
// with EFBIG. Tests run as root, so a read-only folder would not stop a save; this does.
class FailingWrites {
public:
    explicit FailingWrites(rlim_t limit = 0) {
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
        rlimit none = old_limit_;
        none.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites() {
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        ::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_limit_{};
    sighandler_t old_handler_ = SIG_DFL;
};

}  // namespace varnolith::test
