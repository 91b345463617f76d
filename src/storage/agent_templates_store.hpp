#pragma once

// ~/.varnolith/agent_templates.yaml: the saved terminal templates. Changes of this process are
// serialised, so two template edits at the same moment both reach the file.

#include <functional>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "models/project/terminals.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// An empty list when the file does not exist.
Result<std::vector<AgentTemplate>, StorageError> load_app_agent_templates();
// Writes the whole list under a fresh header.
Result<void, StorageError> save_app_agent_templates(const std::vector<AgentTemplate>& templates);

// One read-modify-write cycle. `change` may refuse with a text of its own ("Template with ID ...
// not found"); then nothing is written. The result is that text, or a storage failure's display
// text. `change` runs under the file's lock, so it must not call back into this store.
using AgentTemplatesChange = std::function<Result<void, std::string>(std::vector<AgentTemplate>&)>;
Result<void, std::string> update_app_agent_templates(const AgentTemplatesChange& change);

}  // namespace varnolith
