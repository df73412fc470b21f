#pragma once
#include "shell/Workspace.h"
#include "support/RecordingPlatform.h"

namespace tq::test {

// A workspace over the recording fakes: the core's whole world for one test.
// The event log is open, so tests can assert the log lines.
struct TestWorkspace {
    RecordingPlatform fakes;
    RecordingViews views;
    RecordingEventLog log;
    Workspace ws{fakes.platform, views, log};

    RecordingUi& ui() { return fakes.ui; }
    Schedule& schedule() { return ws.schedule; }
};

// A small July: one line (SMITH A, 100) under the file key YYZDH8CAZ.
inline void FillSmallMonth(Schedule& s) {
    s.SetMonthDates(Date::FromDmy(1, 7, 2026), Date::FromDmy(31, 7, 2026));
    s.FileKey = "YYZDH8CAZ";
    s.EmployeeCount = 1;
    s.Employees[0].Name = "SMITH A";
    s.Employees[0].EmployeeNumber = 100;
}

} // namespace tq::test
