// The names of the knowledge messages, for printed views.

#include "app/message/knowledge.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the knowledge pack, upload and knowledge file messages their printed form. A
// KnowledgeManifest prints only its pack's ID, as KnowledgeManifest{pack.id=...}: labels are split
// at commas alone, so the dot stays in. VARNOLITH_NAME could not reach that nested member, since a
// structured binding names only direct fields. Requests and their deletions, such as
// DeleteKnowledgePackRequested and DeleteKnowledgePack, list the same fields and are told apart by
// the leading name.
VARNOLITH_NAME_BY(KnowledgeManifest, pack.id)

VARNOLITH_NAME(msg::KnowledgePacksLoaded, result, project, generation)
VARNOLITH_NAME(msg::ChooseUploadFile)
VARNOLITH_NAME(msg::UploadFilePicked, path)
VARNOLITH_NAME(msg::KnowledgePackSaved, error)
VARNOLITH_NAME(msg::KnowledgePackDeleted, error)
VARNOLITH_NAME(msg::KnowledgeFileAdded, error)
VARNOLITH_NAME(msg::KnowledgeFileDeleted, error)
VARNOLITH_NAME(msg::SelectKnowledgePack, pack_id)
VARNOLITH_NAME(msg::OpenKnowledgePackModal, pack_id)
VARNOLITH_NAME(msg::CloseKnowledgePackModal)
VARNOLITH_NAME(msg::KnowledgePackNameChanged, text)
VARNOLITH_NAME(msg::KnowledgePackDescriptionChanged, text)
VARNOLITH_NAME(msg::KnowledgePackTagsChanged, text)
VARNOLITH_NAME(msg::SaveKnowledgePack)
VARNOLITH_NAME(msg::DeleteKnowledgePackRequested, pack_id)
VARNOLITH_NAME(msg::DeleteKnowledgePack, pack_id)
VARNOLITH_NAME(msg::OpenKnowledgeUpload, pack_id)
VARNOLITH_NAME(msg::CloseKnowledgeUpload)
VARNOLITH_NAME(msg::UploadFileNameChanged, text)
VARNOLITH_NAME(msg::UploadContentChanged, text)
VARNOLITH_NAME(msg::ClearUploadFile)
VARNOLITH_NAME(msg::SubmitKnowledgeUpload)
VARNOLITH_NAME(msg::ViewKnowledgeFile, pack_id, file_id)
VARNOLITH_NAME(msg::DeleteKnowledgeFileRequested, pack_id, file_id)
VARNOLITH_NAME(msg::DeleteKnowledgeFile, pack_id, file_id)

VARNOLITH_NAME_AREA(msg::knowledge::Any)

}  // namespace varnolith::names
