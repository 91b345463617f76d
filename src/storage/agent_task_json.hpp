#pragma once

// Turning the free-form task objects of an agent's task files into `AgentTask` records. The files
// are JSON or YAML; YAML documents are first turned into the same JSON values.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/result.hpp"
#include "models/yaml/yaml_value.hpp"
#include "storage/agent_task_records.hpp"

namespace varnolith {

// A string gives itself, an integer its decimal text; every other value gives none.
std::optional<std::string> json_value_to_text(const nlohmann::json& value);

// The first of `keys` whose value gives text that is not blank; the text as written.
std::optional<std::string> first_text_field(const nlohmann::json& object,
                                            std::initializer_list<std::string_view> keys);

// An object with a usable title is a task; anything else is none.
std::optional<AgentTask> agent_task_from_json(const nlohmann::json& value);

// The tasks of a document: an array's elements, the value under "tasks" searched again, or a
// single task object.
std::vector<AgentTask> collect_agent_tasks(const nlohmann::json& document);

// The JSON form of a YAML value: mappings become objects with text keys, plain scalars numbers,
// booleans or null where they read as such. A key that is not a scalar has no JSON form.
Result<nlohmann::json, std::string> yaml_to_json(const YamlValue& value);

// "completed", "In-Progress", "doing" ...: trimmed and lower-cased, '-' read as '_'.
AgentTaskStatus agent_task_status_from_text(std::string_view text);

}  // namespace varnolith
