/*
 * Checks the text that `describe` gives for a message and the list of names behind it. A table
 * pairs sample messages with their exact expected text, one kind of payload per row. The remaining
 * tests work on the types in `MessageAreas`: they count the variants at compile time and compare
 * that with `message_names()`, then build a message from each area where possible and look its
 * printed name up in the same list. A variant added without a name therefore fails here without a
 * new table row.
 */
#include "app/message/names/describe.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/update/areas.hpp"
#include "models/project/terminals.hpp"
#include "storage/project_loader.hpp"

namespace varnolith::names {
namespace {

// One row: `name` labels the row in a failure, and `printed` is the whole expected text, compared
// character by character.
struct NameCase {
    const char* name;
    Message message;
    const char* printed;
};

std::vector<NameCase> name_cases() {
    // Only the members that appear in the expected text are set: a `ProjectData` prints its path
    // and a `Channel` its id.
    auto project = std::make_shared<ProjectData>();
    project->path = "/work/shop";
    std::vector<Channel> channels(2);
    channels[0].id = "web";
    channels[1].id = "ops";
    // Some rows sit at the edge of their type. 18446744073709551615 is the largest unsigned 64-bit
    // value and would print differently if narrowed or made signed; `TextSize` 9 matches no
    // enumerator, so the bare number is expected; a null pointer inside a successful result must
    // print as `null` and not be followed.
    return {
        {"no_payload", msg::SaveFlow{}, "SaveFlow"},
        {"size", msg::OpenRecentProject{4}, "OpenRecentProject{index=4}"},
        {"byte_as_number", msg::ViewShortcut{2}, "ViewShortcut{index=2}"},
        {"wide_integer", msg::DismissToast{18446744073709551615u},
         "DismissToast{id=18446744073709551615}"},
        {"string_escaped", msg::EditorTitleChanged{"say \"hi\"\n"},
         R"(EditorTitleChanged{text="say \"hi\"\n"})"},
        {"field_called_name", msg::TemplateNameChanged{"Claude"},
         R"(TemplateNameChanged{name="Claude"})"},
        {"two_fields", msg::OpenItem{"SHOP-1", true},
         R"(OpenItem{item_id="SHOP-1", discard_unsaved=true})"},
        {"enum", msg::ThemeSelected{ThemeMode::Dark}, "ThemeSelected{mode=Dark}"},
        {"state_enum", msg::SelectViewTab{ActiveView::Board}, "SelectViewTab{view=Board}"},
        {"enum_without_enumerator", msg::SetTextSize{static_cast<TextSize>(9)},
         "SetTextSize{size=9}"},
        {"optional_empty", msg::SelectChannel{std::nullopt}, "SelectChannel{channel_id=none}"},
        {"optional_set", msg::NewItemPriorityChanged{Priority::Critical},
         "NewItemPriorityChanged{priority=Critical}"},
        {"path", msg::EditInvalidFile{"/work/shop/.varnolith/issues/a b.yaml"},
         R"(EditInvalidFile{path="/work/shop/.varnolith/issues/a b.yaml"})"},
        {"optional_path", msg::ExistingFolderPicked{std::nullopt},
         "ExistingFolderPicked{folder=none}"},
        {"variant_alternative", msg::NewItemDescriptionEdited{ui::editor::Edit{1, 2, "x"}},
         R"(NewItemDescriptionEdited{action=Edit{from=1, to=2, text="x"}})"},
        {"nested_struct", msg::DragOverFlow{FlowDropTarget{"SHOP-3", std::nullopt, false}},
         R"(DragOverFlow{target=FlowDropTarget{after_item_id="SHOP-3", flow_id=none, remove_from_flow=false}})"},
        {"nested_variant", msg::FilesChangedOnDisk{FileChange{file_change::IssueChanged{"SHOP-9"}}},
         R"(FilesChangedOnDisk{change=FileChange{kind=IssueChanged{id="SHOP-9"}}})"},
        {"empty_alternative", msg::FilesChangedOnDisk{FileChange{file_change::LabelsChanged{}}},
         "FilesChangedOnDisk{change=FileChange{kind=LabelsChanged}}"},
        {"result_ok", msg::FlowDeleted{std::string("flow-1")},
         R"(FlowDeleted{result=ok("flow-1")})"},
        {"result_error", msg::InvalidFileSaved{Unexpected{std::string("disk full")}},
         R"(InvalidFileSaved{result=error("disk full")})"},
        {"vector_of_records", msg::ChannelsLoaded{channels},
         R"(ChannelsLoaded{result=ok([Channel{id="web"}, Channel{id="ops"}])})"},
        {"record_by_member", msg::ProjectLoaded{"/work/shop", project},
         R"(ProjectLoaded{path="/work/shop", result=ok(ProjectData{path="/work/shop"})})"},
        {"null_pointer", msg::AppDataLoaded{std::shared_ptr<const AppDataFile>()},
         "AppDataLoaded{result=ok(null)}"},
        {"opaque_record", msg::TerminalsLoaded{"/p", ProjectTerminalsFile{}},
         R"(TerminalsLoaded{project="/p", result=ok(ProjectTerminalsFile{...})})"},
    };
}

TEST(DescribeMessage, PrintsTheVariantAndItsPayload) {
    for (const NameCase& c : name_cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(c.message), c.printed);
    }
}

// Can be put into a `Message` but belongs to none of the areas, so `describe` has to fall back to
// its fixed text.
struct NotAnAreaMessage {
    bool operator==(const NotAnAreaMessage&) const = default;
};

TEST(DescribeMessage, SaysSoForAStructOfNoArea) {
    EXPECT_EQ(describe(Message{NotAnAreaMessage{}}), "(unnamed message)");
}

// Every variant is named, under a name of its own.
template <class... Areas>
std::size_t count_variants(AreaList<Areas...>*) {
    // Adds up the sizes of the area variants: areas of 3 and 4 alternatives give 7.
    return (std::variant_size_v<Areas> + ...);
}

TEST(DescribeMessage, EveryVariantHasANameOfItsOwn) {
    const std::vector<std::string_view> names = message_names();
    // The null pointer only carries the type, so that the pack of areas can be deduced; it is not
    // dereferenced.
    EXPECT_EQ(names.size(), count_variants(static_cast<MessageAreas*>(nullptr)));
    const std::set<std::string_view> distinct(names.begin(), names.end());
    // A set drops duplicates, so two variants sharing a name make it smaller than the list.
    EXPECT_EQ(distinct.size(), names.size());
}

// No area is left out of the lookup: the first variant of each that can be made without
// arguments prints under a name.
template <class... V>
void describe_first_of(std::variant<V...>*, const std::set<std::string_view>& names) {
    constexpr bool makeable[] = {std::is_default_constructible_v<V>...};
    // Index of the first alternative that can be default-constructed: flags of false, true, true
    // give 1. With none, `find` returns the end and the index equals the number of alternatives,
    // which the check below turns into no test for that area.
    constexpr auto first = static_cast<std::size_t>(std::ranges::find(makeable, true) - makeable);
    if constexpr (first < sizeof...(V)) {
        using T = std::variant_alternative_t<first, std::variant<V...>>;
        const std::string printed = describe(Message{T{}});
        // Cuts the payload off before the lookup: `OpenItem{...}` becomes `OpenItem`. Without a
        // brace `find` gives `npos` and the text stays whole, as for `SaveFlow` or the fallback
        // "(unnamed message)".
        EXPECT_TRUE(names.contains(std::string_view(printed).substr(0, printed.find('{'))))
            << printed;
    }
}
// The names are gathered once, and the fold then runs the check for each area in the list.
template <class... Areas>
void describe_first_of_each(AreaList<Areas...>*) {
    const std::vector<std::string_view> listed = message_names();
    const std::set<std::string_view> names(listed.begin(), listed.end());
    (describe_first_of(static_cast<Areas*>(nullptr), names), ...);
}

TEST(DescribeMessage, EveryAreaIsLookedUp) {
    describe_first_of_each(static_cast<MessageAreas*>(nullptr));
}

}  // namespace
}  // namespace varnolith::names
