// Character-set table, the scripts of a face, the font dialog (search-as-you-type, keys, sizes,
// OK, Apply and Cancel) and the font frame, all over an injected list of faces.
#include "controls/charsets.h"
#include "controls/fram_font.h"
#include "controls/frm_font_dialog.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Arial is listed in four styles of the Western script; Courier New with a set no table row has.
class Fake_Catalog : public TFont_Catalog {
public:
    // The order here is the order of the dialog's list, and the arrow-key and page-key cases
    // depend on it.
    QStringList Families() const override
    {
        return {"Arial", "Arial Black", "Courier New", "Tahoma", "Times New Roman", "Verdana"};
    }
    // There is one entry per installed style, so repeats are expected; a face with no entry here
    // has only the Western set, 0.
    QList<int> Charsets(const QString &Family) const override
    {
        static const std::map<QString, QList<int>> sets = {
            {"Arial", {0, 0, 0, 0, 178, 178, 238}},
            {"Tahoma", {0, 178, 177}},
            {"Courier New", {0, 99}},
        };
        const auto found = sets.find(Family);
        return found == sets.end() ? QList<int>{0} : found->second;
    }
};

class FontTest : public ::testing::Test {
protected:
    // The catalog is built before each test body and destroyed after it, so every test of this
    // fixture sees only the six faces of Fake_Catalog.
    TFont_Catalog_Scope Catalog{std::make_unique<Fake_Catalog>()};
    // This stays empty unless a test emplaces a hook; Execute then runs the hook, which plays the
    // user on the dialog and returns its Result.
    std::optional<Tfrm_Font_Dialog::TExecute_Hook_Scope> Answer;
};

// Returns every item text in order, so a combo box can be compared with a whole list.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QString Current_Font(const Tfrm_Font_Dialog &dialog)
{
    const QListWidgetItem *item = dialog.lst_Font_Name->currentItem();
    // Returns an empty string when no row is current, as when the dialog's face is not in the
    // list.
    return dialog.lst_Font_Name->currentRow() >= 0 && item ? item->text() : QString();
}

TEST(CharsetTable, LookupsByNameDisplayAndNumber)
{
    const struct {
        QString Name;
        int Charset;
    } by_name[] = {
        {"Cirillic", 204}, {"RUSSIAN_CHARSET", 204}, {"Korean", 129}, {"JOHAB_CHARSET", 130},
        {"Western", 0},    {"cirillic", 0},          {"Klingon", 0},  {"", 0},
    };
    // A lookup takes either the display name or the constant name and matches case exactly, so
    // "cirillic" fails; any failure, even an empty name, gives 0, the same number as Western.
    for (const auto &c : by_name)
        EXPECT_EQ(Get_Charset_By_Name(c.Name), c.Charset) << c.Name.toStdString();
    // The dialog class offers the same lookup.
    EXPECT_EQ(Tfrm_Font_Dialog::Get_Charset_By_Name("Arabic"), 178);

    EXPECT_EQ(Charset_Display_By_Number(130), "Korean");
    EXPECT_EQ(Charset_Display_By_Number(77), "Mac");
    // A number with no row gives an empty display name.
    EXPECT_EQ(Charset_Display_By_Number(99), "");
    EXPECT_EQ(Charset_Display_By_Name("EASTEUROPE_CHARSET"), "Central European");
    EXPECT_EQ(Charset_Display_By_Name("Greek"), "Greek") << "a display name is not a Name";
    // A string that is not a constant name comes back unchanged.
    EXPECT_EQ(Charset_Display_By_Name("Unknown charset 99"), "Unknown charset 99");
}

TEST_F(FontTest, ScriptsOfAFaceAreListedOnceWithTheirNumbers)
{
    QStringList raw;
    // The raw list keeps repeats, so Arial's seven entries give seven names.
    Get_Font_Charsets("Arial", raw);
    EXPECT_EQ(raw.size(), 7);
    EXPECT_EQ(raw.first(), "ANSI_CHARSET");

    // Fill_Charsets lists each script once, in the order first met, paired with its number.
    EXPECT_EQ(Fill_Charsets("Arial"), TCharset_Items({{"Western", 0}, {"Arabic", 178}, {"Central European", 238}}));
    // Set 99 has no row, so it is shown by text naming it and paired with 0.
    EXPECT_EQ(Fill_Charsets("Courier New"), TCharset_Items({{"Western", 0}, {"Unknown charset 99", 0}}));
}

TEST_F(FontTest, ShowingSelectsTheDialogsFontSizeAndScript)
{
    Tfrm_Font_Dialog dialog;
    // The face is matched to the list regardless of case, but the search box keeps the text as
    // given, fully selected so that typing replaces it.
    dialog.Font = {"tahoma", 178, 14};
    dialog.show();

    EXPECT_EQ(dialog.lst_Font_Name->count(), 6);
    EXPECT_EQ(Current_Font(dialog), "Tahoma");
    EXPECT_EQ(dialog.txt_Font_Find->text(), "tahoma");
    EXPECT_EQ(dialog.txt_Font_Find->selectedText(), "tahoma");
    EXPECT_EQ(dialog.txt_Size->text(), "14");
    EXPECT_EQ(dialog.lst_Size->currentItem()->text(), "14");
    // These are Tahoma's sets 0, 178 and 177, in the catalog's order.
    EXPECT_EQ(Items(dialog.cmb_Charset), QStringList({"Western", "Arabic", "Hebrew"}));
    EXPECT_EQ(dialog.cmb_Charset->currentText(), "Arabic");
    // The sample takes the list's spelling of the face.
    EXPECT_EQ(dialog.Sample_Font(), TChosen_Font({"Tahoma", 178, 14}));
}

TEST_F(FontTest, TypingSearchesCompletesAndBackspaceLeavesTheBoxAsTyped)
{
    Tfrm_Font_Dialog dialog;
    dialog.Font = {"Verdana", 0, 10};
    dialog.show();
    QLineEdit *find = dialog.txt_Font_Find;

    // The box completes to the first face starting with the typed text and selects the completed
    // part, so the next key replaces it; the list and the scripts follow.
    QTest::keyClicks(find, "ta");
    EXPECT_EQ(find->text(), "Tahoma");
    EXPECT_EQ(find->selectedText(), "homa");
    EXPECT_EQ(Current_Font(dialog), "Tahoma");
    EXPECT_EQ(Items(dialog.cmb_Charset), QStringList({"Western", "Arabic", "Hebrew"})) << "scripts follow";
    EXPECT_EQ(dialog.Sample_Font().Name, "Tahoma");

    find->selectAll();
    QTest::keyClicks(find, "arial b");
    // Matching ignores case, so "arial b" completes to Arial Black with "lack" selected.
    EXPECT_EQ(find->text(), "Arial Black");
    EXPECT_EQ(find->selectedText(), "lack");
    EXPECT_EQ(Current_Font(dialog), "Arial Black");

    QTest::keyClick(find, Qt::Key_Backspace);  // removes the completed part
    // The first Backspace removes the selected "lack" and the second removes the "B"; nothing is
    // completed again, and the list stays on Arial Black, which still starts with "Arial ".
    QTest::keyClick(find, Qt::Key_Backspace);
    EXPECT_EQ(find->text(), "Arial ");
    EXPECT_FALSE(find->hasSelectedText());
    EXPECT_EQ(Current_Font(dialog), "Arial Black");

    QTest::keyClicks(find, "q");
    EXPECT_EQ(find->text(), "Arial q") << "no face matches: nothing changes";
    EXPECT_EQ(Current_Font(dialog), "Arial Black");
}

TEST_F(FontTest, ArrowAndPageKeysInTheSearchBoxMoveWithinTheList)
{
    const struct {
        QString Start;
        Qt::Key Key;
        QString Expected;
    } cases[] = {
        {"Arial", Qt::Key_Down, "Arial Black"}, {"Verdana", Qt::Key_Down, "Verdana"},
        {"Arial", Qt::Key_Up, "Arial"},         {"Tahoma", Qt::Key_Up, "Courier New"},
        {"Arial", Qt::Key_PageDown, "Verdana"}, {"Verdana", Qt::Key_PageUp, "Arial"},
    };
    // The list order is Arial, Arial Black, Courier New, Tahoma, Times New Roman, Verdana; moves
    // stop at both ends, and one page reaches the end because all six rows fit.
    for (const auto &c : cases) {
        Tfrm_Font_Dialog dialog;
        dialog.resize(547, 600);  // the list shows more rows than there are faces
        dialog.Font = {c.Start, 0, 10};
        dialog.show();
        // The key goes to the search box, not to the list.
        QTest::keyClick(dialog.txt_Font_Find, c.Key);
        EXPECT_EQ(Current_Font(dialog), c.Expected) << c.Start.toStdString() << " " << int(c.Key);
        EXPECT_EQ(dialog.txt_Font_Find->text(), c.Expected) << "acts like a click";
    }
}

TEST_F(FontTest, OnlyPrintableKeysInTheListAreTypedIntoTheSearchBox)
{
    Tfrm_Font_Dialog dialog;
    dialog.Font = {"Arial", 0, 10};
    dialog.show();

    // Down and F5 go to the list itself, but neither moves the current row nor reaches the box.
    QTest::keyClick(dialog.lst_Font_Name, Qt::Key_Down);
    QTest::keyClick(dialog.lst_Font_Name, Qt::Key_F5);
    EXPECT_EQ(Current_Font(dialog), "Arial") << "the list's own keys are swallowed";
    EXPECT_EQ(dialog.txt_Font_Find->text(), "Arial");

    // A printable key is typed into the box and completes there as usual: "T" gives Tahoma with
    // "ahoma" selected.
    QTest::keyClick(dialog.lst_Font_Name, Qt::Key_T);
    EXPECT_EQ(dialog.txt_Font_Find->text(), "Tahoma");
    EXPECT_EQ(dialog.txt_Font_Find->selectedText(), "ahoma");
    EXPECT_EQ(Current_Font(dialog), "Tahoma");
}

TEST_F(FontTest, SizesFollowTheListAndZeroKeepsThePreviousSize)
{
    Tfrm_Font_Dialog dialog;
    dialog.Font = {"Arial", 0, 10};
    dialog.show();

    dialog.lst_Size->setCurrentItem(dialog.lst_Size->findItems("20", Qt::MatchExactly).first());
    // Setting the current item does not run the click handler, so the handler is called by hand.
    dialog.lst_SizeClick();
    EXPECT_EQ(dialog.txt_Size->text(), "20");
    EXPECT_EQ(dialog.Sample_Font().Size, 20);

    dialog.txt_Size->setText("13");
    // 13 is not in the list, so no row stays current, but the sample still takes 13.
    EXPECT_EQ(dialog.lst_Size->currentRow(), -1);
    EXPECT_EQ(dialog.Sample_Font().Size, 13);

    dialog.txt_Size->setText("0");
    // A size of 0 is not taken, so the sample keeps the last size, 13.
    EXPECT_EQ(dialog.Sample_Font().Size, 13);
}

TEST_F(FontTest, ApplyThenCancelKeepsTheAppliedFont)
{
    Tfrm_Font_Dialog dialog;
    dialog.Font = {"Verdana", 0, 10};
    QList<TChosen_Font> applied;
    // Apply passes the dialog's current font to this handler.
    dialog.On_Apply = [&](const TChosen_Font &font) { applied.append(font); };
    Answer.emplace([](Tfrm_Font_Dialog &d) {
        d.show();
        // "tah" completes to Tahoma, and in Tahoma's sets Hebrew is 177.
        QTest::keyClicks(d.txt_Font_Find, "tah");
        d.txt_Size->setText("16");
        d.cmb_Charset->setCurrentIndex(d.cmb_Charset->findText("Hebrew"));
        d.bt_Apply->click();
        QTest::keyClicks(d.txt_Font_Find, "o");  // still Tahoma; then choose another face
        d.txt_Font_Find->selectAll();
        QTest::keyClicks(d.txt_Font_Find, "cou");
        // Cancel after Apply leaves Font as it was at the Apply, not as it was before Execute.
        d.bt_Cancel->click();
        return d.Result();
    });

    // Execute returns false for Cancel.
    EXPECT_FALSE(dialog.Execute());
    const TChosen_Font tahoma{"Tahoma", 177, 16};
    EXPECT_EQ(applied, QList<TChosen_Font>({tahoma}));
    EXPECT_EQ(dialog.Font, tahoma);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FontTest, OkWithoutSelectionKeepsFaceScriptAndSize)
{
    Tfrm_Font_Dialog dialog;
    // The face is not in the catalog, so no row becomes current and no scripts are listed.
    dialog.Font = {"Not Installed", 178, 12};
    Answer.emplace([](Tfrm_Font_Dialog &d) {
        d.show();
        EXPECT_EQ(d.lst_Font_Name->currentRow(), -1);
        EXPECT_EQ(d.cmb_Charset->count(), 0);
        d.txt_Size->setText("0");
        d.bt_Apply->click();  // no On_Apply: nothing happens
        // OK keeps every part the dialog could not show: the face, script 178 and size 12, since 0
        // was not taken.
        d.bt_Ok->click();
        return d.Result();
    });

    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font, TChosen_Font({"Not Installed", 178, 12}));
    // The sample text is the same whatever the font.
    EXPECT_EQ(dialog.txt_Sample->toPlainText(), "AaBbZzXx 01239");
}

TEST_F(FontTest, FrameSettersShowTheFontAndCharsetNameStoresOnly)
{
    Tfram_Font frame;
    frame.SetFontName("Tahoma");
    frame.SetCharset(178);
    frame.SetFontSize(16);
    EXPECT_EQ(frame.cmb_Fonts->currentText(), "Tahoma");
    // The script box is filled from the face's sets, so its contents follow SetFontName.
    EXPECT_EQ(Items(frame.cmb_Charset), QStringList({"Western", "Arabic", "Hebrew"}));
    EXPECT_EQ(frame.cmb_Charset->currentText(), "Arabic");
    EXPECT_EQ(frame.CharsetName(), "Arabic");
    EXPECT_EQ(frame.cmb_Size->currentText(), "16");
    EXPECT_EQ(frame.Font, TChosen_Font({"Tahoma", 178, 16}));

    // SetCharsetName stores only the number (Hebrew is 177); neither Font nor the script box
    // changes.
    frame.SetCharsetName("Hebrew");
    EXPECT_EQ(frame.Charset(), 177);
    EXPECT_EQ(frame.Font.Charset, 178);
    EXPECT_EQ(frame.cmb_Charset->currentText(), "Arabic");

    // A face missing from the list is named by the face drawn in its place; the stored one stays.
    frame.SetFontName("Not Installed");
    // QFontInfo gives the family the platform actually resolved for this font, which is the face
    // that text is drawn in.
    const QString Drawn = QFontInfo(TChosen_Font{"Not Installed", 178, 16}.To_QFont()).family();
    ASSERT_FALSE(Drawn.isEmpty());
    // The face is not in the list, so nothing is selected and the placeholder names the drawn
    // face.
    EXPECT_EQ(frame.cmb_Fonts->currentIndex(), -1);
    EXPECT_EQ(frame.cmb_Fonts->placeholderText(), Drawn);
    EXPECT_EQ(frame.FontName(), "Not Installed");
}

// With the faces of this machine: the boxes of a stored face that is not installed show the face
// that text is drawn in, never an empty box.
TEST(FontFrame, AFaceNotInstalledShowsTheFaceDrawnInItsPlace)
{
    Tfram_Font frame;
    frame.show();
    // The test waits until the frame is on screen before reading what it shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    for (const QString &Face : {QStringLiteral("Tahoma"), QStringLiteral("No Such Face 1234")}) {
        SCOPED_TRACE(Face.toStdString());
        frame.SetFontName(Face);
        const QString Drawn = QFontInfo(TChosen_Font{Face, 0, 12}.To_QFont()).family();
        ASSERT_FALSE(Drawn.isEmpty());
        // For an installed face the drawn face is the face itself; for a missing face it is the
        // substitute.
        EXPECT_EQ(frame.cmb_Fonts->currentText(), Drawn);
        // Even a missing face gets at least one script.
        EXPECT_GT(frame.cmb_Charset->count(), 0);
        EXPECT_EQ(frame.FontName(), Face);
    }
}

TEST_F(FontTest, FrameFollowsTheUsersChoices)
{
    Tfram_Font frame;
    frame.SetFontName("Tahoma");
    frame.SetFontSize(12);

    const int arial = frame.cmb_Fonts->findText("Arial");
    frame.cmb_Fonts->setCurrentIndex(arial);
    // Changing the index in code does not emit activated, which the frame follows, so the signal
    // is emitted by hand as a user's pick would emit it.
    emit frame.cmb_Fonts->activated(arial);
    EXPECT_EQ(frame.FontName(), "Arial");
    // Arial's repeated sets are listed once.
    EXPECT_EQ(Items(frame.cmb_Charset), QStringList({"Western", "Arabic", "Central European"}));

    const int central = frame.cmb_Charset->findText("Central European");
    frame.cmb_Charset->setCurrentIndex(central);
    emit frame.cmb_Charset->activated(central);
    EXPECT_EQ(frame.Charset(), 238);
    EXPECT_EQ(frame.CharsetName(), "Central European");

    QLineEdit *size = frame.cmb_Size->lineEdit();
    size->selectAll();
    // Emptying the box gives no size, so the stored size stays 12.
    QTest::keyClick(size, Qt::Key_Backspace);
    EXPECT_EQ(size->text(), "") << "an emptied box is not rewritten while typing";
    EXPECT_EQ(frame.FontSize(), 12);
    QTest::keyClicks(size, "20");
    // Each typed key updates both FontSize and Font.
    EXPECT_EQ(frame.FontSize(), 20);
    EXPECT_EQ(frame.Font.Size, 20);
}

TEST_F(FontTest, FrameDialogButtonTakesTheAppliedFontAfterCancel)
{
    Tfram_Font frame;
    frame.SetFontName("Verdana");
    frame.SetFontSize(10);
    Answer.emplace([](Tfrm_Font_Dialog &d) {
        d.show();
        EXPECT_EQ(d.txt_Font_Find->text(), "Verdana") << "the dialog starts from the frame's font";
        QTest::keyClicks(d.txt_Font_Find, "ar");
        d.txt_Size->setText("18");
        d.bt_Apply->click();
        d.txt_Font_Find->selectAll();
        QTest::keyClicks(d.txt_Font_Find, "tim");
        d.bt_Cancel->click();
        return d.Result();
    });

    // The button runs the dialog through Execute, which the hook answers.
    frame.SpeedButton1->click();

    // Cancel came after Apply, so the frame takes the applied font; Arial's first script is
    // Western, 0.
    EXPECT_EQ(frame.Font, TChosen_Font({"Arial", 0, 18}));
    EXPECT_EQ(frame.cmb_Fonts->currentText(), "Arial");
    EXPECT_EQ(frame.cmb_Size->currentText(), "18");
}
}
