#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace tq {

class Workspace;

// "Create a New File Wizard": one guided pass from the new month's dates to a saved file. Each
// ">> Next >>" runs one step's import; the wizard only orders them, tells the scheduler what comes
// next and shows which imports succeeded.
class NewFileWizard {
public:
    static constexpr const char* kTitle = "Create a New File Wizard";
    enum StatusLine { kRoster, kAbsences, kOverlapInfo, kCurrentPairings };
    static constexpr std::array<std::string_view, 4> kStatusCaptions = {"Roster", "Absences", "Overlap Info",
                                                                        "Current Pairings"};
    struct Choice {
        std::string_view caption;
        std::string_view text; // base code, equipment or status of the file key
        char letter;           // bases: first letter of the pairing numbers
        int setting;           // the value kept under BuildingBase, BuildingEqp or BuildingStatus
    };
    static constexpr std::array<Choice, 5> kBases = {{{"YVR", "YVR", 'V', 1},
                                                      {"YYC", "YYC", 'C', 2},
                                                      {"YYZ", "YYZ", 'Z', 4},
                                                      {"YUL", "YUL", 'M', 6},
                                                      {"YHZ", "YHZ", 'H', 8}}};
    static constexpr std::array<Choice, 4> kEquipment = {
        {{"DH8", "DH8", 0, 1}, {"E75", "E75", 0, 2}, {"DH4", "DH4", 0, 3}, {"CRJ", "CRJ", 0, 4}}};
    static constexpr std::array<Choice, 3> kStatuses = {
        {{"Capt", "CA", 0, 0}, {"F/O", "FO", 0, 1}, {"FA / PU", "FA", 0, 2}}};

    // The imports of the crew-system extracts, one per step; each returns true when it loaded.
    // A step whose import this program does not read yet is skipped as a cancelled load would
    // be: the step advances and its status line keeps "Not Loaded".
    struct Loads {
        std::function<bool(Workspace&)> roster;
        std::function<bool(Workspace&, bool nextMonth)> absences;
        std::function<bool(Workspace&)> lastMonth;
        std::function<void(Workspace&)> lisScan;
    };

    // Setting up: the choices last made (BuildingBase, BuildingEqp, BuildingStatus), step 0.
    NewFileWizard(Workspace& ws, Loads loads = {});

    int base = 2, equipment = 0, status = 0; // indexes into the choice tables
    bool alternate = false;                  // "Ignore Info above. Use This..."
    std::string altBase, altEqp, altStatus, altLetter;

    // With FA / PU checked the equipment buttons are disabled.
    bool EquipmentEnabled() const { return status != 2; }

    int Step() const { return step_; }
    // The instructions shown for the current step.
    std::string_view Instructions() const;
    std::string_view StatusText(StatusLine line) const { return done_[line] ? "Done" : "Not Loaded"; }
    bool BackEnabled() const { return backEnabled_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool FinishedEnabled() const { return finishedEnabled_; }

    // ">> Next >>": runs the current step.
    void Next();
    // "<< Back <<": the step before, to run it again; nothing loaded is undone.
    void Back();
    // "Finished": the file is open from now on and, after the last step, the blocks are built.
    void Finish();

    // The instruction texts by their table entry.
    static std::string_view Entry(int entry);

private:
    bool ChooseFile();
    void Advance(int entry);

    Workspace& ws_;
    Loads loads_;
    int step_ = 0;
    int entry_ = 1;
    bool buildFlag_ = false;
    bool backEnabled_ = false, nextEnabled_ = true, finishedEnabled_ = false;
    std::array<bool, 4> done_{};
};

} // namespace tq
