/*
 * Builds two form dialogs that edit copies of core records. AssignmentDetailsWindow keeps the
 * details it was given in shown_ and shows them as labels, disabled time edits and checkboxes.
 * Details rebuilds the record from shown_, laying each control's current value over it.
 * QuickEmployeeWindow does the same for the two flags of a QuickEmployeeEntry. Local helpers build
 * the time edits, the checkboxes and an OK/Cancel box wired to accept and reject.
 */
#include "gui/dialogs/GridDialogs.h"

#include "gui/draw/QtCanvas.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tq::gui {

namespace {
// A time as the "##:##" edit holds it: two digits, a colon, two digits.
bool FitsTimeMask(const std::string& text) {
    // Example: "07:30" passes, "100:00" fails on length, and "07-30" fails because position 2 is
    // not a colon.
    if (text.size() != 5 || text[2] != ':') return false;
    // Positions 0, 1, 3 and 4 must be ASCII digits; the colon at 2 was checked above.
    for (const std::size_t i : {0u, 1u, 3u, 4u})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

QLineEdit* TimeEdit(const std::string& text, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // A value the mask cannot hold (a credit of 100 hours and more) is shown whole instead.
    if (FitsTimeMask(text)) edit->setInputMask(QString::fromLatin1(kAssignmentTimeMask));
    // Each byte of the text becomes one character, read as Latin-1.
    edit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // A disabled edit cannot be typed in, so isModified stays false and EditedText hands back the
    // original text.
    edit->setEnabled(false);
    return edit;
}

std::string EditedText(const QLineEdit* edit, const std::string& shown) {
    // setText leaves isModified false, so only typing switches to the edit's own text, which is
    // converted from UTF-8 to CP-1252.
    return edit->isModified() ? Utf8ToCp1252(edit->text().toStdString()) : shown;
}

QCheckBox* Box(const char* label, bool checked, bool enabled, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(label), parent);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
} // namespace

AssignmentDetailsWindow::AssignmentDetailsWindow(const AssignmentDetails& details, QWidget* parent)
    : QDialog(parent), shown_(details) {
    setWindowTitle(FromCp1252(details.Caption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    date_ = new QLabel(FromCp1252(details.DateText), this);
    code_ = new QLabel(FromCp1252(details.Code), this);
    tracking_ = new QLabel(FromCp1252(details.TrackingCode), this);
    // The tracking code value follows TrackingCodeEnabled, while its caption label below is always
    // disabled.
    tracking_->setEnabled(details.TrackingCodeEnabled());
    auto* trackingLabel = new QLabel(QStringLiteral("Bornemann Code"), this);
    trackingLabel->setEnabled(false); // shown, without a function
    start_ = TimeEdit(details.StartText, this);
    length_ = TimeEdit(details.LengthText, this);
    credit_ = TimeEdit(details.CreditText, this);
    hard_ = TimeEdit(details.HardTimeText, this);
    form->addRow(QStringLiteral("Date"), date_);
    form->addRow(QStringLiteral("Code"), code_);
    form->addRow(trackingLabel, tracking_);
    form->addRow(QStringLiteral("Time starting Work"), start_);
    form->addRow(QStringLiteral("Hours:Mins at Work"), length_);
    form->addRow(QStringLiteral("Credit"), credit_);
    form->addRow(QStringLiteral("Hard Time"), hard_);
    layout->addLayout(form);

    // Only the exclude box can be enabled, and only when ExcludeCreditEnabled allows it. The other
    // boxes are shown disabled with their stored values.
    reserve_ = Box("Reserve", details.Reserve, false, this);
    duty_ = Box("Contains Duty", details.ContainsDuty, false, this);
    cars_ = Box("CARS Duty", details.CarsDuty, false, this);
    exclude_ = Box("Exlcude Credit from Block", details.ExcludeCredit, details.ExcludeCreditEnabled(), this);
    dayOff_ = Box("Count as a Day Off", false, false, this); // shown, without a function
    for (QCheckBox* box : {reserve_, duty_, cars_, exclude_, dayOff_}) layout->addWidget(box);
    layout->addWidget(OkCancel(this));
}

AssignmentDetails AssignmentDetailsWindow::Details() const {
    // Starting from the shown copy lets the fields without a control (caption, date, code,
    // tracking code) pass through unchanged.
    AssignmentDetails d = shown_;
    d.StartText = EditedText(start_, shown_.StartText);
    d.LengthText = EditedText(length_, shown_.LengthText);
    d.CreditText = EditedText(credit_, shown_.CreditText);
    d.HardTimeText = EditedText(hard_, shown_.HardTimeText);
    // Disabled boxes still report their checked state, so their original values come back.
    d.Reserve = reserve_->isChecked();
    d.ContainsDuty = duty_->isChecked();
    d.CarsDuty = cars_->isChecked();
    d.ExcludeCredit = exclude_->isChecked();
    return d;
}

QuickEmployeeWindow::QuickEmployeeWindow(const QuickEmployeeEntry& entry, QWidget* parent)
    : QDialog(parent), entry_(entry) {
    setWindowTitle(FromCp1252(entry.name));
    auto* layout = new QVBoxLayout(this);
    bidReserve_ = Box("Bidding Res or On Leave", entry.bidReserveOrLoa, true, this);
    complete_ = Box("Block is Complete", entry.blockComplete, true, this);
    layout->addWidget(bidReserve_);
    layout->addWidget(complete_);
    layout->addWidget(OkCancel(this));
}

QuickEmployeeEntry QuickEmployeeWindow::Entry() const {
    // Copying the entry keeps the name and every field without a box. Only the two flags are read
    // from the controls.
    QuickEmployeeEntry e = entry_;
    e.bidReserveOrLoa = bidReserve_->isChecked();
    e.blockComplete = complete_->isChecked();
    return e;
}

} // namespace tq::gui
