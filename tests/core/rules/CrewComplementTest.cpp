/*
 * Exercises the crew-complement rules for captains, first officers and cabin crew.
 * OpenCrewComplement builds the selectable list and takes the current marks off the schedule;
 * ApplyCrewComplement, or ChangeCrewComplement, which wraps both around an editing callback, puts
 * the selected marks back. A mark is a negative OperatesOn status on the day and a remark in the
 * pairing text naming the one-based day. Captains and cabin crew also get an extra copy of the
 * pairing, while first officers get a parked "CAPT PAIRINGS" line. Most tests compare a text
 * snapshot before and after a round trip, so an unchanged selection must restore it exactly and
 * leave Modified, History and the log alone. The FlagTwoCaptPairs tests cover putting the negative
 * statuses back after a block file, which stores them positive, is read.
 */
#include "rules/CrewComplement.h"

#include "files/BlockFile.h"
#include "shell/FileCommands.h"
#include "support/LineBuilder.h"
#include "support/TestFiles.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace tq {
namespace {

using test::LineBuilder;
using test::PairingSpec;
using test::TestWorkspace;

// Test fixture that joins a workspace to a LineBuilder writing into that workspace's own schedule,
// so rules called through tw.ws see everything the builder set up.
struct Month {
    explicit Month(std::uint8_t crew) : b(tw.schedule(), crew) {}
    // Must stay declared before b: members are built in declaration order, and b's constructor
    // takes tw.schedule(), which has to exist already.
    TestWorkspace tw;
    LineBuilder b;
    Schedule& s() { return tw.schedule(); }
    // Adds a pairing that operates on the given zero-based days, with the given report minute,
    // remark text and crew position, and returns its pairing index.
    int Pairing(int number, std::vector<int> operates, std::string text = "", int report = 480,
                std::string position = "CA") {
        PairingSpec p;
        p.number = number;
        p.report = report;
        p.operates = std::move(operates);
        p.text = std::move(text);
        p.crewPosition = std::move(position);
        return b.AddPairing(p);
    }
    std::vector<std::string> Texts(const CrewComplementList& list) {
        std::vector<std::string> texts;
        // The " *" suffix lets a single expectation check both the row text and whether the row is
        // selected.
        for (const auto& line : list.lines) texts.push_back(line.text + (line.selected ? " *" : ""));
        return texts;
    }
    // Everything the round trip must keep.
    std::string State() {
        // Lists each pairing's number, position, text and every nonzero day status, then each
        // line's name, employee number and held pairing per day. Signs are kept, so a lost or
        // extra mark changes the string.
        std::string state;
        for (int p = 0; p <= s().LastPairingIndex; ++p) {
            const TPair& pairing = b.pairing(p);
            state += std::to_string(pairing.PairingNumber) + " " + pairing.CrewPosition + " [" +
                     pairing.PairingText + "]";
            for (int d = 0; d < s().DaysInMonth; ++d)
                if (pairing.OperatesOn[d])
                    state += " " + std::to_string(d) + ":" + std::to_string(pairing.OperatesOn[d]);
            state += "\n";
        }
        for (int e = 0; e < s().EmployeeCount; ++e) {
            const TPilot& line = b.line(e);
            state += line.Name + " " + std::to_string(line.EmployeeNumber);
            for (int d = 0; d < s().DaysInMonth; ++d)
                if (line.DayPairing[d] != kNoPairing)
                    state += " " + std::to_string(d) + ":" + std::to_string(line.DayPairing[d]);
            state += "\n";
        }
        return state;
    }
};

TEST(CrewComplement, CaptainsCopiesWithTheirHoldersRoundTrip) {
    Month m(kCaptains);
    // Day indexes are zero-based, so days 3 and 5 are July 4 and 6, and the text already carries
    // the remark for day index 3.
    const int p = m.Pairing(1234, {3, 5}, "NOTES TWO CAPTS ON 4");
    const int other = m.Pairing(1500, {3});
    const int anne = m.b.AddLine("ANNE");
    const int bert = m.b.AddLine("BERT");
    m.b.Hold(anne, p, 3);
    const int copy = m.b.AddCopy(p, 3);
    m.b.Hold(bert, copy, 3);
    // The negative status, together with BERT's held copy, is the marked state that opening the
    // dialog must take apart.
    m.b.pairing(p).OperatesOn[3] = -kHeld;
    const std::string before = m.State();

    // Opening removes the mark: the copy goes, so LastPairingIndex drops back to other. The remark
    // also leaves the text, the status turns positive and BERT's day empties, while ANNE keeps the
    // loaded pairing.
    CrewComplementList list = OpenCrewComplement(m.s());
    EXPECT_EQ(list.title, "Change Crew Required for Pairings");
    EXPECT_EQ(list.note, "Select All Pairings that have 2 Captains");
    EXPECT_EQ(m.Texts(list), (std::vector<std::string>{" Z1234   July 04 2026                  00003001 *",
                                                       " Z1234   July 06 2026                  00005",
                                                       " Z1500   July 04 2026                  00103"}));
    EXPECT_EQ(m.s().LastPairingIndex, other);
    EXPECT_EQ(m.b.pairing(p).PairingText, "NOTES");
    EXPECT_EQ(m.b.pairing(p).OperatesOn[3], kHeld);
    EXPECT_EQ(m.b.line(bert).DayPairing[3], kNoPairing);
    EXPECT_EQ(m.b.line(anne).DayPairing[3], p);

    // Applying the unchanged selection rebuilds the copy, the remark and the holder, so the
    // snapshot matches and nothing counts as modified.
    ApplyCrewComplement(m.tw.ws, list);
    EXPECT_EQ(m.State(), before);
    EXPECT_FALSE(m.s().Modified) << "nothing changed";

    // A new mark: a copy open on that day, the loaded pairing marked, the remark on both.
    list = OpenCrewComplement(m.s());
    // Row 2 is 1500 on July 4. With no holder given, its new copy at index 3 and the loaded
    // pairing both end as -kOpen, and both get the remark.
    list.lines[2].selected = true;
    ApplyCrewComplement(m.tw.ws, list);
    EXPECT_EQ(m.s().LastPairingIndex, 3);
    EXPECT_EQ(m.b.pairing(3).PairingNumber, 1500);
    EXPECT_EQ(m.b.pairing(3).OperatesOn[3], -kOpen);
    EXPECT_EQ(m.b.pairing(other).OperatesOn[3], -kOpen);
    EXPECT_EQ(m.b.pairing(other).PairingText, " TWO CAPTS ON 4");
    EXPECT_EQ(m.b.pairing(3).PairingText, " TWO CAPTS ON 4");
}

TEST(CrewComplement, FirstOfficersParkThePairingsOnCaptainPairingsLines) {
    Month m(kFirstOfficers);
    const int early = m.Pairing(1100, {6}, "", 480);
    const int late = m.Pairing(1200, {6}, "", 600); // overlaps the first
    const int fred = m.b.AddLine("FRED");
    m.b.Hold(fred, early, 6);
    // A locked day on FRED: marking still takes the pairing off him and clears the lock.
    m.b.line(fred).DayLocked[6] = 1;

    CrewComplementList list = OpenCrewComplement(m.s());
    ASSERT_EQ(list.lines.size(), 2u);
    for (auto& line : list.lines) line.selected = true;
    // First officers get no copy. Each marked pairing goes to a new line named CAPT PAIRINGS with
    // employee number -1, and the two overlapping pairings need one line each, hence three lines.
    ApplyCrewComplement(m.tw.ws, list);
    ASSERT_EQ(m.s().EmployeeCount, 3);
    EXPECT_EQ(m.b.line(fred).DayPairing[6], kNoPairing);
    EXPECT_EQ(m.b.line(fred).DayLocked[6], 0);
    for (int e : {1, 2}) {
        EXPECT_EQ(m.b.line(e).Name, "CAPT PAIRINGS");
        EXPECT_EQ(m.b.line(e).EmployeeNumber, -1);
    }
    EXPECT_EQ(m.b.line(1).DayPairing[6], early);
    EXPECT_EQ(m.b.line(2).DayPairing[6], late);
    EXPECT_EQ(m.b.pairing(early).OperatesOn[6], -kHeld);
    EXPECT_EQ(m.b.pairing(early).PairingText, " TWO CAPTS ON 7");
    const std::string marked = m.State();

    // Opening shows them selected and takes them off; Done puts them back.
    list = OpenCrewComplement(m.s());
    // Opening deletes the parked lines and returns the pairings to kOpen with no remark, yet keeps
    // their rows selected.
    EXPECT_EQ(m.s().EmployeeCount, 1);
    EXPECT_EQ(m.b.pairing(early).OperatesOn[6], kOpen);
    EXPECT_EQ(m.b.pairing(early).PairingText, "");
    EXPECT_TRUE(list.lines[0].selected && list.lines[1].selected);
    ApplyCrewComplement(m.tw.ws, list);
    EXPECT_EQ(m.State(), marked);
}

TEST(CrewComplement, FlightAttendantsMarkOnlyPurserPairings) {
    Month m(kCabinCrew);
    // Only this PU pairing is listed; the FA pairing 3400 gets no row.
    const int pu = m.Pairing(3300, {2}, "", 480, "PU");
    m.Pairing(3400, {2}, "", 480, "FA");
    const int gail = m.b.AddLine("GAIL");

    CrewComplementList list = OpenCrewComplement(m.s());
    EXPECT_EQ(list.title, "Change FA Crew Required for Pairings");
    EXPECT_EQ(list.note, "Select All PU Pairings that have an additional Flight Attendant");
    ASSERT_EQ(list.lines.size(), 1u);
    list.lines[0].selected = true;
    list.lines[0].holder = gail; // as the list shows a held copy
    ApplyCrewComplement(m.tw.ws, list);
    // The FA copy is the last pairing added. The PU pairing keeps the mark as -kOpen with " EXTRA
    // FA ON 3".
    const int copy = m.s().LastPairingIndex;
    EXPECT_EQ(m.b.pairing(copy).CrewPosition, "FA");
    EXPECT_EQ(m.b.pairing(copy).OperatesOn[2], -kHeld);
    EXPECT_EQ(m.b.line(gail).DayPairing[2], copy);
    EXPECT_EQ(m.b.pairing(pu).OperatesOn[2], -kOpen);
    EXPECT_EQ(m.b.pairing(pu).PairingText, " EXTRA FA ON 3");
}

TEST(CrewComplement, DoneWithoutChangeLeavesEverythingAsItWas) {
    // Each crew type with two marked days of two pairings on 4 July (they overlap, so a first
    // officers' file needs two captain-pairings lines), the first copy held by BERT.
    for (const std::uint8_t crew : {kCaptains, kFirstOfficers, kCabinCrew}) {
        Month m(crew);
        const std::string position = crew == kCabinCrew ? "PU" : "CA";
        const int p = m.Pairing(1234, {3, 5}, "NOTES", 480, position);
        const int q = m.Pairing(1500, {3}, "", 600, position);
        m.b.AddLine("ANNE");
        const int bert = m.b.AddLine("BERT");
        // Marks day index 3 of both pairings. First officers get no holder because their pairings
        // go to parked lines.
        ChangeCrewComplement(m.tw.ws, [&](CrewComplementList& list) {
            for (auto& line : list.lines) {
                line.selected = line.day == 3;
                if (line.pairing == p && crew != kFirstOfficers) line.holder = bert;
            }
        });
        // First officers gain two parked lines for the overlap; the other crews gain one copy per
        // pairing, so the pairing index grows by two.
        ASSERT_EQ(m.s().EmployeeCount, crew == kFirstOfficers ? 4 : 2) << int(crew);
        ASSERT_EQ(m.s().LastPairingIndex, crew == kFirstOfficers ? q : q + 2) << int(crew);
        // Cleared so that the checks below see only what the second pass does.
        m.s().Modified = false;
        m.tw.log.text.clear();
        const std::string marked = m.State();
        const std::string history = m.s().History.ToText();

        // The dialog opened and closed again, then the whole command.
        ApplyCrewComplement(m.tw.ws, OpenCrewComplement(m.s()));
        EXPECT_EQ(m.State(), marked) << int(crew);
        EXPECT_EQ(m.tw.log.text, "") << int(crew);
        ChangeCrewComplement(m.tw.ws, [](CrewComplementList&) {});
        EXPECT_EQ(m.State(), marked) << int(crew);
        EXPECT_FALSE(m.s().Modified) << int(crew);
        EXPECT_EQ(m.s().History.ToText(), history) << int(crew);
        EXPECT_EQ(m.tw.log.text.find("AssignPair"), std::string::npos) << int(crew);
    }
}

TEST(CrewComplement, FirstOfficersChangeOnlyTheLinesWhoseSelectionChanged) {
    Month m(kFirstOfficers);
    const int early = m.Pairing(1100, {6}, "", 480);
    const int late = m.Pairing(1200, {6}, "", 600); // overlaps the first
    const int third = m.Pairing(1300, {8}, "", 480);
    m.b.AddLine("FRED");
    CrewComplementList list = OpenCrewComplement(m.s());
    ASSERT_EQ(list.lines.size(), 3u);
    list.lines[0].selected = list.lines[1].selected = true;
    // Two overlapping marks give two parked lines and two history entries.
    ApplyCrewComplement(m.tw.ws, list);
    ASSERT_EQ(m.s().EmployeeCount, 3);
    ASSERT_EQ(m.s().History.Size(), 2u);
    m.tw.log.text.clear();

    // 1200 is no longer marked, 1300 is: 1100 stays where it is, 1300 joins it on the first
    // captain-pairings line, and the second one, left empty, goes.
    list = OpenCrewComplement(m.s());
    list.lines[1].selected = false;
    list.lines[2].selected = true;
    // Only rows whose selection changed are acted on. 1100 is not reassigned, so history and log
    // gain just 1300's assignment, logged with its one-based day 9.
    ApplyCrewComplement(m.tw.ws, list);
    EXPECT_EQ(m.s().EmployeeCount, 2);
    EXPECT_EQ(m.b.line(1).DayPairing[6], early);
    EXPECT_EQ(m.b.line(1).DayPairing[8], third);
    EXPECT_EQ(m.b.pairing(early).OperatesOn[6], -kHeld);
    EXPECT_EQ(m.b.pairing(late).OperatesOn[6], kOpen);
    EXPECT_EQ(m.b.pairing(third).OperatesOn[8], -kHeld);
    EXPECT_EQ(m.b.pairing(early).PairingText, " TWO CAPTS ON 7");
    EXPECT_EQ(m.b.pairing(late).PairingText, "");
    EXPECT_EQ(m.b.pairing(third).PairingText, " TWO CAPTS ON 9");
    EXPECT_EQ(m.s().History.Size(), 3u) << "one assignment: 1300's";
    EXPECT_EQ(m.tw.log.text, "AssignPair 1300 to CAPT PAIRINGS on 9\n");
    EXPECT_TRUE(m.s().Modified);
}

TEST(FlagTwoCaptPairs, NegativeStatusesAfterTheFileIsRead) {
    struct Case {
        std::uint8_t crew;
        int loaded, copy; // statuses on day 4 after the flags
    } cases[] = {{kCaptains, -kHeld, -kOpen}, {kFirstOfficers, -kHeld, kOpen}, {kCabinCrew, kHeld, kOpen}};
    for (const auto& c : cases) {
        Month m(c.crew);
        const int p = m.Pairing(1234, {4});
        const int line = m.b.AddLine(c.crew == kFirstOfficers ? "CAPT PAIRINGS" : "ANNE");
        if (c.crew == kFirstOfficers) m.b.line(line).EmployeeNumber = -1;
        m.b.Hold(line, p, 4);
        const int copy = m.b.AddCopy(p, 4);
        // The block file keeps every status positive.
        for (int q : {p, copy}) m.b.pairing(q).OperatesOn[4] = std::abs(m.b.pairing(q).OperatesOn[4]);
        // Captains: the held loaded pairing and the unheld copy both turn negative. First
        // officers: only the loaded pairing on the CAPT PAIRINGS line does. Cabin crew: neither
        // changes.
        FlagTwoCaptPairs(m.s());
        EXPECT_EQ(m.b.pairing(p).OperatesOn[4], c.loaded) << int(c.crew);
        EXPECT_EQ(m.b.pairing(copy).OperatesOn[4], c.copy) << int(c.crew);
        EXPECT_EQ(m.tw.log.text, "FlagTwoCaptPairsBegin\nFlagTwoCaptPairsEnd\n");
    }
}

TEST(FlagTwoCaptPairs, ALastLoadedIndexBeforeTheFirstPairingMeansNoneIsLoaded) {
    // As a damaged file may hold it: every pairing is then taken for a copy, and nothing before
    // the first pairing is read.
    for (const int lastLoaded : {-2, -100000, INT_MIN}) {
        Month m(kCaptains);
        const int p = m.Pairing(1234, {4});
        m.b.AddLine("ANNE");
        m.s().LastLoadedPairingIndex = lastLoaded;
        FlagTwoCaptPairs(m.s());
        // With no loaded pairing, the lone pairing counts as an unheld copy and is marked -kOpen,
        // and the list comes out empty.
        EXPECT_EQ(m.b.pairing(p).OperatesOn[4], -kOpen) << lastLoaded;
        const std::string before = m.State();
        const CrewComplementList list = OpenCrewComplement(m.s());
        EXPECT_TRUE(list.lines.empty()) << lastLoaded;
        // Applying the empty list must leave the flagged copy as it is.
        ApplyCrewComplement(m.tw.ws, list);
        EXPECT_EQ(m.State(), before) << lastLoaded;
    }
}

TEST(FlagTwoCaptPairs, MarksComeBackAfterSaveAndOpen) {
    struct Case {
        std::uint8_t crew;
        int loaded, copy; // statuses on day 4 after the file is opened again
    } cases[] = {{kCaptains, -kHeld, -kHeld}, {kFirstOfficers, -kHeld, 0}, {kCabinCrew, kHeld, kHeld}};
    for (const auto& c : cases) {
        test::TempDir dir;
        const std::string path = (dir / "month.tq2").string();
        {
            Month m(c.crew);
            m.s().FileKey = "YYZDH8CAZ";
            const int p = m.Pairing(1234, {4}, "", 480, c.crew == kCabinCrew ? "PU" : "CA");
            const int anne = m.b.AddLine("ANNE");
            CrewComplementList list = OpenCrewComplement(m.s());
            list.lines[0].selected = true;
            if (c.crew != kFirstOfficers) {
                m.b.Hold(anne, p, 4);
                // BERT is added just below, so anne + 1 is his index by the time the list is
                // applied.
                list.lines[0].holder = anne + 1; // a second line takes the copy
                m.b.AddLine("BERT");
            }
            ApplyCrewComplement(m.tw.ws, list);
            ASSERT_TRUE(SaveBlockFile(m.tw.ws, path, 0));
        }
        Month o(c.crew);
        // A fresh workspace reads the file back. For captains the copy, held by BERT, returns as
        // -kHeld, while cabin-crew statuses stay positive.
        ASSERT_TRUE(OpenFileByName(o.tw.ws, path));
        EXPECT_EQ(o.b.pairing(0).OperatesOn[4], c.loaded) << int(c.crew);
        // First officers have no copy pairing, only the parked line, so the copy check is skipped
        // for them.
        if (c.crew != kFirstOfficers) {
            EXPECT_EQ(o.b.pairing(1).OperatesOn[4], c.copy) << int(c.crew);
        }
    }
}

} // namespace
} // namespace tq
