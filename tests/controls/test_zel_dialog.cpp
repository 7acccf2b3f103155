// The base dialog: title placement on every showing, moving by the title or the body, closing,
// the close mark's hover look and the frame lines.
#include "controls/zel_dialog.h"
#include "foundation/ui/form_utils.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Zel_Dialog, Showing_Twice_Keeps_Three_Leading_Spaces)
{
    TZelDialog Dialog;
    Dialog.lbl_Title->SetCaption(QStringLiteral("  Go To "));
    Dialog.show();
    EXPECT_EQ(Dialog.lbl_Title->Caption(), QStringLiteral("   Go To"));
    Dialog.hide();
    Dialog.show();
    EXPECT_EQ(Dialog.lbl_Title->Caption(), QStringLiteral("   Go To"));
    EXPECT_EQ(Dialog.lbl_Title->geometry(), QRect(1, 1, Dialog.width() - 3, 29));
}

TEST(Zel_Dialog, Drags_By_Its_Title_And_By_Its_Body)
{
    TZelDialog Dialog;
    Dialog.show();
    Dialog.move(100, 100);
    struct TCase {
        const char *Name;
        QWidget *Grip;
        QPoint Press;
    } Cases[] = {{"title", Dialog.lbl_Title, QPoint(40, 10)}, {"body", &Dialog, QPoint(100, 150)}};
    for (const auto &C : Cases) {
        const QPoint Start = Dialog.pos();
        QTest::mousePress(C.Grip, Qt::LeftButton, Qt::NoModifier, C.Press);
        QTest::mouseMove(C.Grip, C.Press + QPoint(30, 20));
        QTest::mouseRelease(C.Grip, Qt::LeftButton, Qt::NoModifier, C.Press + QPoint(30, 20));
        EXPECT_EQ(Dialog.pos(), Start + QPoint(30, 20)) << C.Name;
    }
    // A move without a pressed button moves nothing.
    const QPoint Still = Dialog.pos();
    QTest::mouseMove(Dialog.lbl_Title, QPoint(60, 10));
    EXPECT_EQ(Dialog.pos(), Still);
}

TEST(Zel_Dialog, Cancel_And_Close_Mark_Close_The_Dialog)
{
    TZelDialog Dialog;
    Dialog.show();
    QSignalSpy Rejected(&Dialog, &QDialog::rejected);
    QTest::mouseClick(Dialog.bt_Cancel, Qt::LeftButton);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    Dialog.show();
    QTest::mousePress(Dialog.lbl_Close_Icon, Qt::LeftButton);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Rejected.count(), 2);
}

TEST(Zel_Dialog, Close_Mark_Looks_Pressable_Under_The_Mouse)
{
    TZelDialog Dialog;
    emit Dialog.lbl_Close_Icon->OnMouseEnter();
    EXPECT_TRUE(Dialog.lbl_Close_Icon->font().bold());
    EXPECT_TRUE(Dialog.lbl_Close_Icon->Border());
    emit Dialog.lbl_Close_Icon->OnMouseLeave();
    EXPECT_FALSE(Dialog.lbl_Close_Icon->font().bold());
    EXPECT_FALSE(Dialog.lbl_Close_Icon->Border());
}

// The close mark keeps to the end of the title strip, so a title aligned to its start never runs
// under it, in either reading direction.
TEST(Zel_Dialog, Close_Mark_Keeps_Clear_Of_The_Title_In_Both_Directions)
{
    for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        TZelDialog Dialog;
        Dialog.setLayoutDirection(Direction);
        Dialog.lbl_Title->SetCaption(QStringLiteral("Update Options"));
        Dialog.show();
        const QRect Title = Dialog.lbl_Title->rect();
        const int Text = Dialog.lbl_Title->fontMetrics().horizontalAdvance(Dialog.lbl_Title->Caption()) + 4;
        const QRect Text_Span = Direction == Qt::RightToLeft ? QRect(Title.right() - Text, 0, Text, Title.height())
                                                             : QRect(0, 0, Text, Title.height());
        const QRect Close = Dialog.lbl_Close_Icon->geometry();
        EXPECT_TRUE(Title.contains(Close)) << Direction;
        EXPECT_FALSE(Close.intersects(Text_Span)) << Direction;
        // At the end edge: the right in left-to-right, the left in right-to-left.
        EXPECT_EQ(Direction == Qt::RightToLeft ? Close.left() : Title.right() - Close.right(), 6) << Direction;
    }
}

// A title longer than the strip's room ends in an ellipsis before the close mark: the columns beside
// the mark on the title's side show only the strip's colour.
TEST(Zel_Dialog, A_Long_Title_Ends_Before_The_Close_Mark)
{
    const QString Long = QStringLiteral("Create a new translation memory from every catalog of the project");
    for (const Qt::LayoutDirection Direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        TZelDialog Dialog;
        Dialog.setLayoutDirection(Direction);
        Dialog.resize(240, 180);
        Dialog.lbl_Title->SetCaption(Long);
        Dialog.show();
        EXPECT_EQ(Dialog.lbl_Title->Caption(), QStringLiteral("   ") + Long) << Direction;
        EXPECT_TRUE(Dialog.lbl_Title->Shown_Caption().endsWith(QChar(0x2026))) << Direction;
        QImage Strip(Dialog.lbl_Title->size(), QImage::Format_RGB32);
        Dialog.lbl_Title->render(&Strip);
        const QRect Mark = Dialog.lbl_Close_Icon->geometry();
        const int Beside = Direction == Qt::RightToLeft ? Mark.right() + 1 : Mark.left() - 3;
        int Ink = 0;
        for (int X = Beside; X < Beside + 3; ++X)
            for (int Y = 2; Y < Strip.height() - 2; ++Y)
                Ink += Strip.pixelColor(X, Y) != QColor(0xF9, 0xFE, 0xF1);
        EXPECT_EQ(Ink, 0) << Direction;
    }
}

// Descendants placed by hand mirror their children for right to left; the close mark, placed by the
// strip itself, stays at the strip's end edge through that.
TEST(Zel_Dialog, Mirroring_The_Children_Leaves_The_Close_Mark_At_The_End)
{
    TZelDialog Dialog;
    Dialog.setLayoutDirection(Qt::RightToLeft);
    Dialog.show();
    QelUtil::Mirror_Anchors(&Dialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialog.lbl_Close_Icon->x(), 6);
}

// A descendant that lays its buttons out keeps Cancel where its layout puts it, through any resize.
TEST(Zel_Dialog, A_Layout_Places_Cancel)
{
    TZelDialog Dialog;
    auto *Buttons = new QHBoxLayout(&Dialog);
    Buttons->setContentsMargins(10, 40, 10, 10);
    Buttons->addStretch(1);
    Buttons->addWidget(Dialog.bt_Cancel);
    Dialog.show();
    for (const QSize Size : {QSize(400, 320), QSize(360, 200)}) {
        Dialog.resize(Size);
        const QRect Cancel = Dialog.bt_Cancel->geometry();
        EXPECT_EQ(Cancel.right(), Size.width() - 11) << Size.width();
        EXPECT_TRUE(Dialog.rect().contains(Cancel)) << Size.width();
    }
}

// The base makes Cancel before the dialog's own controls; the keyboard still meets them first: the
// first focus is the dialog's first field, and Tab goes through its controls and its OK to Cancel.
TEST(Zel_Dialog, Cancel_Comes_Last_To_The_Keyboard)
{
    TZelDialog Dialog;
    auto *Layout = new QVBoxLayout(&Dialog);
    Layout->setContentsMargins(10, 40, 10, 10);
    auto *Name = new QLineEdit(&Dialog);
    auto *Code = new QLineEdit(&Dialog);
    auto *Ok = new QPushButton(QStringLiteral("&Ok"), &Dialog);
    Ok->setDefault(true);
    for (QWidget *W : {static_cast<QWidget *>(Name), static_cast<QWidget *>(Code), static_cast<QWidget *>(Ok),
                       static_cast<QWidget *>(Dialog.bt_Cancel)})
        Layout->addWidget(W);
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    EXPECT_TRUE(Name->hasFocus()) << "the first focus is the first field, not Cancel";
    QStringList Order;
    for (int I = 0; I < 4; ++I) {
        QTest::keyClick(Dialog.windowHandle(), Qt::Key_Tab);
        QWidget *Focus = QApplication::focusWidget();
        Order << (Focus == Code               ? "code"
                  : Focus == Ok               ? "ok"
                  : Focus == Dialog.bt_Cancel ? "cancel"
                  : Focus == Name             ? "name"
                                              : "other");
    }
    EXPECT_EQ(Order.join(u' ').toStdString(), "code ok cancel name");
}

TEST(Zel_Dialog, Frame_Lines_And_Anchors)
{
    TZelDialog Dialog;
    Dialog.show();
    Dialog.resize(400, 320);
    EXPECT_EQ(Dialog.bt_Cancel->geometry().topLeft(), QPoint(256 + 55, 257 + 22));
    EXPECT_EQ(Dialog.lbl_Close_Icon->mapTo(&Dialog, QPoint()).x(), 321 + 55);
    QImage Image(Dialog.size(), QImage::Format_RGB32);
    Dialog.render(&Image);
    const int W = Dialog.width(), H = Dialog.height();
    EXPECT_EQ(Image.pixelColor(0, H / 2), QColor(0xC0, 0xC0, 0xC0));      // left edge
    EXPECT_EQ(Image.pixelColor(W / 2, H - 1), QColor(0x80, 0x80, 0x80));  // bottom edge
    EXPECT_EQ(Image.pixelColor(W - 1, H / 2), QColor(0x80, 0x80, 0x80));  // right edge
    EXPECT_EQ(Image.pixelColor(W / 2, H - 2), QColor(0xC0, 0xC0, 0xC0));  // inner bottom edge
    EXPECT_EQ(Image.pixelColor(W / 2, 0), QColor(0xC0, 0xC0, 0xC0));      // top edge
    EXPECT_EQ(Image.pixelColor(W / 2, 31), QColor(0xE4, 0xE4, 0xE4));     // under the title
    EXPECT_EQ(Image.pixelColor(W / 2, 100), QColor(Qt::white));
}

}  // namespace
