#pragma once
#include "model/AssignmentDetails.h"
#include "views/GridGestures.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tq::gui {

// "%s Assignment Details": what a code on a line's day holds. Only "Exlcude Credit from Block" can
// be changed, and only on a month day; the times and the other boxes are shown for reading.
class AssignmentDetailsWindow : public QDialog {
    Q_OBJECT
public:
    AssignmentDetailsWindow(const AssignmentDetails& details, QWidget* parent);
    // The details as the controls hold them. A time edit left as it was gives back the text it was
    // given, also one its "##:##" mask could not show.
    AssignmentDetails Details() const;

    QLabel* DateText() const { return date_; }
    QLabel* CodeText() const { return code_; }
    QLabel* TrackingCodeText() const { return tracking_; }
    QLineEdit* StartEdit() const { return start_; }
    QLineEdit* LengthEdit() const { return length_; }
    QLineEdit* CreditEdit() const { return credit_; }
    QLineEdit* HardTimeEdit() const { return hard_; }
    QCheckBox* ReserveBox() const { return reserve_; }
    QCheckBox* ContainsDutyBox() const { return duty_; }
    QCheckBox* CarsDutyBox() const { return cars_; }
    QCheckBox* ExcludeCreditBox() const { return exclude_; }
    QCheckBox* DayOffBox() const { return dayOff_; }

private:
    AssignmentDetails shown_;
    QLabel* date_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* tracking_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLineEdit* credit_ = nullptr;
    QLineEdit* hard_ = nullptr;
    QCheckBox* reserve_ = nullptr;
    QCheckBox* duty_ = nullptr;
    QCheckBox* cars_ = nullptr;
    QCheckBox* exclude_ = nullptr;
    QCheckBox* dayOff_ = nullptr;
};

// The quick employee dialog of an empty day: the line's name as its caption and its two boxes.
class QuickEmployeeWindow : public QDialog {
    Q_OBJECT
public:
    QuickEmployeeWindow(const QuickEmployeeEntry& entry, QWidget* parent);
    QuickEmployeeEntry Entry() const;

    QCheckBox* BidReserveBox() const { return bidReserve_; }
    QCheckBox* BlockCompleteBox() const { return complete_; }

private:
    QuickEmployeeEntry entry_;
    QCheckBox* bidReserve_ = nullptr;
    QCheckBox* complete_ = nullptr;
};

} // namespace tq::gui
