/*
 * Builds two modal Qt dialogs over the core preference data. PreferencesWindow reads a
 * PreferencesForm from the settings when it is built, shows one check box per kFlagBoxes row plus
 * the two whitespace edits, and on OK copies the widgets back into the form for AcceptPreferences.
 * The Font... button stores a font through StoreGridFont without waiting for OK. Colors... opens a
 * ColoursWindow, whose list rows match the ColoursDialog colour indexes one for one; each change
 * goes to that dialog and is then redrawn as swatches.
 */
#include "gui/dialogs/PreferencesWindows.h"

#include "gui/draw/QtCanvas.h"
#include "shell/Workspace.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tq::gui {

namespace {
// One check box of the preferences dialog: its object name (the key Box looks it up by), its
// caption, the form field it shows and edits, and whether the user may toggle it.
struct FlagBox {
    const char* name;
    const char* caption;
    // Pointer to member, so the constructor and accept can read and write the same bool of any
    // PreferencesForm through one table.
    bool PreferencesForm::*field;
    bool enabled;
};
// The order of this table is the order of the boxes in the dialog. A row with enabled false is
// still read back on OK, so its stored value survives unchanged.
constexpr FlagBox kFlagBoxes[] = {
    {"Grid", " Display Grid for Weekdays", &PreferencesForm::grid, true},
    {"Layovers", " Display Layover Points", &PreferencesForm::layovers, true},
    {"AutoSave", " Auto Save a .BAK File (10 Mins)", &PreferencesForm::autoSave, true},
    {"RemindBackup", "Remind me to Backup File", &PreferencesForm::remindBackup, true},
    {"PrintXes", " Print Day Off Requests", &PreferencesForm::printXes, true},
    {"ShowFullPair", " Display Full Pairing Number", &PreferencesForm::showFullPair, true},
    {"ShowFullLayOver", " Display Full Layover Points", &PreferencesForm::showFullLayOver, true},
    {"HoldCtrlKey", " Hold Ctrl Key to Remove Pairings", &PreferencesForm::holdCtrlKey, true},
    {"AllowIllegal", " Allow Illegal Assignments", &PreferencesForm::allowIllegal, false},
    {"DebugFile", "Log Events to C:\\TQDebug.txt", &PreferencesForm::debugFile, true},
    {"DisableFTP", "Disable FTP Data Transfer", &PreferencesForm::disableFtp, true},
};

// The validator takes zero to two digits, so an empty edit is valid input and is passed on as an
// empty string. For example "7" and "07" pass, but "1a" cannot be typed.
QLineEdit* TwoDigits(const std::string& text, QWidget* parent) {
    auto* e = new QLineEdit(QString::fromStdString(text), parent);
    e->setMaxLength(2);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), e));
    return e;
}
} // namespace

PreferencesWindow::PreferencesWindow(Workspace& ws, QWidget* parent)
    : QDialog(parent), ws_(ws), form_(ReadPreferencesForm(ws.platform.settings)) {
    setWindowTitle(QString::fromLatin1(kPreferencesTitle));
    auto* layout = new QVBoxLayout(this);
    for (const FlagBox& f : kFlagBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(f.caption), this);
        box->setObjectName(QString::fromLatin1(f.name));
        // The box starts from the field this row points at in form_.
        box->setChecked(form_.*f.field);
        box->setEnabled(f.enabled);
        layout->addWidget(box);
    }
    auto* form = new QFormLayout;
    xPadding_ = TwoDigits(form_.xPadding, this);
    yPadding_ = TwoDigits(form_.yPadding, this);
    form->addRow(QStringLiteral("Horizontal  Whitespace"), xPadding_);
    form->addRow(QStringLiteral("Vertical  Whitespace"), yPadding_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* font = buttons->addButton(QStringLiteral("Font..."), QDialogButtonBox::ActionRole);
    QPushButton* colours = buttons->addButton(QStringLiteral("Colors..."), QDialogButtonBox::ActionRole);
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(); });
    connect(colours, &QPushButton::clicked, this, [this] {
        // The colours dialog is modal on top of this one and works on the same workspace, so its
        // changes do not depend on this dialog's OK or Cancel.
        ColoursWindow dialog(ws_, this);
        dialog.exec();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Finds a box by the object name given in kFlagBoxes; it returns null for a name that is not in
// the table.
QCheckBox* PreferencesWindow::Box(const char* name) const {
    return findChild<QCheckBox*>(QString::fromLatin1(name));
}

void PreferencesWindow::ChooseFont() {
    const FontSpec& current = ws_.preferences.font;
    bool ok = false;
    // The starting font is built from the stored grid font spec. A cancelled font dialog leaves ok
    // false, and nothing is stored.
    const QFont chosen = QFontDialog::getFont(&ok, MakeFont(current), this, QStringLiteral("Font"));
    if (!ok) return;
    FontSpec font = current;
    font.face = chosen.family().toStdString();
    // The spec is in pixels. A font given only in points is converted at 4/3 pixels per point (96
    // dpi): 12 pt becomes 16 px, and the width below becomes 16*7/16 = 7. Both values are at least
    // 1.
    font.height = std::max(1, chosen.pixelSize() > 0 ? chosen.pixelSize() : chosen.pointSize() * 4 / 3);
    font.width = std::max(1, font.height * 7 / 16);
    // Only bold or normal is kept: 700 or 400.
    font.weight = chosen.bold() ? 700 : 400;
    StoreGridFont(ws_, font);
}

void PreferencesWindow::accept() {
    // Each box is read back through its table row, so every flag field gets the box's current
    // state.
    for (const FlagBox& f : kFlagBoxes) form_.*f.field = Box(f.name)->isChecked();
    form_.xPadding = xPadding_->text().toStdString();
    form_.yPadding = yPadding_->text().toStdString();
    // The open state of the event log goes with the form, so AcceptPreferences can compare it with
    // the new debug-file flag.
    AcceptPreferences(ws_, form_, ws_.log.IsOpen());
    QDialog::accept();
}

ColoursWindow::ColoursWindow(Workspace& ws, QWidget* parent) : QDialog(parent), dialog_(ws) {
    setWindowTitle(QString::fromLatin1(kColoursTitle));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    // Row i shows ColoursDialog item i; the change handler and Refresh both rely on this
    // one-to-one indexing.
    for (int i = 0; i < kGridColours; ++i) list_->addItem(QString::fromLatin1(ColoursDialog::ItemName(i)));
    list_->setCurrentRow(0);
    layout->addWidget(list_);
    auto* row = new QHBoxLayout;
    auto* change = new QPushButton(QStringLiteral("Change Color"), this);
    auto* apply = new QPushButton(QStringLiteral("Apply Colors"), this);
    auto* restore = new QPushButton(QStringLiteral("Restore Defaults"), this);
    for (QPushButton* b : {change, apply, restore}) row->addWidget(b);
    layout->addLayout(row);
    connect(change, &QPushButton::clicked, this, [this] {
        const int i = list_->currentRow();
        // currentRow is -1 when nothing is selected.
        if (i < 0) return;
        const Color c = dialog_.Colour(i);
        const QColor chosen = QColorDialog::getColor(QColor(c.r, c.g, c.b), this);
        // A cancelled colour dialog returns an invalid QColor, and the colour is left as it was.
        if (!chosen.isValid()) return;
        dialog_.Change(i, Rgb(chosen.red(), chosen.green(), chosen.blue()));
        Refresh();
    });
    // Apply hands the colours to the core without closing the window. Cancel closes without
    // calling the core dialog at all.
    connect(apply, &QPushButton::clicked, this, [this] { dialog_.Apply(); });
    connect(restore, &QPushButton::clicked, this, [this] {
        dialog_.RestoreDefaults();
        Refresh();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Refresh();
}

// Redraws every row's 16x16 swatch from the core dialog's current colours, for example after a
// restore of the defaults.
void ColoursWindow::Refresh() {
    for (int i = 0; i < kGridColours; ++i) {
        QPixmap swatch(16, 16);
        const Color c = dialog_.Colour(i);
        swatch.fill(QColor(c.r, c.g, c.b));
        list_->item(i)->setIcon(QIcon(swatch));
    }
}

// OK lets the core dialog finish before the window closes.
void ColoursWindow::accept() {
    dialog_.Ok();
    QDialog::accept();
}

} // namespace tq::gui
