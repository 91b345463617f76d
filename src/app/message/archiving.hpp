/*
 * Plain message values for archiving and completing items, for the related settings and for
 * actions on the whole archive. Archiving, completing and purging are each split into a request
 * and a confirmation, and the item id is repeated in both steps so that the second stands alone.
 * Any lists every struct here; a type left out of it belongs to no area, and building a Message
 * from it does not compile.
 */
#pragma once

// Archiving single items, Mark Complete, the archive settings, and the archive-wide actions.

#include <optional>
#include <string>
#include <variant>

namespace varnolith::msg {

// `discard_unsaved` in both requests: the user already agreed to drop the editor's draft.
struct ArchiveItemRequested {
    std::string item_id;
    // False by default, so a request built from an id alone never claims that the user agreed to
    // lose a draft.
    bool discard_unsaved = false;
    bool operator==(const ArchiveItemRequested&) const = default;
};
// Has no discard_unsaved, so a handler cannot learn the draft choice from this message.
struct ArchiveItemConfirmed {
    std::string item_id;
    bool operator==(const ArchiveItemConfirmed&) const = default;
};
struct MarkCompleteRequested {
    std::string item_id;
    bool discard_unsaved = false;
    bool operator==(const MarkCompleteRequested&) const = default;
};
struct MarkCompleteConfirmed {
    std::string item_id;
    bool operator==(const MarkCompleteConfirmed&) const = default;
};
// None clears the default.
struct SetGlobalDefaultCompleteStatus {
    std::optional<std::string> status_id;
    bool operator==(const SetGlobalDefaultCompleteStatus&) const = default;
};
struct SetProjectDefaultCompleteStatus {
    std::optional<std::string> status_id;
    bool operator==(const SetProjectDefaultCompleteStatus&) const = default;
};
struct SetAutoArchiveOnComplete {
    bool enabled = false;
    bool operator==(const SetAutoArchiveOnComplete&) const = default;
};
struct AutoArchiveDaysChanged {
    // Raw text, not a number: it can be empty or half typed, and "7" and "07" compare as
    // different.
    std::string text;
    bool operator==(const AutoArchiveDaysChanged&) const = default;
};
struct PurgeArchivedRequested {
    bool operator==(const PurgeArchivedRequested&) const = default;
};
// Names no items, so what gets purged has to be worked out from state outside the message.
struct PurgeArchivedConfirmed {
    bool operator==(const PurgeArchivedConfirmed&) const = default;
};
struct RunAutoArchiveNow {
    bool operator==(const RunAutoArchiveNow&) const = default;
};

namespace archiving {
using Any =
    std::variant<ArchiveItemRequested, ArchiveItemConfirmed, MarkCompleteRequested,
                 MarkCompleteConfirmed, SetGlobalDefaultCompleteStatus,
                 SetProjectDefaultCompleteStatus, SetAutoArchiveOnComplete, AutoArchiveDaysChanged,
                 PurgeArchivedRequested, PurgeArchivedConfirmed, RunAutoArchiveNow>;
}

}  // namespace varnolith::msg
