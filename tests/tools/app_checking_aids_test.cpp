// The application's checking aids as a user runs them, offscreen: start-up on a project until it
// settles, one frame written as PNG in the chosen size and theme, and usage for what is not
// understood.

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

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

// Each element drawn carries its bounds as laid out in a window of the chosen size.
TEST_F(Home, TheElementTreeIsPrintedOnceSettledWithItsBounds) {
    const Finished run = run_app({"--dump-view", "--project",
                                  QString::fromStdString(project.string()), "--size", "900x600"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "stack @0,0 900x600");
    // The header's tabs sit in its top strip, side by side.
    const std::regex tab(R"re(\n *text "(List|Board)" @(-?\d+),(-?\d+) (\d+)x(\d+)\n)re");
    std::vector<std::array<int, 4>> tabs;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), tab);
         it != std::sregex_iterator(); ++it)
        tabs.push_back(
            {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
    ASSERT_EQ(tabs.size(), 2u) << run.out;
    for (const auto& [x, y, width, height] : tabs) {
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);
        EXPECT_LT(y + height, 80);
        EXPECT_LE(x + width, 900);
    }
    EXPECT_LT(tabs[0][0] + tabs[0][2], tabs[1][0]);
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
