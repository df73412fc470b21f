#pragma once
#include "files/PreferencesDialog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace tq {
class Workspace;
}

namespace tq::gui {

// "Tarvelstrand Preferences": the check boxes, the two whitespace edits, Font... and Colors...;
// OK hands the form to the core, which writes and applies it.
class PreferencesWindow : public QDialog {
    Q_OBJECT
public:
    PreferencesWindow(Workspace& ws, QWidget* parent);
    void accept() override;
    QCheckBox* Box(const char* name) const;
    QLineEdit* XPadding() const { return xPadding_; }

private:
    void ChooseFont();
    Workspace& ws_;
    PreferencesForm form_;
    QLineEdit* xPadding_ = nullptr;
    QLineEdit* yPadding_ = nullptr;
};

// "Tarvelstrand Colors": the thirteen items with their colours over the core dialog.
class ColoursWindow : public QDialog {
    Q_OBJECT
public:
    ColoursWindow(Workspace& ws, QWidget* parent);
    void accept() override;
    ColoursDialog& Dialog() { return dialog_; }

private:
    void Refresh();
    ColoursDialog dialog_;
    QListWidget* list_ = nullptr;
};

} // namespace tq::gui
