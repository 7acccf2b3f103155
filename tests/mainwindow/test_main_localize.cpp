// The main window in the interface language: a pseudo-localization in which every text is its source
// in brackets shows where a caption was missed, runs are repeatable, English comes back unchanged,
// the Arabic window is rendered to a picture in the build folder, and the grid columns are rebuilt
// without touching the options file.
#include "memory/translation_memory.h"
#include "catalog/recent_files.h"
#include "controls/accel_marks.h"
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/sml_local.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_intro.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/grid_popup_state.h"
#include "mainwindow/main_localize.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/tool_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Gives gtest a readable form of a QString in failure messages: its UTF-8 text between double
// quotes.
inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {
// A value as a .local file must hold it.
QString Value(const QString &V)
{
    // Quotes a value when quoting is needed to keep it as written: it has leading or trailing
    // whitespace, or it already starts and ends with a double quote. For example, " a" is written
    // as "\" a\"", "\"x\"" as "\"\"x\"\"", and "ab" stays ab. A lone quote of size 1 is left bare.
    const bool Quote = V != V.trimmed() || (V.size() >= 2 && V.startsWith(u'"') && V.endsWith(u'"'));
    return Quote ? u'"' + V + u'"' : V;
}

// Every unit of the English template with its source in brackets as target, right to left.
QString Write_Pseudo_Localization(const QString &Path)
{
    // Writes the built-in English file to disk and loads it only to get its parsed units.
    // Localization is then reset so the pseudo file is applied from a clean state.
    const QString Template = TestSupport::App_Folder() + QStringLiteral("template.local");
    EXPECT_TRUE(
        TestSupport::Write_Bytes(Template, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.english.local"))));
    EXPECT_TRUE(Load_Local_File(Template));
    // The units are copied into a local list before the reset, so they stay available after it.
    const QList<uLocal::TTransUnit> Units = Localization.Units;
    uLocal::Reset_Local();
    // The header declares rtl orientation, so the same pseudo language also tests mirroring of the
    // window.
    QStringList L = {QStringLiteral("sml = version=\"0.1\" encoding=\"utf-8\""),
                     QStringLiteral("  localization"),
                     QStringLiteral("    header"),
                     QStringLiteral("      source_lang = English"),
                     QStringLiteral("      target_lang = Pseudo"),
                     QStringLiteral("        native_name = Pseudo"),
                     QStringLiteral("        orientation = rtl"),
                     QStringLiteral("    translations")};
    for (const uLocal::TTransUnit &U : Units) {
        // The source is trimmed so the brackets sit tight around the words. For example, a source
        // of "   Attributes" gets the target "[Attributes]". Any padding the window shows outside
        // the brackets is therefore its own.
        const QString Source = U.Source.trimmed();
        L << QStringLiteral("      unit") << QStringLiteral("        source = ") + Value(Source);
        // A context line is written only when the unit has one, so units without context stay
        // unconstrained by it.
        if (!U.Context.isEmpty())
            L << QStringLiteral("        context = ") + Value(U.Context);
        // Both target and target_p carry the bracketed source. The raw source goes inside the
        // brackets without Value, and the brackets keep any quoting from being needed.
        L << QStringLiteral("        target = [") + Source + u']';
        L << QStringLiteral("        target_p = [") + Source + u']';
    }
    // Lines are joined with CRLF, end with a trailing CRLF, and are written as UTF-8.
    EXPECT_TRUE(TestSupport::Write_Bytes(Path, L.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"));
    return Path;
}

QString Arabic_File()
{
    // Copies the built-in Arabic file into the langs folder under the app folder, so
    // Apply_Localization can load it by path.
    const QString Path = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
    EXPECT_TRUE(
        TestSupport::Write_Bytes(Path, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    return Path;
}

// The menus whose items the window localizes.
QList<QMenu *> Localized_Menus(Tfrm_main *F)
{
    // Starts with the four pop-ups, then adds each top-level menu of the main menu. An index loop
    // is used because submenus are appended to the list while it is being walked. The contains
    // check stops a menu from being visited twice.
    QList<QMenu *> Menus = {F->pop_Str, F->pop_g, F->pop_Find_in_Files, F->pop_Segment};
    for (QAction *Top : F->MainMenu1->actions())
        if (Top->menu())
            Menus.append(Top->menu());
    for (qsizetype i = 0; i < Menus.size(); ++i)
        for (QAction *A : Menus[i]->actions())
            if (A->menu() && !Menus.contains(A->menu()))
                Menus.append(A->menu());
    return Menus;
}

// The design's menu items (bookmark entries and separators have no component name).
QList<QAction *> Localized_Items(Tfrm_main *F)
{
    // Top-level main-menu actions are always included, without the name filter. Deeper items count
    // only when their name starts with mnu_ or mn_. For a submenu, the name taken is that of the
    // menu it opens.
    QList<QAction *> Items = F->MainMenu1->actions();
    for (QMenu *M : Localized_Menus(F))
        for (QAction *A : M->actions()) {
            const QString Name = A->menu() ? A->menu()->objectName() : A->objectName();
            if (!A->isSeparator() && (Name.startsWith(QLatin1String("mnu_")) || Name.startsWith(QLatin1String("mn_"))))
                Items.append(A);
        }
    return Items;
}

// Uses the same naming rule as Localized_Items: a submenu's action is known by its menu's object
// name.
QString Name_Of(QAction *A) { return A->menu() ? A->menu()->objectName() : A->objectName(); }

// Every text the window shows and where its tool bar and panes stand.
QMap<QString, QString> Snapshot(Tfrm_main *F)
{
    // Keys are item names, plus widget names with .Hint, .Title, .Dir or .X, plus tab and
    // grid-title keys. Comparing two snapshots therefore compares texts, directions and positions
    // all at once.
    QMap<QString, QString> S;
    for (QAction *A : Localized_Items(F))
        S[Name_Of(A)] = A->text();
    // Unnamed widgets are skipped because every key is built from the object name.
    for (QWidget *W : F->findChildren<QWidget *>()) {
        if (W->objectName().isEmpty())
            continue;
        if (!W->toolTip().isEmpty())
            S[W->objectName() + QStringLiteral(".Hint")] = W->toolTip();
        // Only the first matching kind in this chain records a caption, so each widget is stored
        // under one caption key at most.
        if (auto *C = qobject_cast<TCollapsePanel *>(W))
            S[W->objectName() + QStringLiteral(".Title")] = C->Title();
        else if (auto *L = qobject_cast<TZelLabel *>(W))
            S[W->objectName()] = L->Caption();
        else if (auto *P = qobject_cast<TZelPanel *>(W))
            S[W->objectName()] = P->Caption();
        else if (auto *Q = qobject_cast<QLabel *>(W))
            S[W->objectName()] = Q->text();
        else if (auto *B = qobject_cast<QAbstractButton *>(W))
            S[W->objectName()] = B->text();
        // The layout direction of every named widget is stored as its enum number, so any
        // direction change shows up as a changed value.
        S[W->objectName() + QStringLiteral(".Dir")] = QString::number(W->layoutDirection());
    }
    // The x positions of these four widgets show where the tool bar and panes stand. Mirroring the
    // window moves them.
    for (QWidget *W : {static_cast<QWidget *>(F->bt_Save), static_cast<QWidget *>(F->bt_Show_Collaps_Host),
                       static_cast<QWidget *>(F->pnl_Grid), static_cast<QWidget *>(F->pnl_Extra)})
        S[W->objectName() + QStringLiteral(".X")] = QString::number(W->x());
    for (int i = 0; i < F->tab_MsgId->count(); ++i)
        S[QStringLiteral("tab_MsgId.%1").arg(i)] = F->tab_MsgId->tabText(i);
    // Column 0 is not recorded. Row 0 of each other column holds that column's title.
    for (int c = 1; c < F->g->ColCount(); ++c)
        S[QStringLiteral("g.Title.%1").arg(c)] = F->g->Cells(c, 0);
    return S;
}

// Lets the layouts finish what the new texts asked of them.
void Settle()
{
    // Runs three rounds of sending pending layout requests and processing events. A later round
    // handles requests that the previous round posted.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

using TestSupport::Has_Arabic;

// Each test starts from reset global state and default options with no options file. Every message
// box is answered No, and the test gets a 1000x700 main window whose grid is built.
struct Main_Localize : ::testing::Test {
    std::unique_ptr<Tfrm_main> Form;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;

    void SetUp() override
    {
        // State is reset before the form is constructed, so the form is created against defaults.
        uLocal::Reset_Local();
        Reset_Main_State();
        Set_Default_Options(Options);
        // The options file is removed so a test can check afterwards whether localizing wrote one.
        QFile::remove(uOptions::Options_File_Name());
        // Every message box raised during the test is answered No without waiting.
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>(
            [](const uMsgBox::TMsg_Request &) { return uMsgBox::IDNO; });
        Form = std::make_unique<Tfrm_main>();
        Form->resize(1000, 700);
        Build_Grid_Columns();
        Setup_Main_Grid();
    }
    void TearDown() override
    {
        // Teardown order matters: the catalog is released before the form. The box scope outlives
        // the form, so anything asked during destruction is still answered. Localization is
        // cleared last.
        Po_List.reset();
        Form.reset();
        Reset_Main_State();
        Boxes.reset();
        uLocal::Reset_Local();
    }
    void Localize_In(const QString &File)
    {
        // A fatal failure here only leaves this helper; the calling test keeps running. An empty
        // path is how tests return to English.
        ASSERT_TRUE(Apply_Localization(File));
        // Localize pushes the loaded texts into the window. Settle then lets layouts catch up
        // before any positions are read.
        Form->Localize();
        Settle();
    }
};

TEST_F(Main_Localize, PseudoLocalizationReachesEveryTextAndMirrorsTheWindow)
{
    // The window is shown so the layouts give real geometry for the mirroring checks.
    Form->show();
    Localize_In(Write_Pseudo_Localization(TestSupport::App_Folder() + QStringLiteral("pseudo.local")));
    Tfrm_main *F = Form.get();

    // Every item of the five menus, submenus included, with its fixed addition.
    const QList<QAction *> Items = Localized_Items(F);
    // 134 is a floor, so a menu that loses items is noticed.
    EXPECT_GE(Items.size(), 134);
    for (QAction *A : Items)
        EXPECT_TRUE(A->text().startsWith(u'[')) << Name_Of(A).toStdString() << ": " << A->text().toStdString();
    // Each expected text shows what the window appends outside the translated part: dots, a
    // shortcut after two spaces, a doubled ampersand, or nothing at all.
    const std::pair<QAction *, QString> Additions[] = {
        {F->mnu_Open, "[&Open]..."},
        {F->mnu_View_Domain, "[Filter by Domain].."},
        {F->mnu_Goto_Next_Translated, "[Translated]  Ctrl+Alt+T"},
        {F->mnu_Fuzzy_G, "[Toggle Translation as Not Ready (Fuzzy)]  Alt+Z"},
        {F->mnu_Unset_All_Fuzzy, "[Set All Fuzzy Translations as Not-Fuzzy].."},
        {F->mnu_Find_And_Translate, "[Find && &Translate]"},
        {F->mnu_Help->menuAction(), "[&Help]"},
        {F->mnu_Segment_Split, "[Split Here]"},
    };
    for (const auto &[A, Text] : Additions)
        EXPECT_EQ(A->text(), Text) << Name_Of(A).toStdString();
    // Every row of the main menu's table, by its own source text and addition (the lookup ignores
    // letter case and ampersands, so a unit of "Save" serves "&Save").
    const auto Loose = [](const QString &Text) { return uLocal::Remove_Ampersands(Text).toLower(); };
    // Menu_Row_Action maps a table row to its action. The expected text is the row's caption in
    // brackets followed by its Added suffix, both compared loosely.
    for (const TMenu_Row &Row : Main_Menu_Table())
        EXPECT_EQ(Loose(Menu_Row_Action(*F, Row)->text()),
                  Loose(u'[' + QString::fromUtf8(Row.Caption) + u']' + QLatin1String(Row.Added)))
            << Row.Name;

    // Every hint of the window (the status bar builds its own).
    for (QWidget *W : F->findChildren<QWidget *>()) {
        // The status bar and its children are skipped because they build their own hints.
        if (W->toolTip().isEmpty() || W == F->StatusBar1 || F->StatusBar1->isAncestorOf(W))
            continue;
        EXPECT_TRUE(W->toolTip().startsWith(u'['))
            << W->objectName().toStdString() << ": " << W->toolTip().toStdString();
    }
    // These widgets must have a hint at all, so the bracket check above cannot pass merely because
    // a hint is empty.
    for (QWidget *W : std::initializer_list<QWidget *>{F->txtMsgId, F->txtMsgId_Plural, F->txtMsgStr, F->bt_Save,
                                                       F->lbl_Percentage, F->bt_Columns, F->lbl_Find})
        EXPECT_FALSE(W->toolTip().isEmpty()) << W->objectName().toStdString();

    // Captions, pane titles and tabs with their additions.
    EXPECT_EQ(F->clpAttribures->Title(), QStringLiteral("   [Attributes]"));
    EXPECT_EQ(F->clpReference->Title(), QStringLiteral("   [Reference]"));
    EXPECT_EQ(F->clpTranslator_Comments->Title(), QStringLiteral("   [Translator Comments]"));
    EXPECT_EQ(F->clpCandidates->Title(), QStringLiteral("   [Translation Candidates]"));
    EXPECT_EQ(F->clpAuto_Ccomments->Title(), QStringLiteral("   [Auto Comments]"));
    EXPECT_EQ(F->lbl_Find->Caption(), QStringLiteral("[Find]:"));
    EXPECT_EQ(F->bt_Comments->Caption(), QStringLiteral("    [Comments]"));
    // A unit that differs only in letter case serves the lookup too.
    EXPECT_EQ(F->bt_TM->Caption().toLower(), QStringLiteral("    [translation candidates]"));
    EXPECT_EQ(F->lbl_Filtered->text(), QStringLiteral("[Filtered]"));
    EXPECT_EQ(F->lbl_Trig_Fuzzy->Caption(), QStringLiteral("[Ready]"));
    EXPECT_EQ(F->lbl_Active_TM_Label->text(), QStringLiteral("[Active TM]"));
    // With no memory loaded, this label shows the translated none text.
    EXPECT_EQ(F->lbl_Active_TM->text(), QStringLiteral("[None (Double click to load TM)]"));
    for (QAbstractButton *B : std::initializer_list<QAbstractButton *>{
             F->chk_Enable_Sugg, F->chk_Progressive_TM, F->chk_TM_Use_Catalog, F->btTest, F->bt_Show_Collaps_Host})
        EXPECT_TRUE(B->text().startsWith(u'[')) << B->objectName().toStdString();
    ASSERT_EQ(F->tab_MsgId->count(), 2);
    EXPECT_EQ(F->tab_MsgId->tabText(0), QStringLiteral("[Single]"));
    EXPECT_EQ(F->tab_MsgId->tabText(1), QStringLiteral("[Plural]"));

    // The grid's column titles.
    EXPECT_EQ(F->g->Cells(1, 0), QStringLiteral("[Index]"));
    EXPECT_EQ(F->g->Cells(2, 0), QStringLiteral("[Message text]"));
    EXPECT_EQ(F->g->Cells(3, 0), QStringLiteral("[Translated text]"));

    // Mirrored, with the English source texts left to right.
    EXPECT_EQ(F->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(F->MainMenu1->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(F->pop_g->layoutDirection(), Qt::RightToLeft);
    EXPECT_GT(F->bt_Save->x(), F->pnl_ToolBar->width() / 2);
    EXPECT_EQ(F->txtMsgId->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(F->txtMsgId_Plural->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(F->txtMsgStr->layoutDirection(), Qt::RightToLeft);

    // The start window in the same language.
    Tfrm_Intro Intro;
    Intro.show();
    EXPECT_EQ(Intro.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Intro.lbl_Close->Caption(), QStringLiteral("[Close]"));
    // The close button pads its caption with two spaces before the brackets and three after.
    EXPECT_TRUE(Intro.bt_Close->Caption().startsWith(QLatin1String("  [")));
    EXPECT_TRUE(Intro.bt_Close->Caption().endsWith(QLatin1String("]   ")));
    EXPECT_EQ(Intro.lbl_Recent->Caption(), QStringLiteral("[Recently opened files]:"));
    EXPECT_EQ(Intro.chk_Show_Not->text(), QStringLiteral("[Don't show this window next time]"));
    for (TZelLabel *L : {Intro.lbl_Gettext, Intro.lbl_Open, Intro.lbl_Update, Intro.lbl_New, Intro.lbl_bt1,
                         Intro.lbl_bt2, Intro.lbl_bt3, Intro.lbl_bt4})
        EXPECT_TRUE(L->Caption().startsWith(u'[')) << L->objectName().toStdString();
    Intro.hide();
}

TEST_F(Main_Localize, EnglishTextsCarryTheirAdditions)
{
    // Without Apply_Localization, Localize uses the English sources but still appends each
    // addition.
    Form->Localize();
    Tfrm_main *F = Form.get();
    EXPECT_EQ(F->mnu_Goto_Next_Translated->text(), QStringLiteral("Translated  Ctrl+Alt+T"));
    EXPECT_EQ(F->mnu_Save_As->text(), QStringLiteral("Save &As..."));
    EXPECT_EQ(F->clpAttribures->Title(), QStringLiteral("   Attributes"));
    // Each pane title has its own padding, so Reference gets six spaces where Attributes gets
    // three.
    EXPECT_EQ(F->clpReference->Title(), QStringLiteral("      Reference"));
    EXPECT_EQ(F->layoutDirection(), Qt::LeftToRight);
}

TEST_F(Main_Localize, RepeatedRunsChangeNothingAndEnglishComesBackUnchanged)
{
    Form->show();
    Form->Localize();
    Settle();
    // A second run must give an identical snapshot. Localizing is thus idempotent and never stacks
    // additions.
    const QMap<QString, QString> English = Snapshot(Form.get());
    Form->Localize();
    Settle();
    EXPECT_EQ(Snapshot(Form.get()), English);

    Localize_In(Arabic_File());
    const QMap<QString, QString> Arabic = Snapshot(Form.get());
    // Checks that the Arabic snapshot really differs from English, so the comparisons that follow
    // mean something.
    EXPECT_NE(Arabic, English);
    Form->Localize();
    Settle();
    EXPECT_EQ(Snapshot(Form.get()), Arabic) << "a second run in Arabic changed the window";

    // The empty path returns to English. Each key is compared on its own for a readable failure,
    // then the key sets and sizes.
    Localize_In(QString());
    const QMap<QString, QString> Back = Snapshot(Form.get());
    for (auto It = English.cbegin(); It != English.cend(); ++It)
        EXPECT_EQ(Back.value(It.key()), It.value()) << It.key().toStdString();
    EXPECT_EQ(Back.keys(), English.keys());
    EXPECT_EQ(Back.size(), English.size());
}

TEST_F(Main_Localize, ArabicWindowIsMirroredFullyArabicAndRendered)
{
    // The recent list is cleared so the start window lists no files.
    Recent_Files.clear();
    Form->show();
    Localize_In(Arabic_File());
    Tfrm_main *F = Form.get();
    EXPECT_EQ(F->layoutDirection(), Qt::RightToLeft);
    // Every pop-up reads right to left too (their texts stand at the right).
    for (const QMenu *Menu : F->findChildren<QMenu *>())
        EXPECT_EQ(Menu->layoutDirection(), Qt::RightToLeft) << Menu->objectName().toStdString();
    for (QAction *A : Localized_Items(F))
        EXPECT_TRUE(Has_Arabic(A->text())) << Name_Of(A).toStdString() << ": " << A->text().toStdString();
    for (QWidget *W : F->findChildren<QWidget *>()) {
        if (!W->toolTip().isEmpty() && !F->StatusBar1->isAncestorOf(W)) {
            EXPECT_TRUE(Has_Arabic(W->toolTip())) << W->objectName().toStdString();
        }
    }
    for (TCollapsePanel *P : F->findChildren<TCollapsePanel *>())
        EXPECT_TRUE(Has_Arabic(P->Title())) << P->objectName().toStdString();
    // A listener hears each tab bar by its name: the plural forms' bars too, shown with a plural message.
    const QList<QTabBar *> Bars = F->findChildren<QTabBar *>();
    EXPECT_GE(Bars.size(), 2);
    for (QTabBar *Bar : Bars)
        EXPECT_TRUE(Has_Arabic(QAccessible::queryAccessibleInterface(Bar)->text(QAccessible::Name)))
            << Bar->objectName().toStdString();
    for (int c = 1; c < F->g->ColCount(); ++c)
        EXPECT_TRUE(Has_Arabic(F->g->Cells(c, 0))) << c;
    // No English word is left on a visible button or label.
    static const QRegularExpression Latin(QStringLiteral("[A-Za-z]"));
    for (QWidget *W : F->findChildren<QWidget *>()) {
        // Hidden widgets and the status bar are skipped.
        if (!W->isVisibleTo(F) || F->StatusBar1->isAncestorOf(W))
            continue;
        QString Text;
        if (auto *L = qobject_cast<TZelLabel *>(W))
            Text = L->Caption();
        else if (auto *Q = qobject_cast<QLabel *>(W))
            Text = Q->text();
        else if (auto *B = qobject_cast<QAbstractButton *>(W))
            Text = B->text();
        EXPECT_FALSE(Text.contains(Latin)) << W->objectName().toStdString() << ": " << Text.toStdString();
    }

    // The pictures are saved beside the test executable.
    const QString Folder = QCoreApplication::applicationDirPath() + u'/';
    const QImage Main_Picture = F->grab().toImage();
    ASSERT_FALSE(Main_Picture.isNull());
    EXPECT_TRUE(Main_Picture.save(Folder + QStringLiteral("main_window_arabic.png")));

    Tfrm_Intro Intro;
    Intro.show();
    QApplication::processEvents();
    for (TZelLabel *L : {Intro.lbl_Close, Intro.lbl_Gettext, Intro.lbl_Open, Intro.lbl_Update, Intro.lbl_New,
                         Intro.lbl_bt1, Intro.lbl_bt2, Intro.lbl_bt3, Intro.lbl_bt4, Intro.lbl_Recent})
        EXPECT_TRUE(Has_Arabic(L->Caption())) << L->objectName().toStdString();
    EXPECT_TRUE(Has_Arabic(Intro.chk_Show_Not->text()));
    EXPECT_TRUE(Has_Arabic(Intro.SpeedButton1->text()));
    EXPECT_TRUE(Intro.grab().toImage().save(Folder + QStringLiteral("start_window_arabic.png")));
    Intro.hide();
}

// Every item of the menus and pop-ups is heard by its words, in English and in Arabic: the shortcut a
// caption shows after them (the go-to-next keys, Alt+Z) is heard as its key, and still shown.
TEST_F(Main_Localize, MenuItemsAreHeardWithoutTheKeysTheirCaptionsShow)
{
    // Key matches a tab or a Ctrl, Alt or Shift combination, which is the form a shown shortcut
    // takes.
    Graphics::Hear_Menu_Items_By_Words();
    static const QRegularExpression Key(QStringLiteral("\\t|(Ctrl|Alt|Shift)\\+"));
    Tfrm_main *F = Form.get();
    for (const QString &Language : {QString(), Arabic_File()}) {
        SCOPED_TRACE(Language.isEmpty() ? "English" : "Arabic");
        Localize_In(Language);
        // The grid's pop-up writes its go-to-next captions as it opens.
        for (int Opening = 0; Opening < 2; ++Opening) {
            if (Opening == 1)
                Build_Grid_Popup(-1);
            for (QAction *A : Localized_Items(F)) {
                const QString Name = QAccessible::queryAccessibleInterface(A)->text(QAccessible::Name);
                EXPECT_FALSE(Name.contains(Key)) << Name_Of(A).toStdString() << " is heard as " << Name.toStdString();
                EXPECT_FALSE(Name.trimmed().isEmpty()) << Name_Of(A).toStdString();
            }
            for (QAction *A : {F->mnu_Goto_Next_Translated, F->mnu_Fuzzy_G, F->mnu_Fuzzy}) {
                // Shown is the text after the last tab, then after the last double space. For
                // example, "Translated  Ctrl+Alt+T" gives "Ctrl+Alt+T", which must be the
                // accessible accelerator.
                const QString Shown = A->text().section(u'\t', -1).split(QStringLiteral("  ")).last();
                EXPECT_TRUE(Shown.contains(Key)) << Name_Of(A).toStdString() << " shows no key: " << A->text().toStdString();
                EXPECT_EQ(QAccessible::queryAccessibleInterface(A)->text(QAccessible::Accelerator), Shown.trimmed())
                    << Name_Of(A).toStdString();
            }
        }
    }
}

// The find box is heard by the label Qt ties to it, named by its mode, in English and in Arabic:
// not by what it last searched, which Qt makes a box's own name.
TEST_F(Main_Localize, TheFindBoxIsNamedByItsModeNotByItsLastSearch)
{
    Form->show();
    Tfrm_main *F = Form.get();
    // Collects the names of every label related to the find box, joined with |. A single tied
    // label yields just its name.
    const auto Heard_As = [F] {
        QStringList Labels;
        for (const auto &[Label, Relation] : QAccessible::queryAccessibleInterface(F->txtFind)->relations(QAccessible::Label))
            Labels << Label->text(QAccessible::Name);
        return Labels.join(u'|');
    };
    for (const QString &Language : {QString(), Arabic_File()}) {
        SCOPED_TRACE(Language.isEmpty() ? "English" : "Arabic");
        Localize_In(Language);
        // Typing "Go" checks that the box's last search does not become the name it is heard by.
        F->txtFind->setEditText(QStringLiteral("Go"));
        EXPECT_EQ(Heard_As(), Local_Text(QStringLiteral("Find")));
        Set_Find_Mode(TFind_Mode::Filter);
        EXPECT_EQ(Heard_As(), Local_Text(QStringLiteral("Filter")));
        Set_Find_Mode(TFind_Mode::Find);
        EXPECT_EQ(Heard_As(), Local_Text(QStringLiteral("Find")));
        // lbl_Find_Name must stay hidden while it gives the box its name.
        EXPECT_FALSE(F->lbl_Find_Name->isVisible()) << "the name shows beside the caption";
    }
}

TEST_F(Main_Localize, ColumnsComeFromTheOptionsAndNothingIsSaved)
{
    // The catalog is copied into a temporary folder, so loading and editing it cannot touch the
    // test data.
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("c.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/local/intro.po")), Path));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    Goto_Entry(2);
    ASSERT_EQ(Current_Index, 2);

    // Turning on Reference and Context adds two titles after the three fixed ones. Context is
    // titled "Msg Context".
    Options.Grid.Reference = true;
    Options.Grid.Context = true;
    Localize_In(Write_Pseudo_Localization(TestSupport::App_Folder() + QStringLiteral("pseudo.local")));
    QStringList Titles;
    for (int c = 1; c < Form->g->ColCount(); ++c)
        Titles << Form->g->Cells(c, 0);
    EXPECT_EQ(Titles, QStringList({"[Index]", "[Message text]", "[Translated text]", "[Reference]", "[Msg Context]"}));
    EXPECT_EQ(Current_Index, 2) << "the entry shown must stay";
    EXPECT_FALSE(QFile::exists(uOptions::Options_File_Name())) << "localizing must not write the options";
    // Localizing must leave no grid rebuild flagged as running.
    EXPECT_FALSE(Grid_Rebuilding);
}

// Sets Localization directly, without the fixture, and resets it at the end. The orientation match
// is case sensitive.
TEST(Main_Window_Direction, OnlyLowerCaseRtlMirrors)
{
    const std::pair<const char *, bool> Cases[] = {
        {"rtl", true}, {"RTL", false}, {"Rtl", false}, {"ltr", false}, {"", false}};
    for (const auto &[Orientation, Rtl] : Cases) {
        Localization.Target_Language.Orientation = QString::fromLatin1(Orientation);
        EXPECT_EQ(Main_Window_Rtl(), Rtl) << Orientation;
    }
    uLocal::Reset_Local();
}
}

TEST_F(Main_Localize, ALoadedMemoryKeepsItsNameOnTheLabel)
{
    // A present TM_Catalog counts as a loaded memory, so Localize keeps the file name on the
    // label. Once it is reset, the label gets the none text again.
    TM_Catalog = std::make_unique<TPoList>();
    Form->lbl_Active_TM->setText(QStringLiteral("/tmp/memory.po"));
    Form->Localize();
    EXPECT_EQ(Form->lbl_Active_TM->text(), QStringLiteral("/tmp/memory.po"));
    TM_Catalog.reset();
    Form->Localize();
    EXPECT_EQ(Form->lbl_Active_TM->text(), QStringLiteral("None (Double click to load TM)"));
}

// In Arabic a path inside a question keeps its leading slash in front: the save question isolates
// it as left to right; in English the text is left as it was.
TEST_F(Main_Localize, TheSaveQuestionKeepsItsPathLeftToRightInArabic)
{
    QString Asked;
    // This scope sits inside the fixture's No answerer. It records the question text and answers
    // Cancel, which makes Confirm_Save_Changes return false.
    uMsgBox::TMsg_Box_Answer_Scope Answer([&](const uMsgBox::TMsg_Request &R) {
        Asked = R.Text;
        return uMsgBox::IDCANCEL;
    });
    Po_List = std::make_unique<TPoList>();
    Current_File = QStringLiteral("/home/user/po/de.po");
    Po_List->FileName = Current_File;
    Po_List->Modified = true;
    // English runs first, then Arabic, with the same modified catalog.
    for (const bool Arabic : {false, true}) {
        if (Arabic)
            Localize_In(Arabic_File());
        Asked.clear();
        EXPECT_FALSE(Confirm_Save_Changes());
        // The path is wrapped in U+2066 LEFT-TO-RIGHT ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
        // This form must appear only in Arabic, while the bare path appears in both languages.
        const QString Isolated = QChar(0x2066) + Current_File + QChar(0x2069);
        EXPECT_EQ(Asked.contains(Isolated), Arabic) << Asked.toStdString();
        EXPECT_TRUE(Asked.contains(Current_File)) << Asked.toStdString();
    }
}
