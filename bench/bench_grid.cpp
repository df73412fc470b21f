// Painting the block grid of the full-size month: one full screen (1920 × 1080) and the one-row
// strip a scroll by one row uncovers, through the recording canvas (the painter's own cost) and,
// with the desktop program built, through the Qt canvas into an image (what the screen costs).
#include "demo/FullSizeMonth.h"
#include "demo/GeneratorPlatform.h"
#include "support/RecordingPlatform.h"
#include "views/DisplayList.h"
#include "views/GridKeys.h"
#include "views/GridMetrics.h"
#include "views/GridPainter.h"

#include <benchmark/benchmark.h>

#ifdef TARVELSTRAND_BENCH_QTDRAW
#include "gui/draw/GridImage.h"
#include "gui/draw/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#endif

namespace tq {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// Scrolled into the middle of the lines, from the month's first day.
constexpr int kFirstRow = 480;

struct GridMonth {
    demo::GeneratorWorkspace g;
    GridMonth() {
        demo::BuildFullSizeMonth(g.ws);
        ListAllLines(g.ws.grid.display, g.ws.schedule);
    }
    Workspace& ws() { return g.ws; }
};

GridMonth& Month() {
    static GridMonth month;
    return month;
}

// The grid laid out as the desktop program lays it out, scrolled to kFirstRow.
void LayOut(Workspace& ws, Canvas& measure) {
    measure.SelectFont(ws.preferences.font);
    ws.grid.metrics = ComputeGridMetrics(measure.Metrics(), ws.preferences.xPadding, ws.preferences.yPadding);
    ScrollGridTo(ws, 0, kFirstRow);
}

// The screen's update rectangle in the grid's surface, as the widget passes it: the whole
// screen, or the strip a scroll down by one row uncovers at the bottom.
Rect ScreenRect(const Workspace& ws) {
    const int ox = ws.grid.OriginX(), oy = ws.grid.OriginY();
    return {ox, oy, ox + kScreenWidth, oy + kScreenHeight};
}
Rect OneRowStrip(const Workspace& ws) {
    Rect r = ScreenRect(ws);
    r.top = r.bottom - ws.grid.metrics.RowHeight;
    return r;
}

// The commands of one painting of the rectangle.
std::size_t RecordedCommands(Workspace& ws, const Rect& update) {
    test::RecordingCanvas canvas(update);
    PaintGrid(canvas, ws);
    return canvas.commands.size();
}

void PaintRecorded(benchmark::State& state, bool strip) {
    Workspace& ws = Month().ws();
    test::RecordingCanvas canvas;
    LayOut(ws, canvas);
    const Rect update = strip ? OneRowStrip(ws) : ScreenRect(ws);
    test::RecordingCanvas screen(update);
    for (auto _ : state) {
        screen.commands.clear();
        PaintGrid(screen, ws);
        benchmark::DoNotOptimize(screen.commands.data());
    }
    const std::size_t full = RecordedCommands(ws, ScreenRect(ws));
    state.counters["commands"] = static_cast<double>(screen.commands.size());
    state.counters["of_screen"] = static_cast<double>(screen.commands.size()) / static_cast<double>(full);
    // A strip of one row among the screen's 44 draws a small share of the screen's commands;
    // more means the painter ignores the update rectangle.
    if (strip && screen.commands.size() * 10 > full)
        state.SkipWithError("the strip repaints more than a strip");
}

void BM_Grid_PaintScreen_Recording(benchmark::State& state) {
    PaintRecorded(state, false);
}
BENCHMARK(BM_Grid_PaintScreen_Recording)->Unit(benchmark::kMillisecond);

void BM_Grid_PaintOneRowStrip_Recording(benchmark::State& state) {
    PaintRecorded(state, true);
}
BENCHMARK(BM_Grid_PaintOneRowStrip_Recording)->Unit(benchmark::kMicrosecond);

#ifdef TARVELSTRAND_BENCH_QTDRAW
// The fonts need an application; without a display it draws offscreen.
void StartQt() {
    static int argc = 1;
    static char name[] = "tarvelstrand_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

void PaintQt(benchmark::State& state, bool strip) {
    StartQt();
    Workspace& ws = Month().ws();
    gui::LayOutGrid(ws);
    ScrollGridTo(ws, 0, kFirstRow);
    const Rect update = strip ? OneRowStrip(ws) : ScreenRect(ws);
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.translate(-ws.grid.OriginX(), -ws.grid.OriginY());
        gui::QtCanvas canvas(painter, update);
        PaintGrid(canvas, ws);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_Grid_PaintScreen_Qt(benchmark::State& state) {
    PaintQt(state, false);
}
BENCHMARK(BM_Grid_PaintScreen_Qt)->Unit(benchmark::kMillisecond);

void BM_Grid_PaintOneRowStrip_Qt(benchmark::State& state) {
    PaintQt(state, true);
}
BENCHMARK(BM_Grid_PaintOneRowStrip_Qt)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
} // namespace tq
