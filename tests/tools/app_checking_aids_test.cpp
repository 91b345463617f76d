// The application's checking aids as a user runs them, offscreen: start-up on a project until it
// settles, one frame written as PNG in the chosen size and theme, and usage for what is not
// understood.

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include "storage/app_data_store.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

constexpr int wait_ms = 20000;

struct Finished {
    int status = -1;
    std::string out, err;
};

Finished run_app(const QStringList& args) {
    QProcess app;
    app.start(VARNOLITH_APP, args);
    if (!app.waitForFinished(wait_ms) || app.exitStatus() != QProcess::NormalExit) return {};
    return {app.exitCode(), app.readAllStandardOutput().toStdString(),
            app.readAllStandardError().toStdString()};
}

// A known project in a temporary home folder (HOME points there for the application too).
struct Home : ::testing::Test {
    Home() {
        EXPECT_TRUE(create_project(project, "Harbour Ledger", "HL", ViewMode::List));
        AppDataFile file;
        file.onboarding.wizard_completed = true;
        EXPECT_TRUE(save_app_data(file));
    }
    test::TempDir dir;
    fs::path project = dir / "harbour";
};

TEST_F(Home, AScreenshotIsOneFrameInTheChosenSizeAndTheme) {
    const struct {
        const char* theme;
        bool dark;
    } cases[] = {{"light", false}, {"dark", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        const fs::path shot = dir / (std::string(c.theme) + ".png");
        const Finished run = run_app({"--screenshot", QString::fromStdString(shot.string()),
                                      "--project", QString::fromStdString(project.string()),
                                      "--theme", c.theme, "--size", "640x480"});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image(QString::fromStdString(shot.string()));
        ASSERT_EQ(image.size(), QSize(640, 480));
        // A corner shows the window's background, whatever the view draws there.
        EXPECT_EQ(image.pixelColor(1, image.height() - 2).lightness() < 128, c.dark);
    }
    // Opened as the folder picker would have: the project is known and was the last opened.
    const AppDataFile file = load_app_data().value();
    ASSERT_EQ(file.projects.size(), 1u);
    EXPECT_EQ(file.last_opened_project, project);
}

TEST_F(Home, TheElementTreeIsPrintedOnceSettled) {
    const Finished run =
        run_app({"--dump-view", "--project", QString::fromStdString(project.string())});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(CheckingAids, WhatIsNotUnderstoodGetsTheUsageAndStatusTwo) {
    for (const QStringList& args : {QStringList{"--screenshot"}, QStringList{"--theme", "dark"},
                                    QStringList{"--dump-view", "--size", "wide"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished run = run_app(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("usage: varnolith"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace varnolith
