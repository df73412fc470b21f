#pragma once
#include "platform/UserInterface.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace tq::gui {

struct DesktopOptions {
    QString fileName;   // the block file named on the command line
    QString screenshot; // render the main window to this PNG file and quit
    bool help = false;
    QString problem; // a usage problem, shown and refused
};

// The program's own arguments, after Qt has taken its own.
DesktopOptions ParseDesktopArguments(const QStringList& arguments);

// The application object of the desktop program. An exception must not travel through Qt's
// event loop, so one that escapes a command, a key, a timer tick or any other handler is caught
// as the event is delivered: the run's event loops end with -1 and RethrowEscaped throws it
// again outside them, where RunGuarded turns it into the "Exception" message.
class DesktopApplication : public QApplication {
public:
    DesktopApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Throws the first exception that escaped an event handler, if one did, and forgets it.
    static void RethrowEscaped();

private:
    std::exception_ptr escaped_;
};

// Runs the program and turns an exception that escapes it into the message "Exception"
// (caption "Tarvelstrand") and the exit code -1.
int RunGuarded(const std::function<int()>& run, UserInterface& ui);

// The exit code of a start-up that could not get the memory for the schedule.
constexpr int kNoMemoryExitCode = 1;
// Runs start-up's allocation of the schedule and the main window. Memory that cannot be had is
// "Not Enough Memory. Try quitting other Programs" (caption "Fatal Error") and false; the program
// then ends with kNoMemoryExitCode. Any other exception goes on to RunGuarded.
bool AllocateAtStartup(const std::function<void()>& allocate, UserInterface& ui);

// Builds the main window, opens the file of the command line (or clears the schedule) and runs
// the message loop; returns the exit code.
int RunDesktop(const DesktopOptions& options, UserInterface& ui);

} // namespace tq::gui
