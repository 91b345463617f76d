/*
 * Follows a channel form from the typed name to the finished Channel. The name is reduced to a
 * slug, the form is judged against the existing channels, and the build step turns it into a
 * Channel whose id and alias come from the slug or, when editing, from the channel being edited. A
 * last test takes one form through opening, preview and closing, where the preview changes only on
 * an explicit refresh.
 */
#include <gtest/gtest.h>

#include "read_helpers.hpp"
#include "storage/channel_form.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

struct SlugCase {
    const char* name;
    std::string_view text;
    std::string_view slug;
};

// Symbols vanish, while spaces and hyphens become single hyphens and are cut at the ends: `API /
// Backend` loses the slash, and its two spaces collapse to give `api-backend`. A tab does not
// count as a space, so `a\tb` gives `ab`. Input without letters or digits gives an empty slug.
const SlugCase slug_cases[] = {
    {"spaces_around_and_inside", "  Front End  ", "front-end"},
    {"punctuation_between_words", "API / Backend", "api-backend"},
    {"runs_of_hyphens_collapse", "R&D --- Core", "rd-core"},
    {"tab_is_dropped_not_joined", "a\tb", "ab"},
    {"only_hyphens", "---", ""},
    {"letters_outside_ascii", "\xC3\x89quipe Caf\xC3\xA9", "\xC3\xA9quipe-caf\xC3\xA9"},
    {"empty", "", ""},
    {"final_sigma", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},
    {"digits_of_other_scripts", "Team \xD9\xA3", "team-\xD9\xA3"},
    {"only_symbols", "!!! ???", ""},
};

class SlugifyChannelName : public testing::TestWithParam<SlugCase> {};

TEST_P(SlugifyChannelName, KeepsLettersDigitsAndSingleHyphens) {
    EXPECT_EQ(slugify_channel_name(GetParam().text), GetParam().slug);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ChannelForm, SlugifyChannelName, testing::ValuesIn(slug_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

Channel make_channel(std::string id, std::string name, std::string alias, std::string colour,
                     std::optional<std::string> description = std::nullopt) {
    return {.id = std::move(id),
            .name = std::move(name),
            .alias = std::move(alias),
            .colour = std::move(colour),
            .description = std::move(description),
            .order = 0};
}

// The order is 2 rather than 0 so that the build test can see it being reset.
Channel backend() {
    Channel channel = make_channel("backend", "Backend", "backend", "#E06C75", "Server work");
    channel.order = 2;
    return channel;
}

ChannelForm new_form(std::string name, std::string colour = "#61AFEF") {
    ChannelForm form;
    // Opening resets the form and sets the default colour, so it has to come before the fields are
    // filled. The preview is not refreshed here, so the validity cases depend on the name alone.
    open_new_channel_form(form);
    form.name = std::move(name);
    form.colour = std::move(colour);
    return form;
}

struct ValidityCase {
    const char* name;
    ChannelForm form;
    bool valid;
};

TEST(ChannelFormIsValid, NeedsNameColourAndAFreeNonEmptySlug) {
    // The second channel has different values for id and alias, so a clash with `shared` can only
    // come from the alias.
    const std::vector<Channel> existing = {backend(), make_channel("x", "X", "shared", "#000000")};
    ChannelForm editing;
    open_edit_channel_form(editing, backend());
    ChannelForm editing_to_symbols = editing;
    editing_to_symbols.name = "???";
    // Names are compared by slug: ` BACKEND ` becomes `backend` and meets an existing id, while `y
    // ` becomes the free `y`.
    const ValidityCase cases[] = {
        {"name_and_colour", new_form("y "), true},
        {"empty_description_is_fine", new_form("Frontend"), true},
        {"name_of_spaces", new_form("   "), false},
        {"empty_colour", new_form("Frontend", ""), false},
        {"colour_of_spaces", new_form("Frontend", "  "), false},
        {"slug_empty", new_form("!!!"), false},
        {"slug_is_an_existing_id", new_form(" BACKEND "), false},
        {"slug_is_an_existing_alias", new_form("Shared"), false},
        {"editing_keeps_its_own_id", editing, true},
        {"editing_needs_no_slug", editing_to_symbols, true},
    };
    for (const ValidityCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(channel_form_is_valid(c.form, existing), c.valid);
    }
}

struct BuildCase {
    const char* name;
    ChannelForm form;
    Channel expected;
};

TEST(BuildChannelFromForm, TrimsAndTakesIdAndAliasFromSlugOrEdit) {
    ChannelForm editing;
    open_edit_channel_form(editing, backend());
    editing.name = " Server Side ";
    // A description of nothing but spaces is expected to become no description, not an empty one.
    editing.description = "   ";
    ChannelForm described = new_form("  Mobile Apps ", " #112233 ");
    described.description = "  iOS and Android \n";
    // In the rename case the order 2 from `backend()` comes out as 0, so the built channel does
    // not carry the old position.
    const BuildCase cases[] = {
        {"new_channel_id_equals_alias", new_form("Front End"),
         make_channel("front-end", "Front End", "front-end", "#61AFEF")},
        {"trimmed_description", described,
         make_channel("mobile-apps", "Mobile Apps", "mobile-apps", "#112233", "iOS and Android")},
        {"rename_keeps_id_and_alias_and_resets_order", editing,
         make_channel("backend", "Server Side", "backend", "#E06C75")},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(build_channel_from_form(c.form), c.expected);
    }
}

TEST(ChannelFormLifecycle, OpenPreviewAndClose) {
    ChannelForm form;
    open_new_channel_form(form);
    ChannelForm expected_new;
    expected_new.colour = "#61AFEF";
    expected_new.open = true;
    // The whole form is compared, so any field other than colour and `open` must still have its
    // default.
    EXPECT_EQ(form, expected_new);
    form.name = "Data Science";
    refresh_channel_id_preview(form);
    EXPECT_EQ(form.id_preview, "data-science");

    open_edit_channel_form(form, backend());
    // The values are positional, so reordering the fields of ChannelForm would change what this
    // line checks.
    EXPECT_EQ(form, (ChannelForm{"Backend", "Server work", "#E06C75", "backend", "backend",
                                 "backend", true}));
    form.name = "Renamed";
    refresh_channel_id_preview(form);
    // The new name would give `renamed`, but while editing the preview stays on the fixed id.
    EXPECT_EQ(form.id_preview, "backend");

    close_channel_form(form);
    // Closing clears the edited id along with the text, so nothing carries over to the next
    // opening.
    EXPECT_EQ(form, ChannelForm{});
}

}  // namespace
}  // namespace varnolith::test
