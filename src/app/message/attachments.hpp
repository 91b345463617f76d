#pragma once

// Files and clipboard pictures attached to issues and bugs.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "base/result.hpp"
#include "models/work_items/relationship_blocks.hpp"

namespace varnolith::msg {

// Opens the open-file dialog for the item.
struct AddAttachment {
    std::string item_id;
    friend bool operator==(const AddAttachment&, const AddAttachment&) = default;
};
// None when the dialog was cancelled.
struct AttachmentFilePicked {
    std::string item_id;
    std::optional<std::filesystem::path> path;
    bool operator==(const AttachmentFilePicked&) const = default;
};
// The chosen file was copied into the item's folder (or why not, for the user).
struct AttachmentFileCopied {
    std::string item_id;
    Result<Attachment, std::string> result;
    bool operator==(const AttachmentFileCopied&) const = default;
};
struct RemoveAttachment {
    std::string item_id;
    std::string filename;
    friend bool operator==(const RemoveAttachment&, const RemoveAttachment&) = default;
};
struct OpenAttachment {
    std::string item_id;
    std::string filename;
    friend bool operator==(const OpenAttachment&, const OpenAttachment&) = default;
};
struct PasteImageAttachment {
    std::string item_id;
    friend bool operator==(const PasteImageAttachment&, const PasteImageAttachment&) = default;
};
// The clipboard's picture stored for the item, or the error text to show.
struct ClipboardImagePasted {
    std::string item_id;
    Result<Attachment, std::string> result;
    bool operator==(const ClipboardImagePasted&) const = default;
};

namespace attachments {
using Any =
    std::variant<AddAttachment, AttachmentFilePicked, AttachmentFileCopied, RemoveAttachment,
                 OpenAttachment, PasteImageAttachment, ClipboardImagePasted>;
}

}  // namespace varnolith::msg
