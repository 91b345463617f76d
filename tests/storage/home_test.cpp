/*
 * Checks where the app's data folder ends up, using the temporary home that a TempDir provides.
 * Each test needs its TempDir first, since app_data_dir and home_folder take no path and depend on
 * the environment.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "file_helpers.hpp"
#include "storage/home.hpp"
#include "temp_dir.hpp"

namespace varnolith::test {
namespace {

TEST(AppDataDir, IsCreatedInsideHome) {
    TempDir dir;
    auto app = app_data_dir();
    ASSERT_TRUE(app.has_value()) << app.error().display();
    EXPECT_EQ(*app, dir.home() / ".varnolith");
    EXPECT_TRUE(std::filesystem::is_directory(*app));
}

TEST(AppDataDir, AnExistingEntryIsReturnedAsItIs) {
    TempDir dir;
    write_file(dir.home() / ".varnolith", "not a folder");
    auto app = app_data_dir();
    ASSERT_TRUE(app.has_value());
    EXPECT_TRUE(std::filesystem::is_regular_file(*app));
}

TEST(AppDataDir, FailsWithIoWhenTheFolderCannotBeMade) {
    TempDir dir;
    // remove deletes a folder only when it is empty. A regular file then takes its place, so no
    // folder can be made below it.
    std::filesystem::remove(dir.home());
    write_file(dir.home(), "a file where home should be");
    auto app = app_data_dir();
    ASSERT_FALSE(app.has_value());
    EXPECT_EQ(app.error().kind, StorageError::Kind::Io);
}

TEST(HomeFolder, EmptyHomeFallsBackToTheUserDatabase) {
    TempDir dir;
    ::setenv("HOME", "", 1);
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    // An empty HOME counts the same as an unset one, checked next.
    EXPECT_EQ(home_folder(), std::filesystem::path(user->pw_dir));
    ::unsetenv("HOME");
    EXPECT_EQ(home_folder(), std::filesystem::path(user->pw_dir));
}

}  // namespace
}  // namespace varnolith::test
