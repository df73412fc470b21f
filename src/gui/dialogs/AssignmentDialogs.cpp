/*
 * Builds two list dialogs over core data. The who-is-legal window shows the legal lines, sorted,
 * above the lines that bid the pairing. Assign reads the selected legal line, turns it back into
 * CP-1252 and passes it with the pairing and day to AssignFromWhoIsLegal, closing only when that
 * returns true. The crew complement window shows each line with its stored selection, and in done
 * it copies each row's selection back into the list it holds by reference.
 */
#include "gui/dialogs/AssignmentDialogs.h"

#include "gui/draw/QtCanvas.h"
#include "platform/Cp1252.h"
#include "shell/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq::gui {

namespace {
// Fills a new list with the lines converted from CP-1252, in their given order, in a fixed-width
// font.
QListWidget* LinesList(const std::vector<std::string>& lines, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setFont(QFont(QStringLiteral("Liberation Mono")));
    for (const std::string& line : lines) list->addItem(FromCp1252(line));
    return list;
}
} // namespace

WhoIsLegalWindow::WhoIsLegalWindow(Workspace& ws, int pairing, int day, const WhoIsLegalLists& lists,
                                   QWidget* parent)
    : QDialog(parent), ws_(ws), pairing_(pairing), day_(day) {
    setWindowTitle(FromCp1252(lists.caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Who Is Legal"), this));
    legal_ = LinesList(lists.legal, this);
    legal_->setObjectName(QStringLiteral("WhoIsLegal"));
    legal_->setSortingEnabled(true);
    // sortItems orders the items LinesList already added, and the enabled sorting keeps that
    // order.
    legal_->sortItems();
    layout->addWidget(legal_);
    layout->addWidget(new QLabel(QStringLiteral("Who Bid this Pairing Number"), this));
    bids_ = LinesList(lists.bids, this);
    bids_->setObjectName(QStringLiteral("WhoBid"));
    bids_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(bids_);
    auto* buttons = new QHBoxLayout;
    auto* assign = new QPushButton(QStringLiteral("Assign..."), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(assign);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(assign, &QPushButton::clicked, this, &WhoIsLegalWindow::Assign);
    // A double-click on a legal line runs the same Assign as the button.
    connect(legal_, &QListWidget::itemDoubleClicked, this, &WhoIsLegalWindow::Assign);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 480);
}

void WhoIsLegalWindow::Assign() {
    const QListWidgetItem* item = legal_->currentItem();
    // No current item, or a current item that is not selected, gives an empty name, which still
    // goes to the core. The shown text comes back as UTF-8 from toStdString and is converted to
    // CP-1252 to match the core's strings.
    const std::string selected = item && item->isSelected() ? Utf8ToCp1252(item->text().toStdString()) : "";
    // Only a true result closes the dialog; on false it stays open for another choice.
    if (AssignFromWhoIsLegal(ws_, selected, pairing_, day_)) accept();
}

CrewComplementWindow::CrewComplementWindow(CrewComplementList& list, QWidget* parent)
    : QDialog(parent), lines_(list) {
    setWindowTitle(FromCp1252(list.title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(FromCp1252(list.note), this));
    list_ = new QListWidget(this);
    list_->setFont(QFont(QStringLiteral("Liberation Mono")));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const CrewComplementLine& line : list.lines) {
        auto* item = new QListWidgetItem(FromCp1252(line.text), list_);
        // Rows keep the core list's order, so row i matches lines[i] when done copies the marks
        // back.
        item->setSelected(line.selected);
    }
    layout->addWidget(list_);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    layout->addLayout(buttons);
    resize(520, 520);
}

void CrewComplementWindow::done(int result) {
    // Copies by position and stops at the shorter of the two lengths. accept and reject both end
    // in done, so every way of closing writes the marks.
    for (int i = 0; i < list_->count() && i < static_cast<int>(lines_.lines.size()); ++i)
        lines_.lines[static_cast<std::size_t>(i)].selected = list_->item(i)->isSelected();
    QDialog::done(result);
}

} // namespace tq::gui
