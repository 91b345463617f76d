/*
 * Free-form JSON values become task records here, and YAML trees are first turned into JSON so
 * that both formats share one reader. collect_agent_tasks walks down to the innermost "tasks"
 * value and hands its candidates to agent_task_from_json, which tries lists of keys for the title
 * and the details. A candidate without a usable title is dropped without a report; a YAML mapping
 * key that is not a scalar is an error and ends the conversion. Nothing is kept between calls.
 */
#include "storage/agent_task_json.hpp"

#include <cmath>

#include "models/text_helpers.hpp"
#include "models/yaml/scalar.hpp"

namespace varnolith {
namespace {

using nlohmann::json;

json plain_scalar_to_json(const std::string& characters) {
    const yaml::PlainScalar scalar = yaml::classify_plain(characters);
    switch (scalar.kind) {
        case yaml::PlainScalar::Kind::Null:
            return nullptr;
        case yaml::PlainScalar::Kind::Bool:
            return scalar.boolean;
        case yaml::PlainScalar::Kind::Unsigned:
            return scalar.unsigned_value;
        case yaml::PlainScalar::Kind::Negative:
            return scalar.negative_value;
        // JSON integers stop at 64 bits here, so wider ones become doubles and lose digits.
        // json_value_to_text gives no text for a double, so an id this large ends up absent.
        case yaml::PlainScalar::Kind::Unsigned128:
            return static_cast<double>(scalar.unsigned128);
        case yaml::PlainScalar::Kind::Negative128:
            return static_cast<double>(scalar.negative128);
        case yaml::PlainScalar::Kind::Float:
            // JSON has no infinities and no NaN.
            if (!std::isfinite(scalar.number)) return nullptr;
            return scalar.number;
        case yaml::PlainScalar::Kind::Text:
            break;
    }
    return characters;
}

}  // namespace

std::optional<std::string> json_value_to_text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The unsigned test has to come first, because is_number_integer also holds for unsigned
    // values. Read as signed, 18446744073709551615 would come out as "-1".
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    return std::nullopt;
}

std::optional<std::string> first_text_field(const json& object,
                                            std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) return std::nullopt;
    for (std::string_view key : keys) {
        const auto found = object.find(key);
        if (found == object.end()) continue;
        auto text = json_value_to_text(*found);
        // Blankness is judged on a trimmed copy. With a "subject" of two spaces and a "title" of
        // "Ship", the search goes on and gives "Ship".
        if (text && !trim_unicode(*text).empty()) return text;
    }
    return std::nullopt;
}

AgentTaskStatus agent_task_status_from_text(std::string_view text) {
    std::string status = to_lower_unicode(trim_unicode(text));
    // In UTF-8 a '-' byte never occurs inside a longer character, so replacing byte by byte is
    // enough.
    for (char& c : status)
        if (c == '-') c = '_';
    if (status == "done" || status == "complete" || status == "completed")
        return AgentTaskStatus::Done;
    if (status == "doing" || status == "inprogress" || status == "in_progress")
        return AgentTaskStatus::InProgress;
    // An unknown word counts as pending, so an odd status never costs the task.
    return AgentTaskStatus::Pending;
}

std::optional<AgentTask> agent_task_from_json(const json& value) {
    if (!value.is_object()) return std::nullopt;
    // The order of the keys decides: an object with both "subject" and "title" is named by
    // "subject".
    auto title =
        first_text_field(value, {"subject", "content", "title", "name", "task", "summary"});
    if (!title) return std::nullopt;
    AgentTask task;
    task.title = std::move(*title);
    task.details = first_text_field(value, {"details", "description", "notes", "detail"});
    if (const auto status = value.find("status"); status != value.end() && status->is_string())
        task.status = agent_task_status_from_text(status->get_ref<const std::string&>());
    // Unlike the title, a blank string is kept as the id. A boolean, fraction or null leaves the
    // field empty.
    if (const auto id = value.find("id"); id != value.end()) task.id = json_value_to_text(*id);
    if (const auto priority = value.find("priority"); priority != value.end())
        task.priority = json_value_to_text(*priority);
    return task;
}

std::vector<AgentTask> collect_agent_tasks(const json& document) {
    // Followed as a loop: a file may nest "tasks" deeper than any stack.
    const json* node = &document;
    // An object that has "tasks" is never a task itself, even with a title of its own. The pointer
    // refers into `document`, so nothing is copied on the way down.
    while (node->is_object()) {
        const auto inner = node->find("tasks");
        if (inner == node->end()) break;
        node = &*inner;
    }
    std::vector<AgentTask> tasks;
    if (node->is_array()) {
        for (const json& element : *node)
            if (auto task = agent_task_from_json(element)) tasks.push_back(std::move(*task));
    } else if (auto task = agent_task_from_json(*node)) {
        tasks.push_back(std::move(*task));
    }
    return tasks;
}

Result<json, std::string> yaml_to_json(const YamlValue& value) {
    switch (value.kind) {
        case YamlValue::Kind::Null:
            return json(nullptr);
        case YamlValue::Kind::Scalar:
            // A scalar not marked plain stays text even when it looks like a number.
            if (value.plain) return plain_scalar_to_json(value.characters);
            return json(value.characters);
        case YamlValue::Kind::Sequence: {
            json array = json::array();
            for (const YamlValue& item : value.items) {
                auto converted = yaml_to_json(item);
                if (!converted) return converted;
                array.push_back(std::move(*converted));
            }
            return array;
        }
        case YamlValue::Kind::Mapping: {
            json object = json::object();
            for (const YamlEntry& entry : value.entries) {
                if (entry.key.kind != YamlValue::Kind::Scalar)
                    return Unexpected{std::string("a mapping key must be a scalar")};
                auto converted = yaml_to_json(entry.value);
                if (!converted) return converted;
                // Keys are used as written, so 1 becomes "1", and a repeated key keeps its last
                // value.
                object[entry.key.characters] = std::move(*converted);
            }
            return object;
        }
    }
    return json(nullptr);
}

}  // namespace varnolith
