/*
 * Builds the backup and viewer-export dialogs. BackupWindow edits its own copy of a BackupChoice.
 * Its location button asks the core for a folder and keeps the current one when the answer is
 * empty. OK stores the checkbox and closes only if AcceptBackupChoice agrees. ViewerKindWindow
 * offers three radio buttons and reports the checked one as a number from 1 to 3.
 */
#include "gui/dialogs/CopyDialogs.h"

#include "gui/draw/QtCanvas.h"
#include "shell/Workspace.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq::gui {

BackupWindow::BackupWindow(Workspace& ws, const BackupChoice& choice, QWidget* parent)
    : QDialog(parent), ws_(ws), choice_(choice) {
    setWindowTitle(QStringLiteral("Backup File"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Select the location where you wish to backup the current file to."), this));
    auto* box = new QGroupBox(QStringLiteral("File Location"), this);
    auto* boxLayout = new QVBoxLayout(box);
    location_ = new QLabel(FromCp1252(choice_.location), box);
    location_->setObjectName(QStringLiteral("Location"));
    boxLayout->addWidget(location_);
    auto* select = new QPushButton(QStringLiteral("Select another Location"), box);
    boxLayout->addWidget(select);
    layout->addWidget(box);
    dated_ = new QCheckBox(QStringLiteral("New File on each backup. Will not overwrite last backup"), this);
    dated_->setChecked(choice_.dated);
    layout->addWidget(dated_);
    // Runs ChooseBackupLocation starting from the location held so far. An empty result leaves
    // both choice_ and the label unchanged.
    connect(select, &QPushButton::clicked, this, [this] {
        const std::string folder = ChooseBackupLocation(ws_, choice_.location);
        if (folder.empty()) return;
        choice_.location = folder;
        location_->setText(FromCp1252(folder));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void BackupWindow::accept() {
    // The checkbox is read only here, at OK, so the choice handed to the core carries its final
    // state. The location was already stored by the button.
    choice_.dated = dated_->isChecked();
    if (!AcceptBackupChoice(ws_, choice_)) return; // the core said why; the dialog stays
    QDialog::accept();
}

ViewerKindWindow::ViewerKindWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tarvelstrand - Export for  TQ Viewer"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Save Viewer File As"), this);
    auto* boxLayout = new QVBoxLayout(box);
    const char* captions[] = {"Pre-Build", "Pre-Sked", "Final"};
    for (int i = 0; i < 3; ++i) {
        kinds_[i] = new QRadioButton(QString::fromLatin1(captions[i]), box);
        boxLayout->addWidget(kinds_[i]);
    }
    // The first kind starts checked, so the group opens with a choice made.
    kinds_[0]->setChecked(true);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Maps the checked button at index i to i + 1, so Pre-Build is 1, Pre-Sked 2 and Final 3. With
// none checked it falls back to 1.
int ViewerKindWindow::Variant() const {
    for (int i = 0; i < 3; ++i)
        if (kinds_[i]->isChecked()) return i + 1;
    return 1;
}

} // namespace tq::gui
