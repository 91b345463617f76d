/*
 * Creates a real project in a temporary folder and puts the project, its path and its channels
 * into the driver's App, so update tests can start from an opened project. Helpers reduce the
 * state to plain lists for comparison, read the project back from disk, or make writing it fail.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_helpers.hpp"
#include "storage/channels.hpp"
#include "storage/layout.hpp"
#include "storage/project_config.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {

// A new project on disk, installed in the driver's state as an opened project would be.
struct OpenProject : testing::Test {
    TempDir dir;
    // Built from dir, as data is from project, so the order of these members matters.
    std::filesystem::path project = dir / "proj";
    std::filesystem::path data = data_folder(project);
    Driver d;

    void SetUp() override {
        // The ASSERTs end SetUp before a failed result is dereferenced.
        auto made = create_project(project, "Proj", "PRO", ViewMode::List);
        ASSERT_TRUE(made.has_value()) << made.error().display();
        d.app.project = *made;
        d.app.project_path = project;
        auto channels = load_channels(project);
        ASSERT_TRUE(channels.has_value()) << channels.error();
        d.app.channels = *channels;
    }

    std::vector<std::string> toast_texts() const {
        std::vector<std::string> texts;
        for (const Toast& t : d.app.toasts) texts.push_back(t.text);
        return texts;
    }
    std::vector<std::string> channel_ids() const {
        std::vector<std::string> ids;
        for (const Channel& c : d.app.channels) ids.push_back(c.id);
        return ids;
    }
    ProjectFile saved_project() const {
        // Reads the file anew, so a test sees what was written and not what App holds.
        auto loaded = load_project_config(data);
        EXPECT_TRUE(loaded.has_value()) << loaded.error().display();
        return loaded ? *loaded : ProjectFile{};
    }
    // project.yaml cannot be replaced while a folder stands in its place.
    void block_project_file() {
        std::filesystem::remove(data / "project.yaml");
        std::filesystem::create_directories(data / "project.yaml" / "blocker");
    }
};

}  // namespace varnolith::test
