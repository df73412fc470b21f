// tarvelstrand-cli render grid: the block grid painted offscreen by the desktop's painter into a PNG.
#ifdef TARVELSTRAND_HAS_QTDRAW

#include "cli/CliApp.h"
#include "cli/ScheduleFile.h"
#include "files/Preferences.h"
#include "files/SafeFileWriter.h"
#include "gui/draw/GridImage.h"
#include "views/DisplayList.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <memory>
#include <ostream>
#include <string_view>

namespace tq::cli {

namespace {

struct RenderOptions {
    std::string file, out;
    bool lastMonth = false;
    bool pairingsWindow = false;
    int width = 1920, height = 1080; // one full-HD screen
};

// The largest side of an image (an image of 16384 x 16384 already takes a gigabyte).
constexpr int kMaxSide = 16384;

// Qt's own notes (a missing runtime folder and the like) stay out of the transcript; its errors go
// there as the batch program's own lines.
class QtMessagesToTranscript {
public:
    explicit QtMessagesToTranscript(std::ostream& transcript) {
        transcript_ = &transcript;
        previous_ = qInstallMessageHandler(&Handle);
    }
    ~QtMessagesToTranscript() { qInstallMessageHandler(previous_); }
    QtMessagesToTranscript(const QtMessagesToTranscript&) = delete;
    QtMessagesToTranscript& operator=(const QtMessagesToTranscript&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            *transcript_ << "tarvelstrand-cli: render: " << message.toStdString() << '\n';
    }
    static inline std::ostream* transcript_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// A GUI application on the offscreen platform for the fonts and pixmaps of the painter, so that
// the batch program paints without a display.
std::unique_ptr<QGuiApplication> OffscreenApplication() {
    static int argc = 3;
    static char name[] = "tarvelstrand-cli", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool WritePng(const QImage& image, const std::string& out, DiskSync& disk) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    return ReplaceFileContents(
        out, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), disk);
}

int RunRenderGrid(CliContext& context, const RenderOptions& o) {
    const QtMessagesToTranscript messages(context.transcript);
    const auto app = OffscreenApplication();
    const auto opened = OpenScheduleForCommand(context, o.file);
    if (!opened) return kExitRefused;
    Workspace& ws = opened->workspace;
    // The grid as the desktop shows it: its settings, every line in roster order.
    ws.preferences = ReadStartupPreferences(*context.settings);
    gui::LayOutGrid(ws);
    ListAllLines(ws.grid.display, ws.schedule);
    ws.grid.ShowLastMonth = o.lastMonth;
    const QImage image = gui::RenderGrid(ws, QSize(o.width, o.height));
    if (image.isNull()) {
        context.transcript << "tarvelstrand-cli: render grid: no memory for an image of " << o.width << " x "
                           << o.height << " pixels\n";
        return kExitRefused;
    }
    if (!WritePng(image, o.out, context.disk)) {
        context.transcript << "tarvelstrand-cli: render grid: cannot write " << o.out << "\n";
        return kExitRefused;
    }
    return kExitDone;
}

void RegisterRender(CLI::App& root, CliContext& context) {
    CLI::App* render = root.add_subcommand("render", "Paints a view of FILE offscreen into an image.");
    render->require_subcommand(1);

    auto options = std::make_shared<RenderOptions>();
    CLI::App* cmd = render->add_subcommand(
        "grid",
        "Opens the block file FILE as Open does and paints the block grid from its top-left corner, as the "
        "desktop program paints it with the settings file's font, colours and display settings, into the "
        "PNG image OUT of W x H pixels (1920 x 1080 unless given). --last-month paints the previous "
        "month's view that the held Left arrow shows.");
    cmd->add_option("FILE", options->file, "Block file")->required();
    cmd->add_option("-o", options->out, "The PNG file to write")->required();
    cmd->add_flag("--last-month", options->lastMonth, "The last-month view");
    cmd->add_option("--width", options->width, "Image width in pixels")->check(CLI::Range(1, kMaxSide));
    cmd->add_option("--height", options->height, "Image height in pixels")->check(CLI::Range(1, kMaxSide));
    cmd->add_flag("--pairings-window", options->pairingsWindow,
                  "With the pairings window (not available: this program has no pairings window yet)");
    cmd->callback([&context, options] {
        if (options->pairingsWindow)
            throw CLI::ValidationError("--pairings-window",
                                       "this program has no pairings window yet; render the grid without it");
        context.action = [&context, options] { return RunRenderGrid(context, *options); };
    });
}

const CommandRegistration kRegisterRender("render", RegisterRender);

} // namespace

} // namespace tq::cli

#endif
