#pragma once
#include "files/Copies.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace tq {
class Workspace;
}

namespace tq::gui {

// "Backup File": the location, the dated-name box and "Select another Location"; OK goes to the
// core, which keeps the dialog open for a location it refuses.
class BackupWindow : public QDialog {
    Q_OBJECT
public:
    BackupWindow(Workspace& ws, const BackupChoice& choice, QWidget* parent);
    void accept() override;
    BackupChoice Choice() const { return choice_; }

private:
    Workspace& ws_;
    BackupChoice choice_;
    QLabel* location_ = nullptr;
    QCheckBox* dated_ = nullptr;
};

// "Tarvelstrand - Export for  TQ Viewer": which viewer file to save.
class ViewerKindWindow : public QDialog {
    Q_OBJECT
public:
    explicit ViewerKindWindow(QWidget* parent);
    int Variant() const;

private:
    QRadioButton* kinds_[3] = {};
};

} // namespace tq::gui
