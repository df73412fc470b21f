/*
 * Two dialogs for the core's reports and imports. ReportListWindow shows text lines converted from
 * CP1252 in a fixed-pitch list, with tabs turned into spaces, and its buttons chosen by a
 * ReportListSpec; an optional copy button runs the callback it is given. PairingLoadWindow shows a
 * check box and two one-character codes from a PairingLoadDialogInput. Input() returns them
 * converted back to CP1252 once the caller has seen the dialog accepted.
 */
#include "gui/dialogs/ReportDialogs.h"

#include "gui/draw/QtCanvas.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq::gui {

ReportListWindow::ReportListWindow(const ReportListSpec& spec, const std::vector<std::string>& lines,
                                   std::function<void()> copy, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(FromCp1252(spec.title));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    // A multi-select spec allows extended selection, with Shift and Ctrl ranges; otherwise only
    // one line can be selected.
    list_->setSelectionMode(spec.multiSelect ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setFont(QFont(QStringLiteral("Liberation Mono")));
    for (const std::string& line : lines) {
        // Tab stops of eight columns keep the history's columns aligned.
        QString text = FromCp1252(line);
        QString expanded;
        // The tab is replaced by at least one space, then more until the length reaches a multiple
        // of eight. "AB\tC" becomes "AB" plus six spaces plus "C", and a tab at column 8 adds
        // eight spaces.
        for (QChar c : text) {
            if (c == QLatin1Char('\t')) {
                do expanded += QLatin1Char(' ');
                while (expanded.size() % 8 != 0);
            } else {
                expanded += c;
            }
        }
        list_->addItem(expanded);
    }
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    if (spec.cancelButton) buttons->addButton(QDialogButtonBox::Cancel);
    // The copy button exists only when it has both a caption and a callback; if either is missing,
    // it is left out.
    if (!spec.copyCaption.empty() && copy) {
        QPushButton* b = buttons->addButton(FromCp1252(spec.copyCaption), QDialogButtonBox::ActionRole);
        // The callback is moved into the slot, so it lives as long as the button's connection.
        connect(b, &QPushButton::clicked, this, [copy = std::move(copy)] { copy(); });
    }
    // A Help button is shown only as a greyed-out placeholder, when the spec asks for it.
    if (spec.disabledHelp) buttons->addButton(QDialogButtonBox::Help)->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 420);
}

PairingLoadWindow::PairingLoadWindow(const PairingLoadDialogInput& input, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Load Bornemann Pairings"));
    auto* layout = new QVBoxLayout(this);
    manual_ =
        new QCheckBox(QStringLiteral("Use these Manual Settings instead of previously designated"), this);
    manual_->setChecked(input.manualSettings);
    layout->addWidget(manual_);
    auto* form = new QFormLayout;
    base_ = new QLineEdit(FromCp1252(input.baseCode), this);
    base_->setObjectName(QStringLiteral("BaseCode"));
    // Each code is at most one character long; an empty edit is allowed and comes back as an empty
    // string.
    base_->setMaxLength(1);
    eqp_ = new QLineEdit(FromCp1252(input.eqpCode), this);
    eqp_->setObjectName(QStringLiteral("EqpCode"));
    eqp_->setMaxLength(1);
    form->addRow(QStringLiteral("Base Code"), base_);
    form->addRow(QString(),
                 new QLabel(QStringLiteral("This is the First Letter of the Pairing Number"), this));
    form->addRow(QStringLiteral("Eqp Code"), eqp_);
    form->addRow(QString(), new QLabel(QStringLiteral("Second Digit of Pairings. Leave empty for FA"), this));
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Reads the widgets as they are now. The caller takes the result only after the dialog was
// accepted.
PairingLoadDialogInput PairingLoadWindow::Input() const {
    PairingLoadDialogInput input;
    input.manualSettings = manual_->isChecked();
    input.baseCode = Utf8ToCp1252(base_->text().toUtf8().toStdString());
    input.eqpCode = Utf8ToCp1252(eqp_->text().toUtf8().toStdString());
    return input;
}

} // namespace tq::gui
