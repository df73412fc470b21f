/*
 * Starts the desktop program. It checks for a display before any Qt object exists, and falls back
 * to offscreen rendering when only a screenshot is wanted. After that it parses the arguments,
 * allows one working copy per user session, and runs the main window under RunGuarded. Exit codes:
 * 1 for no display, 2 for bad arguments, 0 for help or when another copy is already running.
 */
#include "gui/app/DesktopApp.h"
#include "gui/app/SingleInstance.h"
#include "gui/platform/QtPlatform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Without a display the program cannot show its window; say how to get one.
    const bool wantsScreenshot = [&] {
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]).starts_with("--screenshot")) return true;
        return false;
    }();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        if (!wantsScreenshot) {
            std::fprintf(stderr, "tarvelstrand: no display. Run it under a virtual display with\n"
                                 "  xvfb-run -a tarvelstrand [FILE]\n"
                                 "or render the main window to a picture instead with\n"
                                 "  tarvelstrand --screenshot window.png [FILE]\n");
            return 1;
        }
        // With the offscreen platform, the window can be rendered to a file without any display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    tq::gui::DesktopApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelstrand"));
    const tq::gui::DesktopOptions options = tq::gui::ParseDesktopArguments(QApplication::arguments());
    if (options.help) {
        std::printf("Usage: tarvelstrand [--screenshot FILE.png] [BLOCKFILE]\n"
                    "  BLOCKFILE          a block file (.tq2) or viewer file (.tqv) to open\n"
                    "  --screenshot FILE  render the main window to a PNG file and quit\n");
        return 0;
    }
    // An argument problem is reported on stderr with exit code 2, before any window or lock is
    // taken.
    if (!options.problem.isEmpty()) {
        std::fprintf(stderr, "tarvelstrand: %s\n", options.problem.toLocal8Bit().constData());
        return 2;
    }
    tq::gui::QtUserInterface ui;
    // A picture of the window may be taken while the program runs; a second working copy may not.
    tq::gui::SingleInstance instance;
    // Only a normal run takes the single-instance lock; a screenshot run skips it.
    if (options.screenshot.isEmpty() && !instance.Acquire()) {
        ui.ShowMessage("Tarvelstrand is Currently Running", "Tarvelstrand", tq::MessageIcon::Stop);
        return 0;
    }
    return tq::gui::RunGuarded([&] { return tq::gui::RunDesktop(options, ui); }, ui);
}
