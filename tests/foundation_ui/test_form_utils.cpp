// Window helpers: fitting forms into the work area, mirroring hand-placed children, list views, the
// open-file dialog seam, the rules every window keeps (Escape, names in words) and Ctrl+Tab out of
// an editor that types tabs.
#include "foundation/ui/form_utils.h"

#include "foundation/app_path.h"
#include "foundation/ui/open_file_seam.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QApplication>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(FormUtils, FitRectInArea)
{
    const QRect origin(0, 0, 1000, 800);
    const QRect shifted(100, 50, 1000, 800);  // a panel on the left and at the top
    const struct {
        const char *name;
        QRect area, form, expected;
    } cases[] = {
        {"inside stays", origin, {200, 100, 300, 200}, {200, 100, 300, 200}},
        {"inside a shifted area stays", shifted, {850, 600, 200, 200}, {850, 600, 200, 200}},
        {"too low moves up with a margin", origin, {200, 700, 300, 200}, {200, 580, 300, 200}},
        {"too low in a shifted area", shifted, {300, 750, 300, 200}, {300, 630, 300, 200}},
        {"too far right moves left", shifted, {1000, 100, 300, 200}, {795, 100, 300, 200}},
        {"larger than the area fills it less 10", shifted, {500, 500, 2000, 1500}, {100, 50, 990, 790}},
        {"left of the area comes in", origin, {-50, -20, 300, 200}, {0, 0, 300, 200}},
    };
    for (const auto &c : cases) {
        const QRect fitted = uCommon::Fit_Rect_In_Area(c.form, c.area);
        EXPECT_EQ(fitted, c.expected) << c.name;
        EXPECT_TRUE(c.area.contains(fitted)) << c.name;
    }
}

TEST(FormUtils, FitFormOnItsScreen)
{
    QWidget form;
    form.setGeometry(5000, 5000, 300, 200);
    uCommon::Fit_Form_On_Screen(&form);
    const QRect area = (form.screen() ? form.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    EXPECT_TRUE(area.contains(form.frameGeometry())) << area.width() << "x" << area.height();
    EXPECT_EQ(form.size(), QSize(300, 200));
}

TEST(FormUtils, MirrorAnchorsTwiceRestores)
{
    QWidget parent;
    parent.resize(400, 300);
    auto *label = new QWidget(&parent);
    label->setGeometry(10, 20, 100, 30);
    auto *box = new QWidget(&parent);
    box->setGeometry(200, 0, 150, 100);
    auto *inner = new QWidget(box);
    inner->setGeometry(5, 5, 40, 20);
    auto *laid_out = new QWidget(&parent);
    laid_out->setGeometry(0, 200, 200, 50);
    auto *layout = new QHBoxLayout(laid_out);
    auto *button = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(button);
    button->setGeometry(3, 4, 50, 20);

    QelUtil::Mirror_Anchors(&parent);
    EXPECT_EQ(label->geometry(), QRect(290, 20, 100, 30));
    EXPECT_EQ(box->geometry(), QRect(50, 0, 150, 100));
    EXPECT_EQ(inner->geometry(), QRect(105, 5, 40, 20));
    EXPECT_EQ(button->pos(), QPoint(3, 4)) << "a layout places its own children";

    QelUtil::Mirror_Anchors(&parent);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(box->geometry(), QRect(200, 0, 150, 100));
    EXPECT_EQ(inner->geometry(), QRect(5, 5, 40, 20));
}

TEST(FormUtils, ListViewRightToLeft)
{
    QTableView view;
    QelUtil::Set_ListView_Rtl(&view, true);
    EXPECT_EQ(view.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(view.horizontalHeader()->layoutDirection(), Qt::RightToLeft);
    QelUtil::Set_ListView_Rtl(&view, false);
    EXPECT_EQ(view.horizontalHeader()->layoutDirection(), Qt::LeftToRight);
}

// Every pane of a horizontal splitter, nested ones too, lies inside its splitter in both directions.
TEST(FormUtils, SplittersKeepTheirPanesInsideRightToLeft)
{
    QWidget form;
    form.resize(401, 200);
    auto *outer = new QSplitter(Qt::Horizontal);
    auto *layout = new QHBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outer);
    auto *start = new QWidget(outer);
    auto *inner = new QSplitter(Qt::Horizontal, outer);
    auto *inner_start = new QWidget(inner);
    new QWidget(inner);
    auto *down = new QSplitter(Qt::Vertical, start);
    new QWidget(down);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const auto places = [&] {
        QApplication::processEvents();
        return QList<QRect>{start->geometry(), inner->geometry(), inner_start->geometry()};
    };
    const QList<QRect> ltr = places();
    const QList<QWidget *> parents = {outer, outer, inner};
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        form.setLayoutDirection(direction);
        QelUtil::Keep_Splitters_Inside(&form);
        // The panes are placed again as the window is sized, an odd width and an even one.
        for (const int width : {420, 401}) {
            form.resize(width, 200);
            const QList<QRect> now = places();
            for (qsizetype i = 0; i < now.size(); ++i)
                EXPECT_TRUE(parents[i]->rect().contains(now[i]))
                    << i << ": " << now[i].x() << "+" << now[i].width() << " in " << parents[i]->width();
            // The start pane still begins at the start edge.
            EXPECT_EQ(direction == Qt::RightToLeft ? outer->width() - now[0].right() - 1 : now[0].x(), 0);
        }
        EXPECT_EQ(down->contentsMargins(), QMargins()) << "a vertical splitter has no sides to mirror";
    }
    EXPECT_EQ(places(), ltr);
}

TEST(FormUtils, SelectFileThroughTheDialogSeam)
{
    const struct {
        const char *filter, *qt;
    } filters[] = {
        {"Catalogs|*.po;*.pot|All files|*.*", "Catalogs (*.po *.pot);;All files (*)"},
        {"Local files (*.local)|*.local", "Local files (*.local)"},
        {"GNU GetText Catalog Files (*.po; *.pot)|*.po; *.pot", "GNU GetText Catalog Files (*.po *.pot)"},
        {"Version (beta)|*.po", "Version (*.po)"},
        {"", ""},
    };
    for (const auto &c : filters)
        EXPECT_EQ(uCommon::Qt_File_Filter(QString::fromLatin1(c.filter)), c.qt) << c.filter;

    QString asked_folder, asked_filter, answer = QStringLiteral("/data/x.local");
    const uCommon::TOpen_File_Hook_Scope hook([&](const QString &, const QString &folder, const QString &filter) {
        asked_folder = folder;
        asked_filter = filter;
        return answer;
    });
    EXPECT_EQ(uCommon::Select_File(QStringLiteral("Local|*.local")), "/data/x.local");
    EXPECT_EQ(asked_folder, Foundation::Get_App_Path());
    EXPECT_EQ(asked_filter, "Local (*.local)");
    answer.clear();
    EXPECT_EQ(uCommon::Select_File(QStringLiteral("Local|*.local")), "");
}

// Each control that takes the focus is named in words: a sign by its hint, a field by its label, a
// caption without its blanks, an editable box's field as its box; what the form named itself stays,
// and the rule's own names follow the texts they come from.
TEST(FormUtils, FocusableControlsAreNamedInWordsByHintOrLabel)
{
    QWidget Form;
    auto *Layout = new QVBoxLayout(&Form);
    const auto Add = [&](auto *W, const char *Hint = "") {
        W->setToolTip(QString::fromUtf8(Hint));
        Layout->addWidget(W);
        return W;
    };
    auto *Dots = Add(new QToolButton, "Find in files");
    Dots->setText(QStringLiteral("..."));
    auto *Letter = Add(new QToolButton, "Highlight tags");
    Letter->setText(QStringLiteral("T"));
    auto *Words = Add(new QPushButton(QStringLiteral("&Ok")), "Accept");
    auto *Blanks = Add(new QPushButton(QStringLiteral("    General")));
    auto *Box = Add(new QCheckBox, "Select to associate");
    auto *Bare = Add(new QToolButton);
    Bare->setText(QStringLiteral("="));
    // A button a listener meets and presses though it takes no focus.
    auto *Unfocused = Add(new QToolButton, "Not a stop");
    Unfocused->setText(QStringLiteral("..."));
    Unfocused->setFocusPolicy(Qt::NoFocus);
    auto *Field_Label = Add(new QLabel(QStringLiteral("&Language:")));
    auto *Field = Add(new QLineEdit);
    Field_Label->setBuddy(Field);
    auto *Find_Label = Add(new QLabel(QStringLiteral("Find:")));
    auto *Find = Add(new QComboBox);
    Find->setEditable(true);
    Find_Label->setBuddy(Find);
    auto *Own = Add(new QListWidget, "Its hint");
    Own->setAccessibleName(QStringLiteral("Messages"));

    uCommon::Name_Controls(&Form);
    const struct {
        QWidget *Control;
        const char *Name;  // its accessible name; empty where its own text is read
    } Cases[] = {
        {Dots, "Find in files"},       {Letter, "Highlight tags"}, {Words, ""},          {Blanks, "General"},
        {Box, "Select to associate"},  {Bare, ""},                 {Unfocused, "Not a stop"}, {Field, "Language"},
        {Find, "Find"},                {Find->lineEdit(), "Find"}, {Own, "Messages"},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(C.Control->accessibleName().toStdString(), C.Name) << C.Control->metaObject()->className();

    // Another language: the hints and labels change, so do the rule's names; the form's own stays.
    Dots->setToolTip(QStringLiteral("البحث في الملفات"));
    Field_Label->setText(QStringLiteral("اللغة:"));
    Own->setToolTip(QStringLiteral("تلميح"));
    uCommon::Name_Controls(&Form);
    EXPECT_EQ(Dots->accessibleName(), QStringLiteral("البحث في الملفات"));
    EXPECT_EQ(Field->accessibleName(), QStringLiteral("اللغة"));
    EXPECT_EQ(Own->accessibleName(), QStringLiteral("Messages"));
    // A sign turned into words is read as it stands.
    Letter->setText(QStringLiteral("Tags"));
    uCommon::Name_Controls(&Form);
    EXPECT_EQ(Letter->accessibleName(), QString());

    EXPECT_FALSE(uCommon::Has_Words(QStringLiteral("...")));
    EXPECT_FALSE(uCommon::Has_Words(QStringLiteral("&T")));
    EXPECT_TRUE(uCommon::Has_Words(QStringLiteral("&Ok")));
    EXPECT_TRUE(uCommon::Has_Words(QStringLiteral("لا")));
}

// A caption that shows its key after its words ("حفظ (&ح)", as an Arabic caption does) is named
// by its words alone: the key is the control's key binding, and a listener hears it once. A caption
// holding an ampersand ("&&") is read as it stands.
TEST(FormUtils, ACaptionsShownKeyIsNoPartOfItsName)
{
    QWidget Form;
    auto *Layout = new QVBoxLayout(&Form);
    const struct {
        const char *Caption;
        const char *Heard;
    } Cases[] = {
        {"حفظ (&ح)", "حفظ"},
        {"كلمة كاملة (&ك)", "كلمة كاملة"},
        {"&Ok", "Ok"},
        {"Generate && Save", "Generate & Save"},
        {"توليد && حفظ", "توليد & حفظ"},
    };
    QList<QAbstractButton *> Buttons;
    for (const auto &C : Cases) {
        Buttons << new QPushButton(QString::fromUtf8(C.Caption));
        Buttons << new QCheckBox(QString::fromUtf8(C.Caption));
    }
    for (QAbstractButton *B : std::as_const(Buttons))
        Layout->addWidget(B);
    uCommon::Name_Controls(&Form);
    for (int I = 0; I < Buttons.size(); ++I) {
        QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(Buttons[I]);
        ASSERT_TRUE(Reader);
        EXPECT_EQ(Reader->text(QAccessible::Name).toStdString(), Cases[I / 2].Heard)
            << Buttons[I]->metaObject()->className() << " " << Cases[I / 2].Caption;
    }
}

// Controls of one window that would be heard by one name are told apart by the words around each:
// the label of the field a button fills, the pane or group box it lies in. A form's own names that
// are distinct stay; the same text in another control's field of its box is no second name.
TEST(FormUtils, ControlsOfAWindowAreToldApartByTheWordsAroundThem)
{
    QWidget Form;
    auto *Layout = new QVBoxLayout(&Form);
    // Two fields, each with its Browse button, in group boxes.
    QPushButton *Browse[2];
    const char *Fields[] = {"Location:", "Active TM:"};
    for (int I = 0; I < 2; ++I) {
        auto *Group = new QGroupBox(I == 0 ? QStringLiteral("External editor") : QStringLiteral("Translation memory"));
        auto *Grid = new QGridLayout(Group);
        auto *Label = new QLabel(QString::fromLatin1(Fields[I]));
        auto *Field = new QLineEdit;
        Label->setBuddy(Field);
        Browse[I] = new QPushButton(QStringLiteral("Browse.."));
        Grid->addWidget(Label, 0, 0);
        Grid->addWidget(Field, 0, 1);
        Grid->addWidget(Browse[I], 0, 2);
        Layout->addWidget(Group);
    }
    // Two panes, each with a wrap button in its title bar.
    QToolButton *Wrap[2];
    for (int I = 0; I < 2; ++I) {
        auto *Pane = new QWidget;
        auto *Bar = new QHBoxLayout;
        auto *Title = new QLabel(I == 0 ? QStringLiteral("  Original ") : QStringLiteral("  Translation "));
        Wrap[I] = new QToolButton;
        Wrap[I]->setText(QStringLiteral("\u21B5"));
        Wrap[I]->setToolTip(QStringLiteral("Toggle word wrap"));
        Bar->addWidget(Title);
        Bar->addWidget(Wrap[I]);
        auto *Column = new QVBoxLayout(Pane);
        Column->addLayout(Bar);
        auto *Text = new QPlainTextEdit;
        Title->setBuddy(Text);
        Column->addWidget(Text);
        Layout->addWidget(Pane);
    }
    // Three font frames inside one group box: a face box the frame names itself, and a "..." button.
    auto *Fonts = new QGroupBox(QStringLiteral("Editor font"));
    auto *Fonts_Layout = new QVBoxLayout(Fonts);
    QComboBox *Face[3];
    QToolButton *Dots[3];
    const char *Frames[] = {"Table font", "Original text font", "Translated text font"};
    for (int I = 0; I < 3; ++I) {
        auto *Frame = new QGroupBox(QString::fromLatin1(Frames[I]));
        auto *Row = new QHBoxLayout(Frame);
        Face[I] = new QComboBox;
        Face[I]->setAccessibleName(QStringLiteral("Font face"));
        Dots[I] = new QToolButton;
        Dots[I]->setText(QStringLiteral("..."));
        Dots[I]->setToolTip(QStringLiteral("Font dialog"));
        Row->addWidget(Face[I]);
        Row->addWidget(Dots[I]);
        Fonts_Layout->addWidget(Frame);
    }
    Layout->addWidget(Fonts);
    // Distinct names the form gave, and an editable box heard as its field too.
    auto *Po = new QCheckBox;
    Po->setAccessibleName(QStringLiteral("Associate: .po"));
    auto *Pot = new QCheckBox;
    Pot->setAccessibleName(QStringLiteral("Associate: .pot"));
    auto *Find_Label = new QLabel(QStringLiteral("Find:"));
    auto *Find = new QComboBox;
    Find->setEditable(true);
    Find_Label->setBuddy(Find);
    for (QWidget *W : {static_cast<QWidget *>(Po), static_cast<QWidget *>(Pot), static_cast<QWidget *>(Find_Label),
                       static_cast<QWidget *>(Find)})
        Layout->addWidget(W);

    const auto Heard = [](QWidget *W) {
        QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(W);
        return Reader ? Reader->text(QAccessible::Name).toStdString() : std::string("(none)");
    };
    const auto Check = [&] {
        const struct {
            QWidget *Control;
            const char *Heard;
        } Cases[] = {
            {Browse[0], "Browse, Location"},
            {Browse[1], "Browse, Active TM"},
            {Wrap[0], "Toggle word wrap, Original"},
            {Wrap[1], "Toggle word wrap, Translation"},
            {Face[0], "Font face, Table font"},
            {Face[2], "Font face, Translated text font"},
            {Dots[0], "Font dialog, Table font"},
            {Dots[1], "Font dialog, Original text font"},
            {Po, "Associate: .po"},
            {Pot, "Associate: .pot"},
            {Find, "Find"},
            {Find->lineEdit(), "Find"},
        };
        for (const auto &C : Cases)
            EXPECT_EQ(Heard(C.Control), C.Heard) << C.Control->metaObject()->className();
    };
    uCommon::Name_Controls(&Form);
    Check();
    // Named again (the window shown again), the names stay as they are.
    uCommon::Name_Controls(&Form);
    Check();

    // Another language: the form names its boxes anew and the words around change; so do the names.
    for (int I = 0; I < 3; ++I)
        Face[I]->setAccessibleName(QStringLiteral("نوع الخط"));
    static_cast<QGroupBox *>(Face[1]->parentWidget())->setTitle(QStringLiteral("خط النص الأصلي"));
    uCommon::Name_Controls(&Form);
    EXPECT_EQ(Heard(Face[1]), "نوع الخط, خط النص الأصلي");
    EXPECT_EQ(Heard(Face[0]), "نوع الخط, Table font");
    // A name no longer shared is read as it stands.
    Browse[1]->setText(QStringLiteral("Open.."));
    uCommon::Name_Controls(&Form);
    EXPECT_EQ(Heard(Browse[0]), "Browse..");
    EXPECT_EQ(Heard(Browse[1]), "Open..");
}

// A frame that names its box itself each time it shows, as the font frames do.
class TSelf_Naming_Frame : public QGroupBox {
public:
    explicit TSelf_Naming_Frame(const QString &Title) : QGroupBox(Title), Box(new QComboBox)
    {
        (new QHBoxLayout(this))->addWidget(Box);
    }
    QComboBox *Box;

protected:
    void showEvent(QShowEvent *Event) override
    {
        QGroupBox::showEvent(Event);
        Box->setAccessibleName(QStringLiteral("Font face"));
    }
};

// Controls that show in a shown window (a page switched to) are named as the window's were when it
// showed: their names are told apart too, though their own show named them alike again.
TEST(FormUtils, ControlsShownLaterInAShownWindowAreToldApart)
{
    QWidget Form;
    auto *Pages = new QStackedWidget;
    (new QVBoxLayout(&Form))->addWidget(Pages);
    Pages->addWidget(new QLineEdit);
    auto *Page = new QWidget;
    auto *Page_Layout = new QVBoxLayout(Page);
    TSelf_Naming_Frame *Frames[] = {new TSelf_Naming_Frame(QStringLiteral("Font")),
                                    new TSelf_Naming_Frame(QStringLiteral("Original text font"))};
    for (TSelf_Naming_Frame *F : Frames)
        Page_Layout->addWidget(F);
    Pages->addWidget(Page);
    uCommon::Keep_Window_Rules(&Form);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    Pages->setCurrentWidget(Page);
    const auto Told_Apart = [&] {
        return Frames[0]->Box->accessibleName() == QStringLiteral("Font face, Font") &&
               Frames[1]->Box->accessibleName() == QStringLiteral("Font face, Original text font");
    };
    EXPECT_TRUE(QTest::qWaitFor(Told_Apart, 2000))
        << Frames[0]->Box->accessibleName().toStdString() << " / " << Frames[1]->Box->accessibleName().toStdString();
}

// A window whose show sets its hints, as a window's localization does.
class THinted_Window : public QWidget {
public:
    THinted_Window() : Button(new QToolButton(this)) { Button->setText(QStringLiteral("...")); }
    QToolButton *Button;

protected:
    void showEvent(QShowEvent *Event) override
    {
        QWidget::showEvent(Event);
        Button->setToolTip(QStringLiteral("Browse"));
    }
};

// The rules kept from where a window is made: its controls are named after its own show handling,
// Escape closes it unless it is the window Escape must not close, and keeping them twice installs
// them once.
TEST(FormUtils, WindowRulesNameOnShowAndEscapeCloses)
{
    for (const auto Escape : {uCommon::TEscape::Closes, uCommon::TEscape::Stays}) {
        THinted_Window W;
        uCommon::Keep_Window_Rules(&W, Escape);
        uCommon::Keep_Window_Rules(&W, Escape);
        EXPECT_EQ(W.findChildren<QObject *>(QStringLiteral("tarnelo_window_rules")).size(), 1);
        W.show();
        EXPECT_EQ(W.Button->accessibleName(), QStringLiteral("Browse"));
        W.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
        W.Button->setFocus();
        QTest::keyClick(W.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(W.isVisible(), Escape == uCommon::TEscape::Stays);
    }
}

// Tab types a tab in an editor that takes it; Ctrl+Tab and Ctrl+Shift+Tab leave the editor for the
// controls after and before it.
TEST(FormUtils, CtrlTabLeavesAnEditorThatTypesTabs)
{
    QWidget W;
    auto *Layout = new QVBoxLayout(&W);
    auto *Before = new QLineEdit;
    auto *Editor = new QPlainTextEdit;
    auto *After = new QPushButton(QStringLiteral("Apply"));
    for (QWidget *C : {static_cast<QWidget *>(Before), static_cast<QWidget *>(Editor), static_cast<QWidget *>(After)})
        Layout->addWidget(C);
    W.show();
    W.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    Editor->setFocus();
    QTest::keyClick(W.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(Editor->toPlainText(), QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), Editor);
    QTest::keyClick(W.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), After);
    Editor->setFocus();
    QTest::keyClick(W.windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Before);
    EXPECT_EQ(Editor->toPlainText(), QStringLiteral("\t"));
}
}
