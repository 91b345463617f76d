/*
 * Checks how a key press with its modifiers becomes an app message, by passing hand-built keys
 * straight to keyboard_shortcut_message. One table covers chords, named keys and the near misses
 * that must give nothing. A second test covers the digits 1 to 4, whose message also carries an
 * index that has to match the key.
 */
#include "app/subscriptions/keyboard_shortcuts.hpp"

#include <gtest/gtest.h>

#include "app/message/create_item.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/notifications.hpp"
#include "app/message/palette.hpp"
#include "app/message/project_opening.hpp"

namespace varnolith {
namespace {

// The names follow the wording of the rows, not the fields: `ctrl` sets `command`, while `super`
// sets `control`. Mixing the two up would turn the super_ rows around.
constexpr ui::Modifiers none{};
constexpr ui::Modifiers ctrl{.command = true};
constexpr ui::Modifiers shift{.shift = true};
constexpr ui::Modifiers ctrl_shift{.command = true, .shift = true};
constexpr ui::Modifiers super{.control = true};
constexpr ui::Modifiers ctrl_super{.command = true, .control = true};
constexpr ui::Modifiers ctrl_alt{.command = true, .option = true};
// Designated initialisers must follow the order in which the struct declares its fields, so a new
// combination has to list command, shift and option in this order.
constexpr ui::Modifiers ctrl_shift_alt{.command = true, .shift = true, .option = true};

// A character key has no named key and carries its text, while a named key here has empty text.
// The Space row builds its key by hand because it needs both.
ui::Key character(std::string text) { return ui::Key{std::nullopt, std::move(text)}; }
ui::Key named(ui::NamedKey key) { return ui::Key{key, ""}; }

// The rows that expect nothing matter as much as the others. For example, "rr" with ctrl would
// wrongly reload if just the first character were compared, and "R" would if case were ignored.
TEST(KeyboardShortcutMessage, MapsCtrlChordsAndNamedKeysAndNothingElse) {
    const struct {
        const char* name;
        ui::Key key;
        ui::Modifiers modifiers;
        // Empty means the key must give no message at all.
        std::optional<Message> expected;
    } cases[] = {
        {"ctrl_shift_t_toggles_the_theme", character("t"), ctrl_shift, msg::ToggleThemeMode{}},
        {"alt_neither_blocks_nor_enables", character("t"), ctrl_shift_alt, msg::ToggleThemeMode{}},
        {"ctrl_t_is_nothing", character("t"), ctrl, std::nullopt},
        {"ctrl_n_creates_an_item", character("n"), ctrl, msg::ShowCreateItemModalDefault{}},
        {"ctrl_r_reloads", character("r"), ctrl, msg::ReloadProject{}},
        {"ctrl_alt_r_reloads", character("r"), ctrl_alt, msg::ReloadProject{}},
        {"super_with_ctrl_counts_as_ctrl", character("n"), ctrl_super,
         msg::ShowCreateItemModalDefault{}},
        {"ctrl_shift_n_is_nothing", character("n"), ctrl_shift, std::nullopt},
        {"ctrl_k_opens_the_palette", character("k"), ctrl, msg::OpenCommandPalette{}},
        {"ctrl_super_k_opens_the_palette", character("k"), ctrl_super, msg::OpenCommandPalette{}},
        {"super_k_is_nothing", character("k"), super, std::nullopt},
        {"ctrl_shift_k_is_nothing", character("k"), ctrl_shift, std::nullopt},
        {"super_alone_is_not_ctrl", character("r"), super, std::nullopt},
        {"plain_letter", character("r"), none, std::nullopt},
        {"upper_case_text_does_not_match", character("R"), ctrl, std::nullopt},
        {"ctrl_5_is_nothing", character("5"), ctrl, std::nullopt},
        {"ctrl_0_is_nothing", character("0"), ctrl, std::nullopt},
        {"ctrl_shift_1_is_nothing", character("1"), ctrl_shift, std::nullopt},
        {"plain_1_is_nothing", character("1"), none, std::nullopt},
        {"longer_text_is_nothing", character("12"), ctrl, std::nullopt},
        {"longer_text_starting_with_r", character("rr"), ctrl, std::nullopt},
        {"empty_text", character(""), ctrl, std::nullopt},
        {"escape", named(ui::NamedKey::Escape), none, msg::EscapePressed{}},
        {"ctrl_escape_as_escape", named(ui::NamedKey::Escape), ctrl, msg::EscapePressed{}},
        {"enter", named(ui::NamedKey::Enter), none, msg::EnterPressed{}},
        {"shift_enter_as_enter", named(ui::NamedKey::Enter), shift, msg::EnterPressed{}},
        {"arrow_up", named(ui::NamedKey::ArrowUp), none, msg::SelectPreviousResult{}},
        {"arrow_down", named(ui::NamedKey::ArrowDown), ctrl_shift, msg::SelectNextResult{}},
        {"tab", named(ui::NamedKey::Tab), none, msg::FocusNext{}},
        {"ctrl_tab", named(ui::NamedKey::Tab), ctrl, msg::FocusNext{}},
        {"shift_tab", named(ui::NamedKey::Tab), shift, msg::FocusPrevious{}},
        {"ctrl_shift_tab", named(ui::NamedKey::Tab), ctrl_shift, msg::FocusPrevious{}},
        {"arrow_left", named(ui::NamedKey::ArrowLeft), ctrl, std::nullopt},
        {"space", ui::Key{ui::NamedKey::Space, " "}, ctrl, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = keyboard_shortcut_message(c.key, c.modifiers);
        // A mismatch ends the whole test here, so later rows do not run. Past this line both
        // optionals agree, which is why a filled `got` is enough to dereference `c.expected`.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_TRUE(*got == *c.expected);
        }
    }
}

// Ctrl+1 .. Ctrl+4 (shown above to give nothing with Shift, above 4 or as longer text).
TEST(KeyboardShortcutMessage, CtrlDigitsGiveTheViewShortcutOfTheirIndex) {
    for (std::uint8_t i = 0; i < 4; ++i) {
        // The cast makes the trace print a number; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(int(i));
        // The index counts from zero and the key from one: i = 2 gives '1' + 2, the text "3", and
        // the message must carry index 2. The sum is an int, hence the cast back to char.
        const auto got = keyboard_shortcut_message(character(std::string(1, char('1' + i))), ctrl);
        ASSERT_TRUE(got);
        const auto* shortcut = got->get_if<msg::ViewShortcut>();
        // get_if gives null when the message holds another type, so this has to stop the test
        // before the index is read.
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->index, i);
    }
}

}  // namespace
}  // namespace varnolith
