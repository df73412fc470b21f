/*
 * Tests the preferences dialog layer. ReadPreferencesForm fills the form from settings using the
 * dialog's own defaults. AcceptPreferences writes the form to the TQ section, applies it to the
 * workspace preferences and says when the event-log switch takes effect. StoreGridFont and
 * ParseFontSetting keep the grid font as text, and ColoursDialog holds colour changes until Apply
 * or Ok. TestWorkspace supplies fake settings and a recording UI, so each test checks stored text,
 * live preferences and messages.
 */
#include "files/PreferencesDialog.h"
#include "support/TestWorkspace.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// Without stored whitespace the grid uses 9 and 5 while the dialog proposes 10 and 07.
TEST(PreferencesDialog, ProposesItsOwnWhitespaceDefaults) {
    // An empty store, so every value comes from a reader's default.
    test::MemorySettings settings;
    const Preferences start = ReadStartupPreferences(settings);
    EXPECT_EQ(start.xPadding, 9);
    EXPECT_EQ(start.yPadding, 5);
    const PreferencesForm form = ReadPreferencesForm(settings);
    // The form keeps paddings as text, with the default's leading zero.
    EXPECT_EQ(form.xPadding, "10");
    EXPECT_EQ(form.yPadding, "07");
    EXPECT_TRUE(form.printXes);
    EXPECT_TRUE(form.remindBackup);
}

TEST(PreferencesDialog, OkWritesAppliesAndRelaysTheGrid) {
    test::TestWorkspace t;
    PreferencesForm form = ReadPreferencesForm(t.fakes.settings);
    form.grid = true;
    form.holdCtrlKey = false;
    form.disableFtp = true;
    form.xPadding = "12";
    // The last argument says whether this run's log is open; debugFile is left as read, so no
    // message is expected.
    AcceptPreferences(t.ws, form, false);
    EXPECT_EQ(t.fakes.settings.Read("TQ", "Grid"), "1");
    EXPECT_EQ(t.fakes.settings.Read("TQ", "HoldCtrlKey"), "0");
    EXPECT_EQ(t.fakes.settings.Read("TQ", "DisableFTP"), "1");
    EXPECT_EQ(t.fakes.settings.Read("TQ", "XPadding"), "12");
    EXPECT_TRUE(t.ws.preferences.grid);
    EXPECT_FALSE(t.ws.preferences.holdCtrlKey);
    EXPECT_EQ(t.ws.preferences.xPadding, 12);
    // The untouched form still carries its default "07", so accepting it changes the live yPadding
    // from 5 to 7.
    EXPECT_EQ(t.ws.preferences.yPadding, 7);
    EXPECT_TRUE(t.ui().Messages().empty());
    // The stored XPadding is what the next start reads.
    EXPECT_EQ(ReadStartupPreferences(t.fakes.settings).xPadding, 12);
}

TEST(PreferencesDialog, TheEventLogSwitchSaysWhenItTakesEffect) {
    struct Case {
        // before is the stored DebugFile, after is the form's choice and logOpen says whether this
        // run writes a log.
        bool before, after, logOpen;
        const char* message;
    };
    for (const Case& c :
         {Case{false, true, false, "Debug File will not be saved until Tarvelstrand is Restarted"},
          Case{true, false, true, "Debug File will continue to be saved until Tarvelstrand is Restarted"},
          Case{true, true, true, nullptr}, Case{false, false, false, nullptr},
          // Already off at an earlier OK while this run's log goes on: nothing new to say.
          Case{false, false, true, nullptr}, Case{true, true, false, nullptr}}) {
        test::TestWorkspace t;
        t.fakes.settings.Write("TQ", "DebugFile", c.before ? "1" : "0");
        PreferencesForm form = ReadPreferencesForm(t.fakes.settings);
        form.debugFile = c.after;
        AcceptPreferences(t.ws, form, c.logOpen);
        // A message comes only when the switch changes: turned on with no log open, or turned off
        // while one is open.
        if (c.message) {
            EXPECT_EQ(t.ui().Messages(),
                      std::vector<std::string>{std::string("[Tarvelstrand] ") + c.message});
        } else {
            EXPECT_TRUE(t.ui().Messages().empty());
        }
    }
}

TEST(PreferencesDialog, TheFontIsKeptAndReadBackAtStartUp) {
    test::TestWorkspace t;
    // The font is stored as face,height,width,weight text.
    StoreGridFont(t.ws, FontSpec{.face = "Courier New", .height = 18, .width = 8, .weight = 400});
    const Preferences p = ReadStartupPreferences(t.fakes.settings);
    EXPECT_EQ(p.font.face, "Courier New");
    EXPECT_EQ(p.font.height, 18);
    // BoldFont keeps the face and size and sets weight 700.
    EXPECT_EQ(p.BoldFont().weight, 700);
    FontSpec font;
    // Each text fails: too few or too many fields, an empty face, a zero height or a field that is
    // not a number.
    for (const char* bad :
         {"", "Arial", "Arial,16,7", ",16,7,400", "Arial,0,7,400", "Arial,16,7,400,9", "Arial,x,7,400"})
        EXPECT_FALSE(ParseFontSetting(bad, font)) << bad;
    // A failed parse can still leave fields in font: the face read from an earlier text stays
    // "Arial".
    EXPECT_EQ(font.face, "Arial");
}

// The bold grid font is the stored font with weight 700, also when the stored font is the
// default one; only without a stored font is it the smaller Arial.
TEST(PreferencesDialog, TheBoldFontFollowsAStoredFontEvenTheDefaultOne) {
    const FontSpec arial{.face = "Arial", .height = 16, .width = 7, .weight = 400};
    const FontSpec unstoredBold{.face = "Arial", .height = 14, .width = 5, .weight = 700};
    const FontSpec storedBold{.face = "Arial", .height = 16, .width = 7, .weight = 700};
    test::TestWorkspace t;
    // With no Font key the font is Arial 16 by 7, and the bold font is the smaller 14 by 5.
    EXPECT_EQ(ReadStartupPreferences(t.fakes.settings).font, arial);
    EXPECT_EQ(ReadStartupPreferences(t.fakes.settings).BoldFont(), unstoredBold);
    t.fakes.settings.Write("TQ", "Font", "Arial,16,7,400");
    EXPECT_EQ(ReadStartupPreferences(t.fakes.settings).BoldFont(), storedBold);
    // A Font text that cannot be parsed counts as no stored font.
    t.fakes.settings.Write("TQ", "Font", "not a font");
    EXPECT_EQ(ReadStartupPreferences(t.fakes.settings).BoldFont(), unstoredBold);
    StoreGridFont(t.ws, arial);
    EXPECT_EQ(t.ws.preferences.BoldFont(), storedBold);
}

TEST(ColoursDialog, ApplyRestoreAndOk) {
    test::TestWorkspace t;
    ColoursDialog dialog(t.ws);
    EXPECT_STREQ(ColoursDialog::ItemName(12), "Pairing Window Background");
    dialog.Change(kDutyColour, Rgb(1, 2, 3));
    // Change edits only the dialog's copy; the live table waits for Apply.
    EXPECT_NE(t.ws.preferences.colours[kDutyColour], Rgb(1, 2, 3)); // not yet in use
    dialog.Apply();
    EXPECT_EQ(t.ws.preferences.colours[kDutyColour], Rgb(1, 2, 3));
    // Apply puts colours in use but stores nothing.
    EXPECT_FALSE(t.fakes.settings.Read("TQ", "CustomColors"));
    dialog.Ok();
    // Each colour is written as three three-digit numbers with commas, twelve characters per
    // colour, so offset 48 starts the fifth colour, the duty colour.
    EXPECT_EQ(t.fakes.settings.Read("TQ", "CustomColors")->substr(48, 12), "001,002,003,");
    dialog.RestoreDefaults();
    // RestoreDefaults stores the default text at once, without Ok, and puts the default green duty
    // colour back in use.
    EXPECT_EQ(t.fakes.settings.Read("TQ", "CustomColors"), std::string(kDefaultCustomColors));
    EXPECT_EQ(t.ws.preferences.colours[kDutyColour], Rgb(0, 255, 0));
}

} // namespace
} // namespace tq
