// Accelerator marks under the program's style, on every kind of control that draws one: a mark whose
// underline would change the letters of its caption (an Arabic word cut apart, a ligature broken)
// leaves the caption drawn exactly as without the mark; any other mark is still underlined.
#include "controls/accel_marks.h"
#include "controls/drawn_text_support.h"
#include "controls/zel_label.h"
#include "controls/zel_panel.h"
#include "foundation/ui/file_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct TKind {
    const char *Name;
    std::function<QWidget *(const QString &Caption)> Make;
};

const std::vector<TKind> &Kinds()
{
    static const std::vector<TKind> Rows = {
        {"push button", [](const QString &C) { return new QPushButton(C); }},
        {"check box", [](const QString &C) { return new QCheckBox(C); }},
        {"radio button", [](const QString &C) { return new QRadioButton(C); }},
        {"label with a buddy",
         [](const QString &C) {
             auto *L = new QLabel(C);
             L->setBuddy(new QLineEdit(L));
             return L;
         }},
        {"group box", [](const QString &C) { return new QGroupBox(C); }},
        {"tab bar",
         [](const QString &C) {
             auto *T = new QTabBar;
             T->addTab(C);
             return T;
         }},
        {"tool button",
         [](const QString &C) {
             auto *T = new QToolButton;
             T->setToolButtonStyle(Qt::ToolButtonTextOnly);
             T->setText(C);
             return T;
         }},
        {"menu",
         [](const QString &C) {
             auto *M = new QMenu;
             M->addAction(C);
             return M;
         }},
        {"menu bar",
         [](const QString &C) {
             auto *B = new QMenuBar;
             B->addMenu(C);
             return B;
         }},
        {"program's label",
         [](const QString &C) {
             auto *L = new TZelLabel(nullptr);
             L->SetCaption(C);
             return L;
         }},
        {"program's panel",
         [](const QString &C) {
             auto *P = new TZelPanel;
             P->SetCaption(C);
             return P;
         }},
    };
    return Rows;
}

struct TDrawing {
    QList<TestSupport::TDrawn_Run> Runs;
    bool Underlined = false;
};

TDrawing Drawn(const TKind &Kind, const QString &Caption, Qt::LayoutDirection Direction)
{
    const std::unique_ptr<QWidget> W(Kind.Make(Caption));
    W->setLayoutDirection(Direction);
    W->ensurePolished();
    W->resize(240, qMax(30, W->sizeHint().height()));
    TDrawing D{TestSupport::Drawn_Runs(W.get())};
    D.Underlined = std::any_of(D.Runs.cbegin(), D.Runs.cend(), [](const auto &R) { return R.Underlined; });
    return D;
}

struct Accel_Marks : ::testing::Test {
    static void SetUpTestSuite() { Graphics::Use_Mark_Style(); }
};

TEST_F(Accel_Marks, a_mark_that_would_change_the_letters_is_not_drawn_and_any_other_is)
{
    struct TCase {
        const char *Caption;
        bool Underlined;
        const char *Why;
    } Cases[] = {
        {"&فتح", false, "the marked letter joins the next one"},
        {"إ&ستبدال", false, "the marked letter joins the next one, though not the one before"},
        {"بحث &عن الكل", false, "a mark inside a sentence cuts its word"},
        {"&لا", false, "the mark would break the lam-alef ligature"},
        {"حفظ (&ح)", true, "the key shown after the words: a letter alone between brackets"},
        {"&إلغاء", false, "an underline under an alef reads as a hamza"},
        {"استبدال (&ا)", false, "under an alef alone too: the brackets show the key"},
        {"&Open", true, "Latin letters are shaped apart anyway"},
    };
    for (const TKind &Kind : Kinds())
        for (const TCase &C : Cases) {
            const QString Caption = QString::fromUtf8(C.Caption);
            QString Plain = Caption;
            Plain.remove(u'&');
            const auto Direction = Caption.at(1).unicode() < 0x80 ? Qt::LeftToRight : Qt::RightToLeft;
            const TDrawing Marked = Drawn(Kind, Caption, Direction), Bare = Drawn(Kind, Plain, Direction);
            const std::string Case = std::string(Kind.Name) + ": \"" + C.Caption + "\" drawn as " +
                                     TestSupport::Runs_Text(Marked.Runs).toStdString() + "; " + C.Why;
            EXPECT_EQ(Marked.Underlined, C.Underlined) << Case;
            EXPECT_EQ(TestSupport::Drawn_Glyphs(Marked.Runs), TestSupport::Drawn_Glyphs(Bare.Runs)) << Case;
            EXPECT_FALSE(Bare.Underlined) << Case;
        }
}

// Qt's own file dialog, made readable for a right-to-left interface, gives its buttons a style of
// its own: their marks are judged there as under the program's style.
TEST_F(Accel_Marks, the_buttons_of_qt_s_own_file_dialog_keep_an_arabic_word_whole)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QFileDialog Dialog;
    Prepare_File_Dialog(Dialog);
    auto *Box = Dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(Box) << "Qt's own dialog was not built";
    const QList<QPushButton *> Buttons = Box->findChildren<QPushButton *>();
    ASSERT_FALSE(Buttons.isEmpty());
    for (QPushButton *B : Buttons) {
        // As Qt's Arabic texts write Open: the mark on a letter joined to the next one.
        B->setText(QStringLiteral("ا&فتح"));
        const QList<TestSupport::TDrawn_Run> Marked = TestSupport::Drawn_Runs(B);
        B->setText(QStringLiteral("افتح"));
        const QList<TestSupport::TDrawn_Run> Plain = TestSupport::Drawn_Runs(B);
        EXPECT_EQ(TestSupport::Drawn_Glyphs(Marked), TestSupport::Drawn_Glyphs(Plain))
            << "drawn as " << TestSupport::Runs_Text(Marked).toStdString();
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Over a system style that gives dialog buttons pictures, the program's style gives them none, as
// its own buttons have none: beside a picture an Arabic caption is pressed against its border.
TEST(Dialog_Buttons, qt_s_own_dialog_buttons_carry_no_picture)
{
    struct TPictures_Style : QProxyStyle {
        int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                      QStyleHintReturn *Return) const override
        {
            return Hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1
                                                                : QProxyStyle::styleHint(Hint, Option, Widget, Return);
        }
    };
    Graphics::TMark_Style Style(new TPictures_Style);
    QDialogButtonBox Box;
    Box.setStyle(&Style);
    Box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (const QAbstractButton *B : Box.buttons())
        EXPECT_TRUE(B->icon().isNull()) << B->text().toStdString();
}

// A menu item is heard by its words: without its mark, and without the key an Arabic caption shows
// after them, in the menu bar and in a menu; its key is still its key.
TEST_F(Accel_Marks, a_menu_item_is_named_by_its_words_without_the_key_it_shows)
{
    QMenuBar Bar;
    QMenu *File = Bar.addMenu(QStringLiteral("ملف (&م)"));
    const struct {
        QString Caption, Name;
    } Cases[] = {{QStringLiteral("&Open..."), QStringLiteral("Open...")},
                 {QStringLiteral("فتح (&ف)..."), QStringLiteral("فتح...")},
                 {QStringLiteral("Save && Close"), QStringLiteral("Save & Close")}};
    for (const auto &C : Cases)
        File->addAction(C.Caption);
    QAccessibleInterface *In_Bar = QAccessible::queryAccessibleInterface(&Bar)->child(0);
    ASSERT_TRUE(In_Bar);
    EXPECT_EQ(In_Bar->role(), QAccessible::MenuItem);
    EXPECT_EQ(In_Bar->text(QAccessible::Name), QStringLiteral("ملف"));
    ASSERT_EQ(In_Bar->childCount(), 1);
    QAccessibleInterface *Menu = In_Bar->child(0);
    ASSERT_EQ(Menu->childCount(), int(std::size(Cases)));
    for (int I = 0; I < Menu->childCount(); ++I) {
        QAccessibleInterface *Item = Menu->child(I);
        EXPECT_EQ(Item->text(QAccessible::Name), Cases[I].Name);
        EXPECT_EQ(Item->parent()->object(), File);
        EXPECT_EQ(Menu->indexOfChild(Item), I);
    }
    EXPECT_EQ(Menu->child(1)->text(QAccessible::Accelerator), QKeySequence(QStringLiteral("Alt+ف")).toString());
}

// A shortcut a caption shows after its words, laid out after a tab or written after two blanks, is
// no part of the item's name: it is heard as the item's key, and the caption still shows it.
TEST_F(Accel_Marks, a_menu_item_is_named_without_the_shortcut_its_caption_shows)
{
    QMenu Menu;
    const struct {
        QString Caption, Name, Key;
    } Cases[] = {
        {QStringLiteral("Translated\tCtrl+Alt+T"), QStringLiteral("Translated"), QStringLiteral("Ctrl+Alt+T")},
        {QStringLiteral("Toggle Translation as Not Ready (Fuzzy)  Alt+Z"),
         QStringLiteral("Toggle Translation as Not Ready (Fuzzy)"), QStringLiteral("Alt+Z")},
        {QStringLiteral("مترجمة  Ctrl+Alt+T"), QStringLiteral("مترجمة"), QStringLiteral("Ctrl+Alt+T")},
        {QStringLiteral("تبديل (&ت)\tCtrl+Alt+T"), QStringLiteral("تبديل"), QStringLiteral("Ctrl+Alt+T")},
        // Words that only look like a key stay: one blank, or no key after the blanks.
        {QStringLiteral("Copy Alt+Z"), QStringLiteral("Copy Alt+Z"), QString()},
        {QStringLiteral("Font  .."), QStringLiteral("Font  .."), QString()},
    };
    for (const auto &C : Cases)
        Menu.addAction(C.Caption);
    QAccessibleInterface *Shown = QAccessible::queryAccessibleInterface(&Menu);
    ASSERT_EQ(Shown->childCount(), int(std::size(Cases)));
    for (int I = 0; I < Shown->childCount(); ++I) {
        QAccessibleInterface *Item = Shown->child(I);
        EXPECT_EQ(Item->text(QAccessible::Name), Cases[I].Name) << Cases[I].Caption.toStdString();
        if (!Cases[I].Key.isEmpty()) {
            EXPECT_EQ(Item->text(QAccessible::Accelerator), Cases[I].Key) << Cases[I].Caption.toStdString();
            EXPECT_EQ(Item->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                      QStringList{Cases[I].Key});
        }
        EXPECT_EQ(Menu.actions().at(I)->text(), Cases[I].Caption) << "the caption lost its key";
    }
}

TEST_F(Accel_Marks, the_style_stays_one_when_put_on_again)
{
    QStyle *Style = QApplication::style();
    Graphics::Use_Mark_Style();
    EXPECT_EQ(QApplication::style(), Style);
}

}  // namespace
