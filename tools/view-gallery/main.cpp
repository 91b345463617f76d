// Renders every view from fixture states to PNG files, light and dark:
// `view-gallery OUTDIR [NAME-PART]` writes OUTDIR/NAME-light.png and OUTDIR/NAME-dark.png for
// every picture, or only those whose name contains NAME-PART.

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gallery.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/screenshot.hpp"

namespace {

varnolith::gallery::Entries all_entries() {
    using namespace varnolith::gallery;
    Entries all;
    for (auto group : {shell_entries, dialog_entries, header_entries, list_entries, onboarding_entries, settings_entries, item_entries, editor_entries, list_dialog_entries, agent_entries, attachment_entries, capture_entries, board_entries, flow_entries, content_entries, notes_entries, terminal_entries})
        for (auto& e : group()) all.push_back(std::move(e));
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace varnolith;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: view-gallery OUTDIR [NAME-PART]\n");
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
    for (const auto& entry : all_entries()) {
        if (!only.empty() && entry.name.find(only) == std::string::npos) continue;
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
