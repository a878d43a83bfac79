// The palette items of the exchange submenu: their place, the GIMP and CSS exports of the slots
// as shown, the GIMP import stored as Save stores a slot, and bad palettes that change nothing.
#include "support/ExchangeFixture.h"

#include "colour/ColorNames.h"
#include "exchange/GimpPalette.h"

namespace tintor::test {
namespace {

// The dialog filter as the platform records it after "SaveFileDialog" or "OpenFileDialog". The
// trailing space keeps it apart from a suggested file name that may follow, as in the CSS call
// below.
const std::string GplDialog = "[GIMP パレット (*.gpl)|*.gpl|gpl] ";
const std::string CssDialog = "[CSS (*.css)|*.css|css] ";

class PaletteMenuTest : public ExchangeFixture {
protected:
    // The slots as the window shows them and as Settings mirror them.
    std::string Slots() const {
        // Puts each swatch's identifier text and name together with every Settings entry, so one
        // string comparison catches a change either in the window or in the stored settings.
        // Names() must hold at least as many entries as Swatches().
        std::string s;
        const std::vector<TColor> colors = Swatches();
        const std::vector<std::string> names = Names();
        for (std::size_t i = 0; i < colors.size(); ++i)
            s += ColorToIdentText(colors[i]) + "/" + names[i] + " ";
        for (const std::string& entry : state->Settings)
            s += "|" + entry;
        return s;
    }
};

TEST_F(PaletteMenuTest, ItemsFollowTheDesignItemsAfterASeparator) {
    // Exactly five actions from the design item to the end: the design item, a separator and the
    // three palette items. So the palette items also close the submenu.
    const QList<QAction*> actions = Ui(*main).COLORS1->actions();
    const qsizetype design = actions.indexOf(Ui(*main).mnuExportDesine);
    ASSERT_EQ(actions.size(), design + 5);
    EXPECT_TRUE(actions[design + 1]->isSeparator());
    const std::pair<QAction*, const char*> items[] = {
        {Ui(*main).mnuExportPalette, "パレットのエクスポート (GIMP .gpl)(&5)"},
        {Ui(*main).mnuImportPalette, "パレットのインポート (GIMP .gpl)(&6)"},
        {Ui(*main).mnuExportCss, "CSS 変数でエクスポート(&7)"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(actions[design + 2 + i], items[i].first);
        EXPECT_EQ(items[i].first->text(), U(items[i].second));
        EXPECT_FALSE(HintOf(items[i].first).isEmpty());
    }
}

TEST_F(PaletteMenuTest, ExportsWriteTheTwelveSlotsAsShown) {
    Run(&MainControls::mnuExportPalette, Path("mine"));
    // One platform call only: the save dialog with the GIMP filter and no suggested name, since no
    // file has been chosen yet.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"SaveFileDialog" + GplDialog});
    // Each slot gives one line: red, green and blue in decimal, a tab, then the slot's name. Slot
    // 4 holds $00123456, whose low byte is red, so it gives red 0x56 = 86, green 0x34 = 52 and
    // blue 0x12 = 18. Empty slots come out white and named "none".
    std::string gpl = "GIMP Palette\nName: TINTOR\nColumns: 4\n#\n"
                      "255 0 0\t#FF0000\n255 255 255\tnone\n255 255 255\tnone\n"
                      "86 52 18\t&H123456&\n"; // as the slot shows it
    for (int n = 5; n <= 11; ++n)
        gpl += "255 255 255\tnone\n";
    gpl += "255 255 255\t窓色\n";
    // The chosen name "mine" gets ".gpl" added.
    EXPECT_EQ(ReadFileBytes(Path("mine.gpl")), gpl);

    // The shared dialog offers the last name with the palette's own extension.
    Run(&MainControls::mnuExportCss, Path("sheet"));
    EXPECT_EQ(platform.calls,
              std::vector<std::string>{"SaveFileDialog" + CssDialog + Path("mine.css")});
    const std::string css = ReadFileBytes(Path("sheet.css"));
    // The first 29 bytes: the charset rule, the opening of :root and the first dash of the first
    // variable.
    EXPECT_EQ(css.substr(0, 29), "@charset \"UTF-8\";\n:root {\n  -");
    // Variables are numbered from 1. Each value is #RRGGBB, and the CSS comment holds the slot's
    // name as shown.
    EXPECT_NE(css.find("  --tintor-1: #FF0000; /* #FF0000 */\n"), std::string::npos);
    EXPECT_NE(css.find("  --tintor-4: #563412; /* &H123456& */\n"), std::string::npos);
    EXPECT_NE(css.find("  --tintor-12: #FFFFFF; /* 窓色 */\n}\n"), std::string::npos);
    EXPECT_EQ(FileBytes(), writtenBytes); // exports save nothing
}

TEST_F(PaletteMenuTest, ImportStoresLikeSaveAndLeavesLaterSlots) {
    // With RGB ticked, a palette line without a name gets a name like "001,002,003".
    Ui(*main).mnuRGB->trigger(); // unnamed colours are named as Save names them now
    // Names: Japanese, longer than a slot name holds, and with characters code page 932
    // cannot hold.
    WriteFileBytes(Path("in.gpl"), "GIMP Palette\r\nName: x\r\n# comment\r\n"
                                   "0 0 255\t青い空\r\n"
                                   "1 2 3\r\n"
                                   "10 20 30\tあいうえおかきくけ\r\n"
                                   "255 255 255\t한국 white\r\n");
    Run(&MainControls::mnuImportPalette, Path("in.gpl"));
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"OpenFileDialog" + GplDialog, "ShowMessage: Success !"}));

    const std::pair<const char*, std::string> wanted[] = {{"clBlue", Sjis("青い空")},
                                                          {"$00030201", "001,002,003"},
                                                          {"$001E140A", Sjis("あいうえおかき")},
                                                          {"clWhite", "?? white"}};
    for (int n = 1; n <= 4; ++n) {
        const auto& [color, name] = wanted[n - 1];
        EXPECT_EQ(ColorToIdentText(Ui(*saveForm).Swatch(n)->Color()), color);
        EXPECT_EQ(Ui(*saveForm).ColorNameOf(n)->Caption(), name);
    }
    EXPECT_EQ(state->Settings[SlotColorIndex(1)], "clBlue");
    EXPECT_EQ(state->Settings[SlotNameIndex(1)], Sjis("青い空"));
    EXPECT_EQ(state->Settings[SlotColorIndex(4)], "clWhite");
    EXPECT_EQ(state->Settings[SlotNameIndex(4)], "?? white");
    // Slots 5 to 12 as they were.
    EXPECT_EQ(state->Settings[SlotNameIndex(12)], Sjis("窓色"));
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(12)->Caption(), Sjis("窓色"));
    // The file on disk equals what saving the current settings writes, so the import stored
    // itself.
    EXPECT_EQ(FileBytes(), SavedBytes(state->Settings));
}

TEST_F(PaletteMenuTest, ExportThenImportGivesTheSameSlots) {
    Run(&MainControls::mnuExportPalette, Path("round.gpl"));
    const std::string before = Slots();
    // Def resets every slot, so the import below has something to restore; the ASSERT proves the
    // reset changed the slots.
    for (int n = 1; n <= 12; ++n)
        Ui(*saveForm).Def(n)->click();
    ASSERT_NE(Slots(), before);
    Run(&MainControls::mnuImportPalette, Path("round.gpl"));
    // Colours come back as colour identifier texts of the same values.
    EXPECT_EQ(ColorToIdentText(Ui(*saveForm).Swatch(4)->Color()), "$00123456");
    // Entries 32 to 43 hold the names of slots 1 to 12, and each caption must match its entry.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(Ui(*saveForm).ColorNameOf(n)->Caption(),
                  state->Settings[static_cast<std::size_t>(31 + n)]);
    }
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(1)->Caption(), "#FF0000");
    // The caption holds each ampersand doubled, while the exported line above holds single ones.
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(4)->Caption(), "&&H123456&&");
    EXPECT_EQ(Ui(*saveForm).ColorNameOf(12)->Caption(), Sjis("窓色"));
    // 0x000000FF is #FF0000: red is the low byte.
    EXPECT_EQ(Ui(*saveForm).Swatch(1)->Color(), 0x000000FF);
}

TEST_F(PaletteMenuTest, BadPalettesChangeNothing) {
    // No "GIMP Palette" header, so the whole file is refused.
    WriteFileBytes(Path("tud.gpl"), "clRed\r\nclRed\r\n");
    WriteFileBytes(Path("range.gpl"), "GIMP Palette\n0 0 0 ok\n0 0 256 bad\n");
    WriteFileBytes(Path("word.gpl"), "GIMP Palette\n0 0 0 ok\nColour: red\n");
    // The header and a name but no colour line.
    WriteFileBytes(Path("empty.gpl"), "GIMP Palette\nName: nothing\n");
    std::string huge = "GIMP Palette\n";
    // Grows one line at a time until the size passes MaxPaletteBytes.
    while (huge.size() <= MaxPaletteBytes)
        huge += "1 2 3 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n";
    WriteFileBytes(Path("huge.gpl"), huge);

    const std::string before = Slots();
    const std::pair<std::string, std::string> cases[] = {
        // Each message names the file, and the line where one is at fault.
        {"tud.gpl", "ファイル " + Path("tud.gpl") + " は GIMP パレットのファイルではありません."},
        {"range.gpl",
         "ファイル " + Path("range.gpl") + " の 3 行目に 0～255 の範囲外の値があります."},
        {"word.gpl", "ファイル " + Path("word.gpl") + " の 3 行目は色の指定ではありません."},
        {"empty.gpl", "パレットに色がありません."},
        {"huge.gpl", "ファイル " + Path("huge.gpl") + " は大き過ぎます (パレットは 1 MB まで)"},
        {"missing.gpl", "ファイル " + Path("missing.gpl") + " は開けません."}};
    // missing.gpl is never written, so opening it fails.
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        Run(&MainControls::mnuImportPalette, Path(file));
        // The open dialog and the error, nothing between: no success message.
        ASSERT_EQ(platform.calls.size(), 2u);
        EXPECT_EQ(platform.calls[1], "ShowError: " + message);
        EXPECT_EQ(Slots(), before);
        EXPECT_EQ(FileBytes(), writtenBytes);
    }
}

TEST_F(PaletteMenuTest, CancelAndUnwritableFile) {
    const std::string before = Slots();
    for (auto item : {&MainControls::mnuExportPalette, &MainControls::mnuImportPalette,
                      &MainControls::mnuExportCss}) {
        // nullopt answers the dialog as cancelled, so nothing follows the dialog call.
        Run(item, std::nullopt);
        EXPECT_EQ(platform.calls.size(), 1u);
    }
    // The folder "none" is not created, so the file cannot be made.
    Run(&MainControls::mnuExportCss, Path("none/out.css"));
    EXPECT_EQ(platform.calls.back(),
              "ShowError: ファイル " + Path("none/out.css") + " を作成できません.");
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(FileBytes(), writtenBytes);
}

} // namespace
} // namespace tintor::test
