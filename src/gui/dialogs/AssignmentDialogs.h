#pragma once
#include "rules/CrewComplement.h"
#include "rules/WhoIsLegal.h"

#include <QDialog>

class QListWidget;

namespace tq {
class Workspace;
}

namespace tq::gui {

// The who-is-legal dialog: the legal list (sorted) over the bid list (no selection); "Assign..."
// hands the selected legal line to the core, which closes the dialog or keeps it open.
class WhoIsLegalWindow : public QDialog {
    Q_OBJECT
public:
    WhoIsLegalWindow(Workspace& ws, int pairing, int day, const WhoIsLegalLists& lists, QWidget* parent);
    QListWidget* LegalList() const { return legal_; }
    QListWidget* BidList() const { return bids_; }
    void Assign();

private:
    Workspace& ws_;
    int pairing_;
    int day_;
    QListWidget* legal_ = nullptr;
    QListWidget* bids_ = nullptr;
};

// The crew complement dialog: a multiple-selection list and "Done", which writes the selection
// back into the list (closing the window is Done as well: the marks were taken off on opening).
class CrewComplementWindow : public QDialog {
    Q_OBJECT
public:
    CrewComplementWindow(CrewComplementList& list, QWidget* parent);
    QListWidget* List() const { return list_; }
    void done(int result) override;

private:
    CrewComplementList& lines_;
    QListWidget* list_ = nullptr;
};

} // namespace tq::gui
