// Renders every view from fixture states to PNG files, light and dark:
// `view-gallery [--width W] OUTDIR [NAME-PART]` writes OUTDIR/NAME-light.png and
// OUTDIR/NAME-dark.png for every picture, or only those whose name contains NAME-PART; with
// `--width` every picture is W pixels wide.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gallery.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/screenshot.hpp"

int main(int argc, char** argv) {
    using namespace varnolith;
    int width = 0;
    if (argc >= 3 && std::string(argv[1]) == "--width") {
        width = std::atoi(argv[2]);
        argv += 2, argc -= 2;
    }
    if (argc < 2 || argc > 3 || width < 0) {
        std::fprintf(stderr, "usage: view-gallery [--width W] OUTDIR [NAME-PART]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string only = argc == 3 ? argv[2] : "";
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::qt::install_font_fallbacks();
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int failures = 0;
    for (auto& entry : gallery::all_entries()) {
        if (!only.empty() && entry.name.find(only) == std::string::npos) continue;
        if (width > 0) entry.size.width = float(width);
        for (auto [theme, word] :
             {std::pair{ui::ThemeKind::Light, "light"}, std::pair{ui::ThemeKind::Dark, "dark"}}) {
            const auto file = out / (entry.name + "-" + word + ".png");
            auto done = ui::qt::render_png(entry.build().share(), entry.size, theme, file);
            if (!done) {
                std::fprintf(stderr, "view-gallery: %s: %s\n", file.c_str(), done.error().c_str());
                ++failures;
            }
        }
    }
    return failures ? 1 : 0;
}
