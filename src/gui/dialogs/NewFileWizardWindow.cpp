/*
 * Shows a NewFileWizard as a dialog. TakeChoices copies the radio groups and alternate fields into
 * the wizard's public fields. Refresh runs TakeChoices before it reads back the wizard's
 * instructions, status lines and button states. Each button press changes the wizard and then
 * calls Refresh. Next disables the whole window while the wizard's Next runs, and Finished calls
 * Finish and then closes with accept.
 */
#include "gui/dialogs/NewFileWizardWindow.h"

#include "gui/draw/QtCanvas.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq::gui {

namespace {
// Appends one button per choice to buttons, in order, so a button's index equals its choice's
// index. Only the button at checked is checked; a checked value outside 0..N-1 leaves them all
// unchecked.
template <std::size_t N>
QGroupBox* ChoiceGroup(const char* title, const std::array<NewFileWizard::Choice, N>& choices, int checked,
                       std::vector<QRadioButton*>& buttons, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    auto* layout = new QVBoxLayout(box);
    for (std::size_t i = 0; i < N; ++i) {
        auto* b = new QRadioButton(FromCp1252(choices[i].caption), box);
        b->setChecked(static_cast<int>(i) == checked);
        layout->addWidget(b);
        buttons.push_back(b);
    }
    return box;
}

// Returns the index of the first checked button. With none checked it returns the last index (2
// for three buttons), and -1 for an empty list.
int Checked(const std::vector<QRadioButton*>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    return static_cast<int>(buttons.size()) - 1;
}

// toUtf8 gives the edit's text as UTF-8 bytes for the conversion to CP-1252.
std::string Text(const QLineEdit* edit) {
    return Utf8ToCp1252(edit->text().toUtf8().toStdString());
}
} // namespace

NewFileWizardWindow::NewFileWizardWindow(NewFileWizard& wizard, QWidget* parent)
    : QDialog(parent), wizard_(wizard) {
    setWindowTitle(QString::fromLatin1(NewFileWizard::kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(ChoiceGroup("Base", NewFileWizard::kBases, wizard.base, bases_, this));
    choices->addWidget(
        ChoiceGroup("Eqp. Pilots Only", NewFileWizard::kEquipment, wizard.equipment, equipment_, this));
    choices->addWidget(ChoiceGroup("Status", NewFileWizard::kStatuses, wizard.status, status_, this));
    // A status change refreshes at once, so the new status is stored and EquipmentEnabled and the
    // texts are reread with it.
    for (QRadioButton* b : status_) connect(b, &QRadioButton::toggled, this, [this] { Refresh(); });

    auto* alt = new QGroupBox(QStringLiteral("Alternate Info"), this);
    auto* altForm = new QFormLayout(alt);
    alternate_ = new QCheckBox(QStringLiteral("Ignore Info above. Use This..."), alt);
    altForm->addRow(alternate_);
    const auto edit = [alt](int length) {
        auto* e = new QLineEdit(alt);
        e->setMaxLength(length);
        return e;
    };
    altBase_ = edit(3);
    altEqp_ = edit(3);
    altStatus_ = edit(2);
    altLetter_ = edit(1);
    altForm->addRow(QStringLiteral("Base"), altBase_);
    altForm->addRow(QStringLiteral("Eqp"), altEqp_);
    altForm->addRow(QStringLiteral("Status"), altStatus_);
    altForm->addRow(QStringLiteral("First Letter   of Pairings"), altLetter_);
    choices->addWidget(alt);
    layout->addLayout(choices);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setFixedHeight(90);
    layout->addWidget(text_);

    auto* statusBox = new QGroupBox(QStringLiteral("Status"), this);
    auto* statusGrid = new QGridLayout(statusBox);
    // Row i of statusTexts_ holds the text for StatusLine i, the index that Refresh casts back to
    // the enum.
    for (std::size_t i = 0; i < statusTexts_.size(); ++i) {
        statusGrid->addWidget(new QLabel(FromCp1252(NewFileWizard::kStatusCaptions[i]), statusBox),
                              static_cast<int>(i), 0);
        statusTexts_[i] = new QLabel(statusBox);
        statusGrid->addWidget(statusTexts_[i], static_cast<int>(i), 1);
    }
    layout->addWidget(statusBox);

    auto* buttons = new QHBoxLayout;
    back_ = new QPushButton(QStringLiteral("<< Back <<"), this);
    next_ = new QPushButton(QStringLiteral(">> Next >>"), this);
    finished_ = new QPushButton(QStringLiteral("Finished"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {back_, next_, finished_, cancel}) buttons->addWidget(b);
    // Next is the default button, so Enter advances the wizard.
    next_->setDefault(true);
    layout->addLayout(buttons);

    // The wizard is disabled while a step's import runs its own dialogs.
    connect(next_, &QPushButton::clicked, this, [this] {
        // The choices are taken first, so the step runs on what the controls show now. Refresh
        // afterwards shows the step's result.
        TakeChoices();
        setEnabled(false);
        wizard_.Next();
        setEnabled(true);
        Refresh();
    });
    connect(back_, &QPushButton::clicked, this, [this] {
        // Back does not take the choices first, but the Refresh right after copies them in anyway.
        wizard_.Back();
        Refresh();
    });
    connect(finished_, &QPushButton::clicked, this, [this] {
        // Finish does not take the choices itself; the wizard holds whatever the last Refresh
        // copied in.
        wizard_.Finish();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

// Overwrites the wizard's fields with every control's current state, using Checked for each radio
// group's index.
void NewFileWizardWindow::TakeChoices() {
    wizard_.base = Checked(bases_);
    wizard_.equipment = Checked(equipment_);
    wizard_.status = Checked(status_);
    wizard_.alternate = alternate_->isChecked();
    wizard_.altBase = Text(altBase_);
    wizard_.altEqp = Text(altEqp_);
    wizard_.altStatus = Text(altStatus_);
    wizard_.altLetter = Text(altLetter_);
}

void NewFileWizardWindow::Refresh() {
    // Taking the choices first means the enabled states and texts below are computed from what the
    // controls show.
    TakeChoices();
    for (QRadioButton* b : equipment_) b->setEnabled(wizard_.EquipmentEnabled());
    text_->setPlainText(FromCp1252(wizard_.Instructions()));
    // Each status line i gets the wizard's text for StatusLine i.
    for (std::size_t i = 0; i < statusTexts_.size(); ++i)
        statusTexts_[i]->setText(FromCp1252(wizard_.StatusText(static_cast<NewFileWizard::StatusLine>(i))));
    back_->setEnabled(wizard_.BackEnabled());
    next_->setEnabled(wizard_.NextEnabled());
    finished_->setEnabled(wizard_.FinishedEnabled());
}

} // namespace tq::gui
