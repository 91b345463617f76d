/*
 * Sends channel messages through the driver and compares three things: the list in App, the files
 * in the data folder and the toasts. An edit lives in channel_form, which the change messages fill
 * and SaveChannel either closes or, when it refuses the input, leaves open. Deleting runs at once
 * through DeleteChannel, or through a dialog that sends nothing on until it is confirmed. Storage
 * answers come back as messages, so a test can also send ChannelsLoaded itself to play a failed or
 * an empty load.
 */
#include "app/message/channels.hpp"
#include "app/message/notifications.hpp"
#include "channels_fixture.hpp"

namespace varnolith::test {
namespace {

using ChannelsUpdate = OpenProject;

TEST_F(ChannelsUpdate, CreateRenameAndDeleteFollowTheFile) {
    d.run(msg::OpenChannelEditor{std::nullopt});
    // The spaces around the name are dropped and the rest becomes a slug, so the preview, and
    // later the folder, is web-team while the saved name is Web Team.
    d.run(msg::ChannelNameChanged{"  Web Team "});
    EXPECT_EQ(d.app.channel_form.id_preview, "web-team");
    d.run(msg::ChannelDescriptionChanged{" Front end "});
    d.run(msg::ChannelColourSelected{"#E06C75"});
    d.run(msg::SaveChannel{});
    EXPECT_FALSE(d.app.channel_form.open);
    EXPECT_EQ(channel_ids(), (std::vector<std::string>{"default", "web-team"}));
    EXPECT_EQ(d.app.channels[1].name, "Web Team");
    EXPECT_EQ(d.app.channels[1].description, "Front end");
    EXPECT_EQ(d.app.channels[1].colour, "#E06C75");
    EXPECT_TRUE(std::filesystem::is_directory(data / "web-team" / "flows"));

    d.run(msg::OpenChannelEditor{std::string("web-team")});
    EXPECT_EQ(d.app.channel_form.editing_id, "web-team");
    d.run(msg::ChannelNameChanged{"Web"});
    EXPECT_EQ(d.app.channel_form.id_preview, "web-team");  // an edit keeps the folder
    d.run(msg::SaveChannel{});
    ASSERT_EQ(d.app.channels.size(), 2u);
    EXPECT_EQ(d.app.channels[1].name, "Web");
    EXPECT_EQ(d.app.channels[1].alias, "web-team");

    // An item file makes the folder non-empty, so the deletion has to remove its contents as well.
    write_file(data / "web-team" / "issues" / "PRO-1.yaml", "issue: {}\n");
    // Selected first, because deleting the selected channel must also clear the selection;
    // otherwise it would name a channel that is gone.
    d.run(msg::SelectChannel{std::string("web-team")});
    d.run(msg::DeleteChannel{"web-team"});
    EXPECT_EQ(d.app.selected_channel_id, std::nullopt);
    EXPECT_EQ(channel_ids(), std::vector<std::string>{"default"});
    EXPECT_FALSE(std::filesystem::exists(data / "web-team"));
    EXPECT_EQ(toast_texts(),
              (std::vector<std::string>{"Channel saved", "Channel saved", "Channel deleted"}));
}

TEST_F(ChannelsUpdate, DeletingAsksFirstAndGoesOnlyOnConfirmation) {
    d.run(msg::OpenChannelEditor{std::nullopt});
    d.run(msg::ChannelNameChanged{"Web Team"});
    d.run(msg::SaveChannel{});
    write_file(data / "web-team" / "issues" / "PRO-1.yaml", "issue: {}\n");
    // The form is open on the channel about to be deleted, which lets the test see that asking and
    // cancelling leave it open and that only the confirmed deletion closes it.
    d.run(msg::OpenChannelEditor{std::string("web-team")});

    d.run(msg::DeleteChannelRequested{"web-team"});
    // A reference to the live dialog, not a copy, so it is read before the next message changes
    // the dialog.
    const ConfirmDialog& ask = d.app.confirm_dialog;
    EXPECT_TRUE(ask.visible);
    EXPECT_EQ(ask.title, "Delete Channel");
    EXPECT_EQ(ask.message, "Are you sure you want to delete \"Web Team\"?");
    EXPECT_EQ(ask.warning,
              "All items, flows, notes and attachments of this channel will be permanently "
              "deleted.");
    EXPECT_EQ(channel_ids(), (std::vector<std::string>{"default", "web-team"}));
    EXPECT_TRUE(std::filesystem::exists(data / "web-team" / "issues" / "PRO-1.yaml"));

    d.run(msg::ConfirmDialogCancelled{});
    EXPECT_EQ(channel_ids(), (std::vector<std::string>{"default", "web-team"}));
    EXPECT_TRUE(std::filesystem::exists(data / "web-team" / "issues" / "PRO-1.yaml"));
    EXPECT_TRUE(d.app.channel_form.open);

    // Cancelling ended the first request, so the deletion has to be asked for again before it can
    // be confirmed.
    d.run(msg::DeleteChannelRequested{"web-team"});
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
    EXPECT_EQ(channel_ids(), std::vector<std::string>{"default"});
    EXPECT_FALSE(std::filesystem::exists(data / "web-team"));
    EXPECT_FALSE(d.app.channel_form.open);  // it edited the deleted channel
}

TEST_F(ChannelsUpdate, DeletingAnotherChannelLeavesTheOpenFormAlone) {
    d.run(msg::OpenChannelEditor{std::nullopt});
    d.run(msg::ChannelNameChanged{"Web Team"});
    d.run(msg::SaveChannel{});
    // The form edits default while web-team is deleted; it closes only when the deleted channel is
    // the one being edited.
    d.run(msg::OpenChannelEditor{std::string("default")});
    d.run(msg::DeleteChannelRequested{"web-team"});
    d.run(msg::ConfirmDialogConfirmed{});
    EXPECT_EQ(channel_ids(), std::vector<std::string>{"default"});
    EXPECT_TRUE(d.app.channel_form.open);
    EXPECT_EQ(d.app.channel_form.editing_id, "default");
}

TEST_F(ChannelsUpdate, RefusedFormsStayOpenAndWriteNothing) {
    // The whole text is kept, so any write that changed the file during the cases would show in
    // the comparison at the end.
    const std::string before = file_text(data / "channels.yaml");
    const struct {
        const char* name;
        std::string channel_name;
        std::string colour;
    } cases[] = {
        {"blank_name", "   ", "#61AFEF"},
        {"no_colour", "Ops", " "},
        {"no_letters_or_digits", "!!! ---", "#61AFEF"},  // would name the data folder itself
        {"slug_of_an_existing_channel", " DEFAULT", "#61AFEF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens a new form for each case, since the refused one before it is still open with its
        // old input.
        d.run(msg::OpenChannelEditor{std::nullopt});
        d.run(msg::ChannelNameChanged{c.channel_name});
        d.run(msg::ChannelColourSelected{c.colour});
        d.run(msg::SaveChannel{});
        EXPECT_TRUE(d.app.channel_form.open);
        // The form keeps the name as typed, outer spaces included; a refusal must not put the
        // trimmed text in its place.
        EXPECT_EQ(d.app.channel_form.name, c.channel_name);
    }
    EXPECT_EQ(file_text(data / "channels.yaml"), before);
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_F(ChannelsUpdate, FailuresAreNotifiedWithTheirAction) {
    // This channel exists only in memory and not in channels.yaml. The form therefore opens for
    // it, but saving and deleting both fail in storage.
    d.app.channels.push_back(Channel{.id = "ghost",
                                     .name = "Ghost",
                                     .alias = "ghost",
                                     .colour = "#000000",
                                     .description = std::nullopt,
                                     .order = 1});
    d.run(msg::OpenChannelEditor{std::string("ghost")});
    d.run(msg::SaveChannel{});
    d.run(msg::DeleteChannel{"ghost"});
    // The first error already begins with the action and is shown unchanged; the second does not,
    // so the action is put in front of it. Neither toast repeats the prefix.
    d.run(msg::ChannelsLoaded{Unexpected{std::string("Failed to load channels: YAML error: x")}});
    d.run(msg::ChannelsLoaded{Unexpected{std::string("Task error: cancelled")}});
    EXPECT_EQ(toast_texts(), (std::vector<std::string>{
                                 "Failed to save channel: Channel with ID 'ghost' not found",
                                 "Failed to delete channel: Channel with ID 'ghost' not found",
                                 "Failed to load channels: YAML error: x",
                                 "Failed to load channels: Task error: cancelled",
                             }));
    for (const Toast& t : d.app.toasts) EXPECT_EQ(t.level, ToastLevel::Error);
    EXPECT_EQ(channel_ids(), (std::vector<std::string>{"default", "ghost"}));  // no reload

    // A successful load replaces the list even when it is empty, whereas the failed loads above
    // left it as it was.
    d.run(msg::ChannelsLoaded{std::vector<Channel>{}});
    EXPECT_TRUE(d.app.channels.empty());
}

TEST_F(ChannelsUpdate, MenusSelectionAndTheManagePage) {
    // Set directly to have other menus open; opening the channel menu must close them.
    d.app.sort_menu_open = true;
    d.app.filter_menu_open = true;
    d.run(msg::OpenChannelMenu{});
    d.run(msg::OpenChannelMenu{});  // opens, never toggles
    EXPECT_TRUE(d.app.channel_menu_open);
    EXPECT_FALSE(d.app.sort_menu_open || d.app.filter_menu_open);

    d.run(msg::SelectChannel{std::string("default")});
    EXPECT_EQ(d.app.selected_channel_id, "default");
    EXPECT_FALSE(d.app.channel_menu_open);
    d.run(msg::OpenChannelMenu{});
    d.run(msg::SelectChannel{std::nullopt});
    EXPECT_EQ(d.app.selected_channel_id, std::nullopt);

    d.run(msg::OpenChannelMenu{});
    // An unknown id opens no form, yet the menu still closes.
    d.run(msg::OpenChannelEditor{std::string("nobody")});
    EXPECT_FALSE(d.app.channel_menu_open);
    EXPECT_FALSE(d.app.channel_form.open);

    d.run(msg::OpenChannelMenu{});
    // Choosing an entry that stands for nothing must leave the menu open.
    d.run(msg::IgnoredSelection{std::string("---")});
    EXPECT_TRUE(d.app.channel_menu_open);
    d.run(msg::OpenManageChannels{});
    EXPECT_EQ(d.app.active_view, ActiveView::ManageChannels);
    EXPECT_FALSE(d.app.channel_menu_open);

    d.run(msg::OpenChannelEditor{std::nullopt});
    d.run(msg::CloseChannelEditor{});
    // Closing resets the whole form, not just its open flag, so no old input shows up the next
    // time.
    EXPECT_EQ(d.app.channel_form, ChannelForm{});
}

TEST_F(ChannelsUpdate, DefaultChannelIsWrittenAtOnce) {
    d.run(msg::SetDefaultChannel{std::string("default")});
    EXPECT_EQ(d.app.project->settings.default_channel_id, "default");
    EXPECT_EQ(saved_project().settings.default_channel_id, "default");
    // Clearing the default is written too. It also leaves the value empty in memory, so the
    // default found after the failed write below can only come from that last message.
    d.run(msg::SetDefaultChannel{std::nullopt});
    EXPECT_EQ(saved_project().settings.default_channel_id, std::nullopt);

    block_project_file();
    d.run(msg::SetDefaultChannel{std::string("default")});
    EXPECT_EQ(d.app.project->settings.default_channel_id, "default");  // kept in memory
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to set default channel: I/O error: "))
        << d.app.toasts[0].text;
}

TEST_F(ChannelsUpdate, WithoutAProjectNothingIsStarted) {
    // Path and project are both removed from App while the files stay on disk, so the last check
    // can show that the default channel's folder was not touched.
    d.app.project_path.reset();
    d.app.project.reset();
    d.app.selected_channel_id = "default";
    d.run(msg::DeleteChannel{"default"});
    // The selection is cleared although no deletion could start.
    EXPECT_EQ(d.app.selected_channel_id, std::nullopt);
    d.run(msg::OpenChannelEditor{std::nullopt});
    d.run(msg::ChannelNameChanged{"Ops"});
    d.run(msg::SaveChannel{});
    EXPECT_FALSE(d.app.channel_form.open);  // the channel is dropped with the form
    d.run(msg::SetDefaultChannel{std::string("default")});
    // Five messages were sent since the start: delete, open, name, save and set default. An answer
    // from a task would have been applied as a sixth.
    EXPECT_EQ(d.runner.applied().size(), 5u);  // no task answered anything
    EXPECT_EQ(channel_ids(), std::vector<std::string>{"default"});
    EXPECT_TRUE(std::filesystem::is_directory(data / "default"));
}

}  // namespace
}  // namespace varnolith::test
