// Panel and label: enabled state handed to children, picture placement, frame painting, caption
// hits, exclusive selection among sibling labels, label text insets.
#include "controls/zel_label.h"
#include "controls/zel_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Graphics;

namespace {

// Fills the image black before painting, so any pixel the widget leaves unpainted reads black
// rather than holding undefined data.
QImage Render(QWidget &Widget)
{
    QImage Image(Widget.size(), QImage::Format_RGB32);
    Image.fill(Qt::black);
    Widget.render(&Image);
    return Image;
}

// The panel's enabled state is pushed to every descendant, nested panels and their children
// included, instead of each child keeping a state of its own.
TEST(Zel_Panel, Enabling_The_Panel_Enables_Every_Child_Again)
{
    TZelPanel Panel;
    auto *A = new QPushButton(&Panel);
    auto *B = new QPushButton(&Panel);
    auto *Inner = new TZelPanel(&Panel);
    auto *Deep = new QPushButton(Inner);
    B->setEnabled(false);  // disabled one by one before
    Panel.setEnabled(false);
    EXPECT_FALSE(A->isEnabled());
    EXPECT_FALSE(Deep->isEnabled());
    Panel.setEnabled(true);
    EXPECT_TRUE(A->isEnabled());
    // B comes back enabled although it was disabled by itself before the panel was, so enabling
    // the panel does not restore each child's earlier state.
    EXPECT_TRUE(B->isEnabled());
    EXPECT_TRUE(Inner->isEnabled());
    EXPECT_TRUE(Deep->isEnabled());

    // EnableControls reaches the children and leaves the panel as it is.
    Panel.SetEnableControls(false);
    EXPECT_TRUE(Panel.isEnabled());
    EXPECT_FALSE(A->isEnabled());
    // The nested panel counts as a child and is switched off with the buttons.
    EXPECT_FALSE(Inner->isEnabled());
    Panel.SetEnableControls(true);
    EXPECT_TRUE(A->isEnabled());
}

// A 40x20 picture in a 200x200 panel, with each placement flag added on top of the ones before.
TEST(Zel_Panel, Picture_Placement)
{
    TZelPanel Panel;
    Panel.resize(200, 200);
    QImage Picture(40, 20, QImage::Format_RGB32);
    Picture.fill(Qt::red);
    Panel.SetPicture(Picture);
    EXPECT_EQ(Panel.Picture_Rect(), QRect(0, 0, 40, 20));
    Panel.SetPictureAdjusted(true);
    // The expected rect keeps the picture's 2:1 shape at full width: 200 wide, 100 high, top at
    // (200 - 100) / 2 = 50.
    EXPECT_EQ(Panel.Picture_Rect(), QRect(0, 50, 200, 100));
    Panel.SetPictureCentered(true);  // centred wins over adjusted
    // Centred at the picture's own size: (200 - 40) / 2 = 80 and (200 - 20) / 2 = 90.
    EXPECT_EQ(Panel.Picture_Rect(), QRect(80, 90, 40, 20));
    Panel.SetPictureStrech(true);
    // Stretch fills the whole panel while adjusted and centred are still set.
    EXPECT_EQ(Panel.Picture_Rect(), QRect(0, 0, 200, 200));
    Panel.SetPicture(QImage());
    Panel.SetPictureStrech(false);
    // With no picture and stretch off, the rect still covers the whole panel.
    EXPECT_EQ(Panel.Picture_Rect(), QRect(0, 0, 200, 200));
}

TEST(Zel_Panel, Frame_Painting)
{
    TZelPanel Panel;
    Panel.resize(60, 30);
    Panel.SetColor(clWhite);
    Panel.SetPenColor(clRed);
    // A flat panel with the default single border draws a one-pixel frame in the pen colour on its
    // edge rows and fills the inside with its colour.
    QImage Framed = Render(Panel);
    EXPECT_EQ(Framed.pixelColor(30, 0), QColor(Qt::red));
    EXPECT_EQ(Framed.pixelColor(30, 29), QColor(Qt::red));
    EXPECT_EQ(Framed.pixelColor(30, 15), QColor(Qt::white));

    Panel.SetBorderStyle(bsNone);  // flat but no frame at all
    const QImage Plain = Render(Panel);
    for (const QPoint P : {QPoint(30, 0), QPoint(0, 15), QPoint(59, 15), QPoint(30, 29)})
        EXPECT_EQ(Plain.pixelColor(P), QColor(Qt::white)) << P.x() << "," << P.y();

    Panel.SetBorderStyle(bsSingle);
    Panel.SetFlat(false);  // raised: white top and left, silver bottom and right
    // The black fill keeps the white and silver edges from being mistaken for fill colour.
    Panel.SetColor(clBlack);
    const QImage Raised = Render(Panel);
    EXPECT_EQ(Raised.pixelColor(30, 0), QColor(Qt::white));
    EXPECT_EQ(Raised.pixelColor(0, 15), QColor(Qt::white));
    // 192, 192, 192 is the silver of the lower and right edges.
    EXPECT_EQ(Raised.pixelColor(30, 29), QColor(192, 192, 192));
    EXPECT_EQ(Raised.pixelColor(59, 15), QColor(192, 192, 192));
}

TEST(Zel_Panel, Gradient_Runs_From_The_Lightened_Colour_Down)
{
    TZelPanel Panel;
    Panel.resize(20, 50);
    Panel.SetBorderStyle(bsNone);
    Panel.SetColor(RGB_Color(0, 100, 200));
    Panel.SetGradiant(true);
    const QImage Image = Render(Panel);
    // 80 per cent towards white: 0 -> 204, 100 -> 224, 200 -> 244.
    EXPECT_EQ(Image.pixelColor(5, 0), QColor(204, 224, 244));
    // The bottom row ends near the base colour. Each tolerance grows with how far its channel
    // travels: red goes from 204 to 0, green from 224 to 100, blue from 244 to 200.
    const QColor Bottom = Image.pixelColor(5, 49);
    EXPECT_NEAR(Bottom.red(), 0, 5);
    EXPECT_NEAR(Bottom.green(), 100, 3);
    EXPECT_NEAR(Bottom.blue(), 200, 2);
}

// Both bounds are inclusive: x from 0 to W, the caption's advance width, and y from 0 to the panel
// height of 20 all hit, while W + 1, y = 21 and x = -1 miss.
TEST(Zel_Panel, Caption_Hit_Covers_The_Caption_Width_And_Full_Height)
{
    TZelPanel Panel;
    Panel.resize(300, 20);
    Panel.SetCaption(QStringLiteral("Recent file.po"));
    const int W = QFontMetrics(Panel.font()).horizontalAdvance(Panel.Caption());
    EXPECT_TRUE(Panel.Caption_Hit(0, 0));
    EXPECT_TRUE(Panel.Caption_Hit(W, 20));
    EXPECT_FALSE(Panel.Caption_Hit(W + 1, 5));
    EXPECT_FALSE(Panel.Caption_Hit(5, 21));
    EXPECT_FALSE(Panel.Caption_Hit(-1, 5));
}

TEST(Zel_Panel, Mouse_And_Focus_Events)
{
    TZelPanel Panel;
    Panel.resize(50, 50);
    QSignalSpy Clicks(&Panel, &TZelPanel::OnClick);
    QSignalSpy Downs(&Panel, &TZelPanel::OnMouseDown);
    QTest::mouseClick(&Panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Clicks.count(), 1);
    ASSERT_EQ(Downs.count(), 1);
    // The click point gives 10 for both coordinates, so the third argument of OnMouseDown is 10
    // whichever coordinate it carries.
    EXPECT_EQ(Downs[0][2].toInt(), 10);
}

// A panel that takes the focus is a thing to press (the start window's actions and recent files): a
// screen reader hears a push button named by its caption, and pressing it is Return on it, as from
// the keyboard. A panel that only holds others is no button.
TEST(Zel_Panel, A_Focus_Stop_Is_Heard_As_A_Push_Button)
{
    // The window that acts on Return at its focused panel, as the start window does.
    struct TWindow : QWidget {
        int Returns = 0;
        // The comparison adds 1 for Return and 0 for any other key, so Returns counts only Return
        // presses.
        void keyPressEvent(QKeyEvent *Event) override { Returns += Event->key() == Qt::Key_Return; }
    } Window;
    auto *Holder = new TZelPanel(&Window);
    auto *Stop = new TZelPanel(Holder);
    // The interface is read once before the panel takes focus and again afterwards, so its role is
    // taken from the panel's state at the time of asking.
    const QAccessibleInterface *Read_Before = QAccessible::queryAccessibleInterface(Stop);
    ASSERT_TRUE(Read_Before);
    Stop->setFocusPolicy(Qt::StrongFocus);
    Stop->SetCaption(QStringLiteral("Open a catalog"));
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(Stop);
    ASSERT_TRUE(Reader);
    EXPECT_EQ(Reader->role(), QAccessible::Button);
    EXPECT_EQ(Reader->text(QAccessible::Name), QStringLiteral("Open a catalog"));
    // The holder has no focus policy of its own, so it is not read as a button.
    EXPECT_NE(QAccessible::queryAccessibleInterface(Holder)->role(), QAccessible::Button);
    ASSERT_TRUE(Reader->actionInterface());
    // The press action has to move the focus to Stop and send a Return that reaches the window's
    // handler exactly once.
    Reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(QApplication::focusWidget(), Stop);
    EXPECT_EQ(Window.Returns, 1);
}

// Selecting a label clears only its selected siblings under the same parent; a label under another
// parent keeps its selection.
TEST(Zel_Label, Selecting_Clears_Only_Sibling_Labels)
{
    QWidget Parent_A, Parent_B;
    auto *A1 = new TZelLabel(&Parent_A);
    auto *A2 = new TZelLabel(&Parent_A);
    auto *A3 = new TZelLabel(&Parent_A);
    auto *B1 = new TZelLabel(&Parent_B);
    B1->SetSelected(true);
    A1->SetSelected(true);
    A2->SetSelected(true);
    EXPECT_FALSE(A1->Selected());
    EXPECT_TRUE(A2->Selected());
    EXPECT_FALSE(A3->Selected());
    EXPECT_TRUE(B1->Selected());
    A2->SetSelected(false);
    EXPECT_FALSE(A2->Selected());
    EXPECT_FALSE(A1->Selected());  // unselecting selects nobody else
}

TEST(Zel_Label, Text_Shadow_And_Frame_Geometry)
{
    TZelLabel Label;
    Label.resize(100, 40);
    Label.SetBorderWidth(3);  // b = 1
    EXPECT_EQ(Label.Text_Rect(), Rect(2, 2, 100 - 1 - 3, 40));
    // The shadow rect starts one pixel right of and below the text rect.
    EXPECT_EQ(Label.Shadow_Rect(), Rect(3, 3, 100 - 1 - 2, 40));
    Label.SetCaption(QStringLiteral("Go"));
    Label.SetVericalCenter(true);
    const int H = QFontMetrics(Label.font()).height();
    // The text is centred vertically but never sits above the top inset of 2: with H = 16, for
    // example, (40 - 16) / 2 = 12.
    EXPECT_EQ(Label.Text_Rect().top(), qMax((40 - H) / 2, 2));
    EXPECT_EQ(Label.Shadow_Rect().top(), Label.Text_Rect().top() + 1);

    // Right to left swaps left and right, centre stays.
    Label.setLayoutDirection(Qt::RightToLeft);
    // Under right to left, the default left alignment becomes DT_RIGHT and adds RTL reading.
    EXPECT_EQ(Label.Text_Flags() & (DT_RIGHT | DT_CENTER | DT_RTLREADING), DT_RIGHT | DT_RTLREADING);
    Label.SetAlignment(taRightJustify);
    // A right-justified label flips to the left, so it sets neither flag.
    EXPECT_EQ(Label.Text_Flags() & (DT_RIGHT | DT_CENTER), 0);
    Label.SetAlignment(taCenter);
    EXPECT_EQ(Label.Text_Flags() & (DT_RIGHT | DT_CENTER), DT_CENTER);
}

TEST(Zel_Label, Frame_And_Selected_Marker)
{
    TZelLabel Label;
    Label.resize(40, 20);
    Label.SetColor(clWhite);
    Label.SetBorder(true);
    Label.SetBorderColor(clRed);
    Label.SetSelected(true);
    const QImage Image = Render(Label);
    // Frame (1, 1, 40, 20); the marker (1, 1, 39, 19) covers its top and left edges.
    EXPECT_EQ(Image.pixelColor(20, 0), QColor(Qt::white));
    EXPECT_EQ(Image.pixelColor(39, 10), QColor(Qt::red));
    // At x = 38 the marker's right edge lies just inside the frame's.
    EXPECT_EQ(Image.pixelColor(38, 10), QColor(Qt::blue));
    EXPECT_EQ(Image.pixelColor(20, 1), QColor(Qt::blue));
    Label.SetSelected(false);
    const QImage Unselected = Render(Label);
    // Without the selection the marker is gone, and row 1 shows the red frame again.
    EXPECT_EQ(Unselected.pixelColor(38, 10), QColor(Qt::white));
    EXPECT_EQ(Unselected.pixelColor(20, 1), QColor(Qt::red));
}

}  // namespace
