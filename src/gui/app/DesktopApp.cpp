/*
 * Starts the desktop program: it parses the command line, builds the main window, opens the named
 * file, then either saves a screenshot or runs the event loop. DesktopApplication::notify catches
 * exceptions that escape event handlers and ends the loop. RunDesktop calls RethrowEscaped after
 * each stretch of event processing, so such an exception reaches RunDesktop's caller outside Qt.
 */
#include "gui/app/DesktopApp.h"

#include "gui/shell/MainWindow.h"

#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <new>

namespace tq::gui {

DesktopOptions ParseDesktopArguments(const QStringList& arguments) {
    DesktopOptions o;
    // Index 0 is the program name. The first argument that is not a known option, even "--foo",
    // becomes the file name; later ones are ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--screenshot")) {
            if (i + 1 >= arguments.size()) {
                o.problem = QStringLiteral("--screenshot needs the name of a PNG file");
                return o;
            }
            o.screenshot = arguments[++i];
        } else if (a.startsWith(QLatin1String("--screenshot="))) {
            // 13 is the length of "--screenshot=", so "--screenshot=a.png" gives "a.png".
            o.screenshot = a.mid(13);
        } else if (o.fileName.isEmpty()) {
            o.fileName = a;
        }
    }
    return o;
}

DesktopApplication::DesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool DesktopApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Only the first exception is kept; later ones thrown while the loops wind down are
        // dropped.
        if (!escaped_) escaped_ = std::current_exception();
        // Ends every running loop, a modal dialog's included, and keeps new ones from starting
        // until the main loop has returned.
        QCoreApplication::exit(-1);
        return false;
    }
}

void DesktopApplication::RethrowEscaped() {
    auto* app = dynamic_cast<DesktopApplication*>(QCoreApplication::instance());
    if (!app || !app->escaped_) return;
    std::exception_ptr escaped;
    // The swap clears the stored exception, so a later call does not throw it again.
    std::swap(escaped, app->escaped_);
    std::rethrow_exception(escaped);
}

int RunGuarded(const std::function<int()>& run, UserInterface& ui) {
    try {
        return run();
    } catch (...) {
        ui.ShowMessage("Exception", "Tarvelstrand", MessageIcon::Stop);
        return -1;
    }
}

bool AllocateAtStartup(const std::function<void()>& allocate, UserInterface& ui) {
    try {
        allocate();
        return true;
    } catch (const std::bad_alloc&) {
        ui.ShowMessage("Not Enough Memory. Try quitting other Programs", "Fatal Error", MessageIcon::Stop);
        return false;
    }
}

int RunDesktop(const DesktopOptions& options, UserInterface& ui) {
    std::unique_ptr<MainWindow> window;
    if (!AllocateAtStartup([&window] { window = std::make_unique<MainWindow>(); }, ui))
        return kNoMemoryExitCode;
    // With a file named, the window shows before the file opens; otherwise it shows only after
    // OpenStartupFile.
    if (!options.fileName.isEmpty()) window->show();
    window->OpenStartupFile(options.fileName);
    DesktopApplication::RethrowEscaped();
    if (!options.screenshot.isEmpty()) {
        window->show();
        // Lets the window lay out and paint before it is grabbed.
        QApplication::processEvents();
        DesktopApplication::RethrowEscaped();
        if (!window->grab().save(options.screenshot, "PNG")) {
            std::fprintf(stderr, "tarvelstrand: cannot write %s\n",
                         options.screenshot.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    window->show();
    const int code = QApplication::exec();
    DesktopApplication::RethrowEscaped();
    return code;
}

} // namespace tq::gui
