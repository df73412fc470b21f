#pragma once
#include "imports/PairingLoadDialog.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace tq::gui {

// A list of report lines under a title with its buttons: OK, optionally Cancel, and optionally a
// copy button whose action is the core's clipboard copy. Tab characters separate columns.
struct ReportListSpec {
    std::string title;
    std::string copyCaption; // empty: no copy button
    bool cancelButton = false;
    bool multiSelect = false;
    bool disabledHelp = false;
};

class ReportListWindow : public QDialog {
    Q_OBJECT
public:
    ReportListWindow(const ReportListSpec& spec, const std::vector<std::string>& lines,
                     std::function<void()> copy, QWidget* parent);
    QListWidget* List() const { return list_; }

private:
    QListWidget* list_ = nullptr;
};

// "Load Bornemann Pairings": the check box and the two one-letter codes; OK hands the input to
// the core, which may refuse it (the dialog stays open then).
class PairingLoadWindow : public QDialog {
    Q_OBJECT
public:
    PairingLoadWindow(const PairingLoadDialogInput& input, QWidget* parent);
    PairingLoadDialogInput Input() const;

private:
    QCheckBox* manual_ = nullptr;
    QLineEdit* base_ = nullptr;
    QLineEdit* eqp_ = nullptr;
};

} // namespace tq::gui
