// The base dialog: title placement on every showing, moving by the title or the body, closing,
// the close mark's hover look and the frame lines.
#include "controls/zel_dialog.h"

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
