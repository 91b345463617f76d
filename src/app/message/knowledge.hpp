/*
 * Declares the messages for knowledge packs and their files and gathers them in knowledge::Any.
 * The pack form and the upload form work alike: one message opens the form, others bring its
 * inputs, and a save or submit without data ends it. The outcome of a change comes back in a
 * message of its own. Deletions take two steps, and both messages carry the full ids.
 */
#pragma once

// Knowledge packs of the open project.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "models/project/knowledge_manifest.hpp"

namespace varnolith::msg {

// The listing of `project` asked for as request `generation`; an older one is dropped.
struct KnowledgePacksLoaded {
    // Either the whole listing or an error text. An empty vector is a success: the project has no
    // packs.
    Result<std::vector<KnowledgeManifest>, std::string> result;
    std::filesystem::path project{};
    // Both the project and the generation have defaults, so a message built from the result alone
    // carries an empty path and generation 0 and will match only a request with those values.
    std::uint64_t generation = 0;
    bool operator==(const KnowledgePacksLoaded&) const = default;
};
// Opens the open-file dialog of the Add File form.
struct ChooseUploadFile {
    bool operator==(const ChooseUploadFile&) const = default;
};
// None when the dialog was cancelled.
struct UploadFilePicked {
    std::optional<std::filesystem::path> path;
    bool operator==(const UploadFilePicked&) const = default;
};

// Answers of the pack and file changes: none, or the error text.
struct KnowledgePackSaved {
    std::optional<std::string> error;
    bool operator==(const KnowledgePackSaved&) const = default;
};
// Tells whether the deletion worked but not which pack it was, so the receiver has to remember the
// id or load the listing again.
struct KnowledgePackDeleted {
    std::optional<std::string> error;
    bool operator==(const KnowledgePackDeleted&) const = default;
};
// Like the other change answers it brings no new data; the added file is not part of the message.
struct KnowledgeFileAdded {
    std::optional<std::string> error;
    bool operator==(const KnowledgeFileAdded&) const = default;
};
struct KnowledgeFileDeleted {
    std::optional<std::string> error;
    bool operator==(const KnowledgeFileDeleted&) const = default;
};

// The id is required, so this message can select a pack but cannot clear the selection.
struct SelectKnowledgePack {
    std::string pack_id;
    bool operator==(const SelectKnowledgePack&) const = default;
};
// None: a new pack; an id: edit that pack.
struct OpenKnowledgePackModal {
    std::optional<std::string> pack_id;
    bool operator==(const OpenKnowledgePackModal&) const = default;
};
struct CloseKnowledgePackModal {
    bool operator==(const CloseKnowledgePackModal&) const = default;
};
struct KnowledgePackNameChanged {
    std::string text;
    bool operator==(const KnowledgePackNameChanged&) const = default;
};
struct KnowledgePackDescriptionChanged {
    std::string text;
    bool operator==(const KnowledgePackDescriptionChanged&) const = default;
};
// All tags come as one text, so splitting it into single tags is left to the receiver.
struct KnowledgePackTagsChanged {
    std::string text;
    bool operator==(const KnowledgePackTagsChanged&) const = default;
};
// Carries neither the id nor the inputs: whether a pack is created or changed was settled by
// OpenKnowledgePackModal.
struct SaveKnowledgePack {
    bool operator==(const SaveKnowledgePack&) const = default;
};
// Asks first; confirming sends DeleteKnowledgePack.
struct DeleteKnowledgePackRequested {
    std::string pack_id;
    bool operator==(const DeleteKnowledgePackRequested&) const = default;
};
struct DeleteKnowledgePack {
    std::string pack_id;
    bool operator==(const DeleteKnowledgePack&) const = default;
};
// Fixes the pack that the upload goes to, since SubmitKnowledgeUpload does not name one.
struct OpenKnowledgeUpload {
    std::string pack_id;
    bool operator==(const OpenKnowledgeUpload&) const = default;
};
struct CloseKnowledgeUpload {
    bool operator==(const CloseKnowledgeUpload&) const = default;
};
struct UploadFileNameChanged {
    std::string text;
    bool operator==(const UploadFileNameChanged&) const = default;
};
struct UploadContentChanged {
    std::string text;
    bool operator==(const UploadContentChanged&) const = default;
};
// Separate from UploadFilePicked without a path, which reports a cancelled dialog and not a wish
// to drop the file.
struct ClearUploadFile {
    bool operator==(const ClearUploadFile&) const = default;
};
// Relies on the pack from OpenKnowledgeUpload and on the file or text given since.
struct SubmitKnowledgeUpload {
    bool operator==(const SubmitKnowledgeUpload&) const = default;
};
// A file is named by both ids, and so are the deletions below: the pack says where to look, the
// file id which entry.
struct ViewKnowledgeFile {
    std::string pack_id;
    std::string file_id;
    bool operator==(const ViewKnowledgeFile&) const = default;
};
// Asks first; confirming sends DeleteKnowledgeFile.
struct DeleteKnowledgeFileRequested {
    std::string pack_id;
    std::string file_id;
    bool operator==(const DeleteKnowledgeFileRequested&) const = default;
};
struct DeleteKnowledgeFile {
    std::string pack_id;
    std::string file_id;
    bool operator==(const DeleteKnowledgeFile&) const = default;
};

namespace knowledge {
using Any = std::variant<
    KnowledgePacksLoaded, ChooseUploadFile, UploadFilePicked, KnowledgePackSaved,
    KnowledgePackDeleted, KnowledgeFileAdded, KnowledgeFileDeleted, SelectKnowledgePack,
    OpenKnowledgePackModal, CloseKnowledgePackModal, KnowledgePackNameChanged,
    KnowledgePackDescriptionChanged, KnowledgePackTagsChanged, SaveKnowledgePack,
    DeleteKnowledgePackRequested, DeleteKnowledgePack, OpenKnowledgeUpload, CloseKnowledgeUpload,
    UploadFileNameChanged, UploadContentChanged, ClearUploadFile, SubmitKnowledgeUpload,
    ViewKnowledgeFile, DeleteKnowledgeFileRequested, DeleteKnowledgeFile>;
}

}  // namespace varnolith::msg
