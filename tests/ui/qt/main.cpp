#include <QApplication>

#include <gtest/gtest.h>

#include "ui/qt/fonts.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests at discovery time runs without the test's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varnolith::ui::qt::install_font_fallbacks();  // as the application does
    return RUN_ALL_TESTS();
}
