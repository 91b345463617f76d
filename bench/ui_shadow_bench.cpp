// Painting card shadows: the first frame of a window of cards (every shadow blurred anew) and a
// window being resized (every frame gives every card a new width).

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include "ui/qt/paint.hpp"

namespace {

using namespace varnolith::ui;

// The demo's card: a soft shadow of blur 16 under a box of radius 8.
const Shadow card_shadow{.color = Color::black().with_alpha(0.12f), .offset = {0, 4}, .blur = 16};
const Radius card_radius = Radius::all(8);

// Six cards of different heights in a column as wide as the window.
void paint_cards(QPainter& painter, int window_width) {
    const int heights[] = {180, 120, 96, 240, 140, 300};
    int y = 20;
    for (int h : heights) {
        varnolith::ui::qt::paint_shadow(painter, QRectF(20, y, window_width - 40, h), card_radius,
                                        card_shadow);
        y += h + 16;
    }
}

}  // namespace

static void FirstFrame(benchmark::State& state) {
    QImage target(1200, 1400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPixmapCache::clear();
        QPainter painter(&target);
        paint_cards(painter, 1200);
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond);

// Forty frames of a window growing by 10 pixels each.
static void Resize(benchmark::State& state) {
    QImage target(1600, 1400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPixmapCache::clear();
        for (int frame = 0; frame < 40; ++frame) {
            QPainter painter(&target);
            paint_cards(painter, 1200 + 10 * frame);
        }
    }
}
BENCHMARK(Resize)->Unit(benchmark::kMillisecond);
