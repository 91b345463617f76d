// The names of the knowledge messages, for printed views.

#include "app/message/knowledge.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME_BY(KnowledgeManifest, pack.id)

VARNOLITH_NAME(msg::KnowledgePacksLoaded, result)
VARNOLITH_NAME(msg::ChooseUploadFile)
VARNOLITH_NAME(msg::UploadFilePicked, path)

VARNOLITH_NAME_AREA(msg::knowledge::Any)

}  // namespace varnolith::names
