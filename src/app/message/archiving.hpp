#pragma once

// Archiving single items, Mark Complete, the archive settings, and the archive-wide actions.

#include <optional>
#include <string>
#include <variant>

namespace varnolith::msg {

struct ArchiveItemRequested {
    std::string item_id;
};
struct ArchiveItemConfirmed {
    std::string item_id;
};
struct MarkCompleteRequested {
    std::string item_id;
};
struct MarkCompleteConfirmed {
    std::string item_id;
};
// None clears the default.
struct SetGlobalDefaultCompleteStatus {
    std::optional<std::string> status_id;
};
struct SetProjectDefaultCompleteStatus {
    std::optional<std::string> status_id;
};
struct SetAutoArchiveOnComplete {
    bool enabled = false;
};
struct AutoArchiveDaysChanged {
    std::string text;
};
struct PurgeArchivedRequested {};
struct PurgeArchivedConfirmed {};
struct RunAutoArchiveNow {};

namespace archiving {
using Any =
    std::variant<ArchiveItemRequested, ArchiveItemConfirmed, MarkCompleteRequested,
                 MarkCompleteConfirmed, SetGlobalDefaultCompleteStatus,
                 SetProjectDefaultCompleteStatus, SetAutoArchiveOnComplete, AutoArchiveDaysChanged,
                 PurgeArchivedRequested, PurgeArchivedConfirmed, RunAutoArchiveNow>;
}

}  // namespace varnolith::msg
