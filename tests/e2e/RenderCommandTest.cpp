/*
 * Runs the command-line program's "render grid" command end to end on a small July file in a
 * temporary directory, then loads the PNG it writes and checks its size, its colours and the
 * corner icon. MonthFile builds the schedule through LineBuilder and writes it as a block stream.
 * Render deletes any earlier grid.png, runs the program with a settings file in the same directory
 * plus the extra arguments, and loads the picture only if one was written. Count and Colours scan
 * every pixel, so their cost grows with width times height.
 */
#ifdef TQ_CLI_PAINTS

#include "e2e/CliRunner.h"
#include "files/BlockStream.h"
#include "support/LineBuilder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <set>

namespace tq::test {
namespace {

namespace fs = std::filesystem;

// QImage::pixel returns the alpha byte as well, so these constants keep the opaque top byte for an
// exact match.
constexpr QRgb kDuty = 0xff00ff00;       // the default duty colour of a pairing bar
constexpr QRgb kBackground = 0xffc0c0c0; // the default grid background
constexpr QRgb kIconFrame = 0xff202020;  // the frame of the corner icon

// A captains' July: ANNE holds a pairing on day 4, BERT a simulator code on day 6.
std::string MonthFile(const TempDir& dir) {
    LineBuilder b;
    b.schedule().FileKey = "YYZDH8CAZ";
    b.schedule().MinBlockCredit = 0;
    // AddLine returns the line's index, which HoldDuty and PlaceCode then take to choose the line.
    const int anne = b.AddLine("ANNE", 100);
    const int bert = b.AddLine("BERT", 101);
    b.HoldDuty(anne, 4, 480, 1080);
    b.PlaceCode(bert, 6, {});
    const fs::path file = dir / "Jul.tq2";
    // The whole month is written in one go in the block file format with no extra options, so the
    // program reads it as it would a saved file.
    WriteWholeFile(file, WriteBlockStream(b.schedule(), kBlockFileVariant, {}));
    return file.string();
}

// Counts only exact matches, alpha included, so pixels of a near colour on an edge are not
// counted; this is why the tests ask only for lower bounds such as more than 50.
int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) ++n;
    return n;
}

// The set keeps each pixel value once, so its size is the number of distinct colours; a one-colour
// image gives 1.
std::size_t Colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
    return seen.size();
}

struct Rendered {
    CliResult run;
    QImage image;
};

// The caller's extra arguments are appended after the fixed ones, so a test can add size or view
// options without repeating the rest.
Rendered Render(const TempDir& dir, const std::string& file, std::vector<std::string> extra) {
    const std::string out = (dir / "grid.png").string();
    // Removing the old picture first means a run that writes nothing leaves image null instead of
    // showing an earlier run's grid.
    fs::remove(out);
    std::vector<std::string> args{"--settings", (dir / "tqplan.ini").string(), "render", "grid", file, "-o",
                                  out};
    args.insert(args.end(), extra.begin(), extra.end());
    Rendered r{RunCliProgram(args), {}};
    // When no file exists, image stays a null QImage, which the tests check with isNull.
    if (fs::exists(out)) r.image = QImage(QString::fromStdString(out), "PNG");
    return r;
}

TEST(CliRenderGrid, PaintsTheGridIntoAPngOfTheSizeAsked) {
    TempDir dir;
    const std::string file = MonthFile(dir);
    const Rendered r = Render(dir, file, {"--width", "800", "--height", "300"});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.err;
    EXPECT_EQ(r.run.out, "");
    ASSERT_FALSE(r.image.isNull());
    EXPECT_EQ(r.image.size(), QSize(800, 300));
    EXPECT_GT(Colours(r.image), 8u) << "more than a blank background";
    EXPECT_GT(Count(r.image, kDuty), 50) << "the pairing's duty bar";
    // More than half of the 240000 pixels must be background, that is more than 800 * 300 / 2 =
    // 120000.
    EXPECT_GT(Count(r.image, kBackground), 800 * 300 / 2);
    // Pixel (9, 6) lies 5 across and 2 down from the icon's corner at 4,4, inside its frame.
    EXPECT_EQ(r.image.pixel(4 + 5, 4 + 2), kIconFrame) << "the corner icon at 4,4";
}

TEST(CliRenderGrid, LastMonthShowsThePreviousDaysFirst) {
    TempDir dir;
    const std::string file = MonthFile(dir);
    const Rendered normal = Render(dir, file, {"--width", "800", "--height", "300"});
    // Both renders write the same output path. Render removes the file before each run and loads
    // each QImage before the next run, so the two pictures stay separate.
    const Rendered last = Render(dir, file, {"--width", "800", "--height", "300", "--last-month"});
    ASSERT_EQ(last.run.exitCode, 0) << last.run.err;
    ASSERT_FALSE(last.image.isNull());
    EXPECT_EQ(last.image.size(), QSize(800, 300));
    EXPECT_NE(last.image, normal.image);
    // The 31 previous days come first: the month's pairing moves out of the picture.
    EXPECT_EQ(Count(last.image, kDuty), 0);
    EXPECT_EQ(last.image.pixel(4 + 5, 4 + 2), kIconFrame);
}

TEST(CliRenderGrid, DefaultSizeIsOneFullHdScreen) {
    TempDir dir;
    const Rendered r = Render(dir, MonthFile(dir), {});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.err;
    EXPECT_EQ(r.image.size(), QSize(1920, 1080));
}

TEST(CliRenderGrid, RefusesWithoutOutputOrWithWhatItCannotPaint) {
    TempDir dir;
    const std::string file = MonthFile(dir);
    const std::string out = (dir / "grid.png").string();
    // Each case gives a full argument list without --settings, the exit code expected, and a piece
    // of text the error output must contain. Here that code is 2 for refused arguments and 1 for
    // the missing input file.
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string message; // part of the transcript
    } cases[] = {
        {"no -o", {"render", "grid", file}, 2, "-o is required"},
        {"no view", {"render", file, "-o", out}, 2, "tarvelstrand-cli:"},
        {"pairings window",
         {"render", "grid", file, "-o", out, "--pairings-window"},
         2,
         "--pairings-window: this program has no pairings window yet"},
        {"zero width", {"render", "grid", file, "-o", out, "--width", "0"}, 2, "--width"},
        {"huge height", {"render", "grid", file, "-o", out, "--height", "99999"}, 2, "--height"},
        {"no such file", {"render", "grid", (dir / "none.tq2").string(), "-o", out}, 1, ""},
    };
    // out is never removed between cases, so the check after each case also shows that no earlier
    // case left a picture behind.
    for (const Case& c : cases) {
        const CliResult r = RunCliProgram(c.args);
        // The case name and the error output go with each failure, so a failing case identifies
        // itself.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
}

} // namespace
} // namespace tq::test

#endif
