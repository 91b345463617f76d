/*
 * Checks how agent tasks are taken out of JSON, and how YAML is turned into JSON so that the same
 * search can read it. The document search finds the task objects, a second function turns one
 * object into a task, and smaller ones convert its status and field values. They are tested
 * separately here, with literal documents and without files.
 */
#include <gtest/gtest.h>

#include "agent_task_builder.hpp"

#include "models/yaml/read_document.hpp"
#include "storage/agent_task_json.hpp"

namespace varnolith::test {
namespace {

using nlohmann::json;

TEST(AgentTaskJson, DocumentsGiveTheirTasks) {
    // An array gives a task for an object with a title and passes over the rest, inner arrays
    // included. Where a "tasks" key exists it decides alone: the title beside it is not read, even
    // when the value is null.
    const struct {
        const char* name;
        const char* document;
        std::vector<AgentTask> tasks;
    } cases[] = {
        {"array_skips_untitled",
         R"([{"subject": "A", "status": "in-progress"}, {"content": "B"}, {"status": "done"}])",
         {agent_task("A", AgentTaskStatus::InProgress), agent_task("B")}},
        {"tasks_key", R"({"tasks": [{"title": "T"}], "title": "ignored"})", {agent_task("T")}},
        {"nested_tasks_key", R"({"tasks": {"tasks": [{"name": "N"}]}})", {agent_task("N")}},
        {"single_object",
         R"({"task": "Only", "status": "Completed"})",
         {agent_task("Only", AgentTaskStatus::Done)}},
        {"tasks_null", R"({"tasks": null, "title": "not read"})", {}},
        {"nested_arrays_not_searched",
         R"([[{"title": "deep"}], {"title": "top"}])",
         {agent_task("top")}},
        {"scalar", R"("just text")", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(collect_agent_tasks(json::parse(c.document)), c.tasks);
    }
}

TEST(AgentTaskJson, DeepNestingOfTasksIsFollowedWithoutRecursion) {
    std::string text;
    // Deep enough that a search calling itself for each level would risk running out of stack. A
    // depth of 2 would give {"tasks":{"tasks":[{"title": "bottom"}]}}.
    constexpr int depth = 100'000;
    for (int i = 0; i < depth; ++i) text += R"({"tasks":)";
    text += R"([{"title": "bottom"}])";
    text += std::string(depth, '}');
    const json document = json::parse(text);
    EXPECT_EQ(collect_agent_tasks(document), std::vector<AgentTask>{agent_task("bottom")});
}

TEST(AgentTaskJson, StatusTextsMapToTheThreeColumns) {
    const struct {
        const char* text;
        AgentTaskStatus status;
    } cases[] = {
        {" Completed ", AgentTaskStatus::Done},       {"done", AgentTaskStatus::Done},
        {"complete", AgentTaskStatus::Done},          {"IN-PROGRESS", AgentTaskStatus::InProgress},
        {"in_progress", AgentTaskStatus::InProgress}, {"InProgress", AgentTaskStatus::InProgress},
        {"Doing", AgentTaskStatus::InProgress},       {"blocked", AgentTaskStatus::Pending},
        {"todo", AgentTaskStatus::Pending},           {"", AgentTaskStatus::Pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Surrounding spaces and case do not matter, and "in progress" is known with a hyphen, an
        // underscore or nothing between the words. Unknown and empty texts become Pending and are
        // no error.
        EXPECT_EQ(agent_task_status_from_text(c.text), c.status);
    }
    // A status that is not text leaves the task pending.
    EXPECT_EQ(agent_task_from_json(json::parse(R"({"title": "x", "status": 1})"))->status,
              AgentTaskStatus::Pending);
}

TEST(AgentTaskJson, FieldsTakeTheFirstUsableCandidate) {
    // The blank title is passed over for "name", and the subject 3.5 is no usable text.
    // "description" wins over "notes", and the whole numbers 7 and 2 become text.
    const auto t = agent_task_from_json(json::parse(
        R"({"title": "  ", "name": "Real", "id": 7, "priority": 2, "description": "d",
            "notes": "n", "subject": 3.5})"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->title, "Real");
    EXPECT_EQ(t->id, "7");
    EXPECT_EQ(t->priority, "2");
    EXPECT_EQ(t->details, "d");

    const struct {
        const char* name;
        const char* value;
        std::optional<std::string> text;
    } values[] = {
        {"string", R"("x")", "x"},         {"negative", "-12", "-12"},
        {"fraction", "7.5", std::nullopt}, {"bool", "true", std::nullopt},
        {"null", "null", std::nullopt},    {"array", "[1]", std::nullopt},
        {"object", "{}", std::nullopt},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.name);
        // Strings and whole numbers have a text form; a fraction, a bool, null or a container
        // gives nothing, so that a field can move on to its next candidate.
        EXPECT_EQ(json_value_to_text(json::parse(v.value)), v.text);
    }
    // The title is kept as written, surrounding spaces included.
    EXPECT_EQ(agent_task_from_json(json::parse(R"({"title": " spaced "})"))->title, " spaced ");
    // Without a title there is no task, whatever else the object holds, and a value that is not an
    // object gives none either.
    EXPECT_FALSE(agent_task_from_json(json::parse(R"({"id": 1})")));
    EXPECT_FALSE(agent_task_from_json(json::parse(R"(["title"])")));
}

TEST(AgentTaskJson, YamlValuesBecomeJsonValues) {
    const struct {
        const char* name;
        const char* yaml;
        const char* json;
    } cases[] = {
        {"plain_scalars", "a: 7\nb: -3\nc: 1.5\nd: true\ne: ~\nf: text\ng: '7'\n",
         R"({"a":7,"b":-3,"c":1.5,"d":true,"e":null,"f":"text","g":"7"})"},
        {"sequence", "- x\n- {k: v}\n", R"(["x",{"k":"v"}])"},
        {"number_key", "1: one\n", R"({"1":"one"})"},
        {"infinity_has_no_json_form", "x: .inf\n", R"({"x":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = read_yaml_document(c.yaml, yaml::read_yaml_value);
        ASSERT_TRUE(value) << value.error().display();
        auto converted = yaml_to_json(*value);
        ASSERT_TRUE(converted);
        // Compares parsed values, so spacing and key order do not matter, but types do: the plain
        // 7 has to be a number and the quoted '7' a string.
        EXPECT_EQ(*converted, json::parse(c.json));
    }
    auto complex_key = read_yaml_document("? {a: 1}\n: v\n", yaml::read_yaml_value);
    ASSERT_TRUE(complex_key);
    // A mapping used as a key has no text form for a JSON object. The conversion fails as a whole
    // and does not drop the entry.
    EXPECT_FALSE(yaml_to_json(*complex_key));
}

}  // namespace
}  // namespace varnolith::test
