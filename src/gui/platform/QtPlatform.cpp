/*
 * Implements the core's platform services with Qt: message boxes, file choosers, list and progress
 * dialogs, the cursor, the clipboard and mail. Text crosses the boundary in CP1252 through Q and
 * ToCp1252, and file paths in the local 8-bit encoding. QtFilterOf turns the core's
 * "name|patterns|..." filter strings into Qt name filters.
 */
#include "gui/platform/QtPlatform.h"

#include "gui/draw/QtCanvas.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tq::gui {

namespace {
QString Q(std::string_view s) {
    return FromCp1252(s);
}
std::string ToCp1252(const QString& s) {
    return Utf8ToCp1252(s.toUtf8().toStdString());
}
// File names use the local 8-bit encoding, not CP1252, so paths round-trip with the file system.
std::string LocalPath(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    // None falls through to NoIcon after the switch.
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Qt matches filter patterns case-sensitively on Linux, so both case forms are offered. "*.tq2"
// becomes "*.tq2 *.TQ2", a mixed "*.Tq2" adds itself as a third, and "*" stays as it is.
QString BothCases(const QString& pattern) {
    const QString lower = pattern.toLower(), upper = pattern.toUpper();
    if (lower == upper) return pattern;
    QStringList out{lower, upper};
    if (pattern != lower && pattern != upper) out << pattern;
    return out.join(QLatin1Char(' '));
}

// A long import shows its progress but yields to no other command: the dialog keeps the rest of
// the program from user input while it is up, and without a Cancel button no user input is
// taken at all. Painting and the timer go on.
class QtProgress : public ProgressView {
public:
    QtProgress(QWidget* parent, const QString& caption, bool withCancel)
        : dialog_(parent), withCancel_(withCancel) {
        dialog_.setWindowTitle(caption);
        dialog_.setRange(0, 100);
        // A minimum duration of 0 shows the dialog at once. Without auto close and auto reset, a
        // gauge at 100 keeps it up until the view is destroyed.
        dialog_.setMinimumDuration(0);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        if (!withCancel) dialog_.setCancelButton(nullptr);
        // The dialog's own setValue would take every waiting event of a modal dialog; the gauge
        // is set through the bar instead and the events are taken below, as the import allows.
        bar_ = new QProgressBar(&dialog_);
        bar_->setRange(0, 100);
        bar_->setValue(0);
        dialog_.setBar(bar_);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.show();
    }
    void SetText(std::string_view text) override { dialog_.setLabelText(Q(text)); }
    void SetGauge(int percent, std::string_view) override {
        bar_->setValue(percent);
        // With a Cancel button, every event is taken so a click on Cancel can register. Without
        // one, user input is held back.
        QCoreApplication::processEvents(withCancel_ ? QEventLoop::AllEvents
                                                    : QEventLoop::ExcludeUserInputEvents);
    }
    bool CancelRequested() override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
    QProgressBar* bar_ = nullptr; // owned by the dialog
    bool withCancel_;
};
} // namespace

// Reads the filter as name/pattern pairs; a name with no pattern part after it is dropped. A
// name's own parenthesised list is replaced by the expanded patterns. "Block
// (*.tq2)|*.tq2|All|*.*" becomes "Block (*.tq2 *.TQ2);;All (*)".
QString QtFilterOf(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        if (const auto open = name.lastIndexOf(QLatin1Char('(')); open > 0) name = name.left(open).trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : BothCases(p.trimmed()));
        out << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

void QtUserInterface::ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon) {
    QMessageBox box(IconOf(icon), Q(caption), Q(text), QMessageBox::Ok, parent_);
    box.exec();
}

Answer QtUserInterface::Ask(std::string_view text, std::string_view caption, Buttons buttons,
                            MessageIcon icon) {
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok:
        b = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(IconOf(icon), Q(caption), Q(text), b, parent_);
    // Cancel, and any other way the box is closed, maps to Answer::Cancel.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<std::string> QtUserInterface::ChooseOpenFile(const FileRequest& request) {
    const QString dir = QString::fromLocal8Bit(request.initialFolder.c_str());
    const QString name = QFileDialog::getOpenFileName(
        parent_, Q(request.title), dir, request.type ? QtFilterOf(request.type->filter) : QString());
    // An empty name means the chooser was cancelled.
    if (name.isEmpty()) return std::nullopt;
    return LocalPath(name);
}

// Returns an empty list when the chooser is cancelled.
std::vector<std::string> QtUserInterface::ChooseOpenFiles(const FileRequest& request) {
    const QString dir = QString::fromLocal8Bit(request.initialFolder.c_str());
    const QStringList names = QFileDialog::getOpenFileNames(
        parent_, Q(request.title), dir, request.type ? QtFilterOf(request.type->filter) : QString());
    std::vector<std::string> out;
    for (const QString& n : names) out.push_back(LocalPath(n));
    return out;
}

std::optional<std::string> QtUserInterface::ChooseSaveFile(const FileRequest& request) {
    QFileDialog dialog(parent_, Q(request.title), QString::fromLocal8Bit(request.initialFolder.c_str()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (request.type) {
        dialog.setNameFilter(QtFilterOf(request.type->filter));
        // The default suffix is lowercased, so a name typed without an extension gets, for
        // example, ".tq2".
        dialog.setDefaultSuffix(QString::fromStdString(request.type->defaultExtension).toLower());
        if (!request.type->confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!request.initialName.empty()) dialog.selectFile(QString::fromLocal8Bit(request.initialName.c_str()));
    // A cancelled chooser, or one with no selection, gives nullopt; otherwise the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return LocalPath(dialog.selectedFiles().front());
}

void QtUserInterface::ShowList(std::string_view title, const std::vector<std::string>& lines) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(Q(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    for (const auto& l : lines) list->addItem(Q(l));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(560, 380);
    dialog.exec();
}

std::unique_ptr<ProgressView> QtUserInterface::OpenProgress(std::string_view caption, bool withCancel) {
    return std::make_unique<QtProgress>(parent_, Q(caption), withCancel);
}

void QtUserInterface::Beep() {
    QApplication::beep();
}

// Each call with on true pushes one override cursor. Off pops one only while an override exists,
// so an extra off does nothing.
void QtUserInterface::SetWaitCursor(bool on) {
    if (on) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool QtClipboard::SetText(std::string_view plain) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->setText(Q(plain));
    return true;
}

// The RTF is offered under both common MIME names along with the plain text. The clipboard takes
// ownership of the QMimeData.
bool QtClipboard::SetRichText(std::string_view rtf, std::string_view plain) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    auto* data = new QMimeData;
    const QByteArray rich(rtf.data(), static_cast<qsizetype>(rtf.size()));
    data->setData(QStringLiteral("text/rtf"), rich);
    data->setData(QStringLiteral("application/rtf"), rich);
    data->setText(Q(plain));
    c->setMimeData(data);
    return true;
}

std::string QtClipboard::Text() {
    QClipboard* c = QGuiApplication::clipboard();
    // With no clipboard this gives an empty string.
    return c ? ToCp1252(c->text()) : std::string();
}

// Mail is offered only when xdg-email is on the PATH.
bool XdgMailer::Available() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
}

void XdgMailer::SendDocument(std::string_view path) {
    // The mail program is started without waiting for it.
    QProcess::startDetached(QStringLiteral("xdg-email"),
                            {QStringLiteral("--attach"),
                             QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()))});
}

} // namespace tq::gui
