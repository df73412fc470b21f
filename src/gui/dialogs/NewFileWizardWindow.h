#pragma once
#include "imports/NewFileWizard.h"

#include <QDialog>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tq::gui {

// "Create a New File Wizard": the choices, the alternate key, the step text and the status lines
// over the core wizard, which runs every step.
class NewFileWizardWindow : public QDialog {
    Q_OBJECT
public:
    NewFileWizardWindow(NewFileWizard& wizard, QWidget* parent);
    QPushButton* NextButton() const { return next_; }
    QPushButton* FinishedButton() const { return finished_; }
    QRadioButton* EquipmentButton(int i) const { return equipment_[static_cast<std::size_t>(i)]; }
    QRadioButton* StatusButton(int i) const { return status_[static_cast<std::size_t>(i)]; }

private:
    void TakeChoices();
    void Refresh();

    NewFileWizard& wizard_;
    std::vector<QRadioButton*> bases_, equipment_, status_;
    QCheckBox* alternate_ = nullptr;
    QLineEdit *altBase_ = nullptr, *altEqp_ = nullptr, *altStatus_ = nullptr, *altLetter_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    std::array<QLabel*, 4> statusTexts_{};
    QPushButton *back_ = nullptr, *next_ = nullptr, *finished_ = nullptr;
};

} // namespace tq::gui
