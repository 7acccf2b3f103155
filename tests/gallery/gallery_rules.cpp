// The window rules of the gallery, read from the live widgets of a shown window.
#include "gallery/gallery_rules.h"

#include "common/test_support.h"
#include "controls/drawn_text_support.h"
#include "controls/elided_label.h"
#include "controls/zel_grid.h"
#include "controls/zel_label.h"
#include "controls/zel_panel.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/msg_box.h"
#include "foundation/local_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Gallery {
namespace {
// Layout rounding moves an edge by a pixel or two; more is a misplaced control.
constexpr int Mirror_Tolerance = 3;

struct TControl {
    QWidget *W = nullptr;
    QString Key;
    bool In_Scroll_Content = false;  // inside a scroll area's contents, which are clipped by design
    bool Parent_Kept_Ltr = false;    // its container keeps a left-to-right layout in any language
};

QString Text_Of(const QRect &R)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

// Controls whose children are their own parts: the gallery looks at them whole.
bool Is_Whole(QWidget *W)
{
    if (qobject_cast<QAbstractScrollArea *>(W))
        return !qobject_cast<QScrollArea *>(W);
    return qobject_cast<QComboBox *>(W) || qobject_cast<QAbstractSpinBox *>(W) || qobject_cast<QTabBar *>(W) ||
           qobject_cast<QAbstractButton *>(W) || qobject_cast<QLabel *>(W) || qobject_cast<QLineEdit *>(W) ||
           qobject_cast<QProgressBar *>(W) || qobject_cast<QAbstractSlider *>(W) || qobject_cast<QMenuBar *>(W) ||
           dynamic_cast<TZelLabel *>(W);
}

bool Keeps_Ltr(QWidget *W)
{
    return W->testAttribute(Qt::WA_SetLayoutDirection) && W->layoutDirection() == Qt::LeftToRight;
}

void Walk(QWidget *Parent, const QString &Parent_Key, bool In_Scroll, bool Ltr, QList<TControl> &Out)
{
    QHash<QString, int> Unnamed;
    for (QWidget *C : Parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A size grip overlays the corner of the window on purpose, as the window frame's own grip does.
        if (C->isWindow() || !C->isVisible() || C->width() <= 0 || C->height() <= 0 || qobject_cast<QSizeGrip *>(C))
            continue;
        const QString Name = C->objectName();
        if (Name.startsWith(QLatin1String("qt_"))) {
            // Qt's own parts: a tab widget's pages are looked at, scroll bars, tab bars and
            // splitter handles are not.
            if (qobject_cast<QStackedWidget *>(C))
                Walk(C, Parent_Key, In_Scroll, Ltr || Keeps_Ltr(C), Out);
            continue;
        }
        const QString Class = QString::fromLatin1(C->metaObject()->className());
        const QString Key =
            Name.isEmpty() ? Parent_Key + u'/' + Class + u'#' + QString::number(Unnamed[Class]++) : Name;
        Out.append({C, Key, In_Scroll, Ltr});
        const bool Child_Ltr = Ltr || Keeps_Ltr(C);
        if (auto *Area = qobject_cast<QScrollArea *>(C)) {
            if (Area->widget() && Area->widget()->isVisible())
                Walk(Area->widget(), Key, true, Child_Ltr, Out);
        } else if (!Is_Whole(C)) {
            Walk(C, Key, In_Scroll, Child_Ltr, Out);
        }
    }
}

// The text as shown: mnemonic marks removed, the widest line.
int Text_Advance(const QFontMetrics &M, QString Text)
{
    Text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    Text.remove(u'&');
    Text.replace(u'\x01', u'&');
    int Widest = 0;
    for (const QString &Line : Text.split(u'\n'))
        Widest = qMax(Widest, M.horizontalAdvance(Line));
    return Widest;
}

// Room the style leaves for a button's label, against what its text and icon need.
void Check_Button(const TControl &C, QList<TFinding> &Out)
{
    auto *B = static_cast<QAbstractButton *>(C.W);
    if (B->text().trimmed().isEmpty())
        return;
    int Room = 0;
    QStyleOptionButton O;
    O.initFrom(B);
    O.text = B->text();
    O.icon = B->icon();
    O.iconSize = B->iconSize();
    int Need = Text_Advance(B->fontMetrics(), B->text());
    if (qobject_cast<QPushButton *>(B)) {
        Room = B->style()->subElementRect(QStyle::SE_PushButtonContents, &O, B).width();
        if (!B->icon().isNull())
            Need += B->iconSize().width() + 4;
    } else if (qobject_cast<QCheckBox *>(B)) {
        Room = B->style()->subElementRect(QStyle::SE_CheckBoxContents, &O, B).width();
    } else if (qobject_cast<QRadioButton *>(B)) {
        Room = B->style()->subElementRect(QStyle::SE_RadioButtonContents, &O, B).width();
    } else if (auto *T = qobject_cast<QToolButton *>(B)) {
        if (T->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        Room = T->width();
        Need = T->sizeHint().width();
    } else {
        return;
    }
    if (Need > Room)
        Out.append(
            {TRule::Text_Fit, C.Key, QStringLiteral("\"%1\" needs %2 px, has %3").arg(B->text()).arg(Need).arg(Room)});
}

void Check_Text(const TControl &C, QList<TFinding> &Out)
{
    QWidget *W = C.W;
    if (qobject_cast<QAbstractButton *>(W)) {
        Check_Button(C, Out);
    } else if (auto *L = qobject_cast<QLabel *>(W)) {
        // A label that shortens its line to its width shows the whole text as its hint.
        if (L->text().trimmed().isEmpty() || !L->pixmap().isNull() || dynamic_cast<TElided_Label *>(L))
            return;
        if (L->wordWrap()) {
            const int Need = L->heightForWidth(L->width());
            if (Need > L->height())
                Out.append(
                    {TRule::Text_Fit, C.Key,
                     QStringLiteral("\"%1\" wraps to %2 px high, has %3").arg(L->text()).arg(Need).arg(L->height())});
        } else if (L->sizeHint().width() > L->width()) {
            Out.append({TRule::Text_Fit, C.Key,
                        QStringLiteral("\"%1\" needs %2 px, has %3")
                            .arg(L->text())
                            .arg(L->sizeHint().width())
                            .arg(L->width())});
        }
    } else if (auto *Z = dynamic_cast<TZelLabel *>(W)) {
        if (Z->Caption().trimmed().isEmpty() || Z->WordWrap())
            return;
        const int Need = Text_Advance(Z->fontMetrics(), Z->Caption());
        if (Need > Z->width())
            Out.append({TRule::Text_Fit, C.Key,
                        QStringLiteral("\"%1\" needs %2 px, has %3").arg(Z->Caption()).arg(Need).arg(Z->width())});
    } else if (auto *G = qobject_cast<QGroupBox *>(W)) {
        if (G->title().trimmed().isEmpty())
            return;
        // The frame's corner and the gap around the title.
        const int Need = Text_Advance(G->fontMetrics(), G->title()) + 16;
        if (Need > G->width())
            Out.append({TRule::Text_Fit, C.Key,
                        QStringLiteral("title \"%1\" needs %2 px, has %3").arg(G->title()).arg(Need).arg(G->width())});
    }
}

// A label that carries controls of its own (a title strip with its close mark) paints its text
// clear of them.
void Check_Covered_Text(const TControl &C, QList<TFinding> &Out)
{
    auto *Z = dynamic_cast<TZelLabel *>(C.W);
    if (!Z || Z->WordWrap() || Z->Shown_Caption().trimmed().isEmpty())
        return;
    const QFontMetrics M = Z->fontMetrics();
    const QRect Room = Z->Text_Rect();
    const int Advance = Text_Advance(M, Z->Shown_Caption());
    const int Flags = Z->Text_Flags();
    const int Left = Flags & Graphics::DT_RIGHT    ? Room.right() + 1 - Advance
                     : Flags & Graphics::DT_CENTER ? Room.left() + (Room.width() - Advance) / 2
                                         : Room.left();
    const QRect Text(Left, Room.top(), Advance, qMin(M.height(), Room.height()));
    for (QWidget *Child : Z->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!Child->isVisible() || !Text.intersects(Child->geometry()))
            continue;
        Out.append({TRule::Text_Covered, C.Key + QStringLiteral(" & ") + Child->objectName(),
                    QStringLiteral("\"%1\" painted at %2 runs under %3")
                        .arg(Z->Shown_Caption(), Text_Of(Text), Text_Of(Child->geometry()))});
    }
}

int Colour_Distance(QRgb A, QRgb B)
{
    return std::abs(qRed(A) - qRed(B)) + std::abs(qGreen(A) - qGreen(B)) + std::abs(qBlue(A) - qBlue(B));
}

// Pixels of a cell that stand out from its fill: the drawn text.
int Ink_Pixels(const QImage &Image, const QRect &Cell)
{
    const QRect R = Cell.adjusted(2, 2, -2, -2).intersected(Image.rect());
    if (R.isEmpty())
        return 0;
    QHash<QRgb, int> Counts;
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            ++Counts[Image.pixel(X, Y)];
    QRgb Fill = 0;
    int Most = -1;
    for (auto I = Counts.cbegin(); I != Counts.cend(); ++I)
        if (I.value() > Most) {
            Most = I.value();
            Fill = I.key();
        }
    int Ink = 0;
    for (auto I = Counts.cbegin(); I != Counts.cend(); ++I)
        if (Colour_Distance(I.key(), Fill) > 150)
            Ink += I.value();
    return Ink;
}

void Check_Grid_Row(const TControl &C, QList<TFinding> &Out)
{
    auto *G = dynamic_cast<zelGrid::TZelGrid *>(C.W);
    if (!G)
        return;
    const int Row = G->Row();
    if (Row < G->FixedRows() || Row >= G->RowCount())
        return;
    const QImage Image = G->grab().toImage();
    QStringList Blank;
    for (int Col = 0; Col < G->ColCount(); ++Col) {
        QRect Cell = G->CellRect(Col, Row);
        // A column scrolled out of sight shows its text once scrolled to.
        if (Col >= G->FixedCols())
            Cell = Cell.intersected(G->viewport()->geometry());
        if (Cell.width() <= 4 || G->Cells(Col, Row).trimmed().isEmpty())
            continue;
        if (Ink_Pixels(Image, Cell) < 4)
            Blank << QStringLiteral("column %1 \"%2\"").arg(Col).arg(G->Cells(Col, Row));
    }
    if (!Blank.isEmpty())
        Out.append(
            {TRule::Row_Text, C.Key,
             QStringLiteral("selected row %1 shows no text in %2").arg(Row).arg(Blank.join(QStringLiteral(", ")))});
}

// A data cell's text runs from 2 pixels below its row's top to a pixel above its bottom; a title's
// from its cell's top to a pixel above its bottom.
void Check_Row_Heights(const TControl &C, QList<TFinding> &Out)
{
    auto *G = dynamic_cast<zelGrid::TZelGrid *>(C.W);
    if (!G)
        return;
    QFont Bold = G->font();
    Bold.setBold(true);
    const int Row_Need = QFontMetrics(Bold).height() + 3;
    QStringList Short;
    for (int R = G->TopRow(); R < G->RowCount() && R < G->TopRow() + G->VisibleRowCount(); ++R)
        if (G->RowHeights(R) < Row_Need)
            Short << QString::number(R);
    if (!Short.isEmpty())
        Out.append({TRule::Row_Height, C.Key,
                    QStringLiteral("rows %1 lower than %2 px, a line of %3 pt bold")
                        .arg(Short.join(u','))
                        .arg(Row_Need)
                        .arg(Bold.pointSizeF())});
    const int Title_Need = QFontMetrics(G->ColHeaderFont()).height() + 1;
    if (G->FixedRows() > 0 && G->RowHeights(0) < Title_Need)
        Out.append(
            {TRule::Row_Height, C.Key,
             QStringLiteral("title row %1 px, a line of its font needs %2").arg(G->RowHeights(0)).arg(Title_Need)});
}

// Whether the character at Pos of Text stands inside a left-to-right isolate (U+2066 ... U+2069) as
// its innermost one.
bool In_Ltr_Isolate(const QString &Text, qsizetype Pos)
{
    QList<QChar> Open;
    for (qsizetype I = 0; I < Pos; ++I) {
        const char16_t C = Text.at(I).unicode();
        if (C >= 0x2066 && C <= 0x2068)
            Open.append(Text.at(I));
        else if (C == 0x2069 && !Open.isEmpty())
            Open.removeLast();
    }
    return !Open.isEmpty() && Open.last() == QChar(0x2066);
}

// A path shown in a right-to-left text: a run of characters without blanks that holds two "/" at
// least (a folder, a file in it, a reference such as src/ui/main.c). Unless set apart as left to
// right, its slashes and its dots are placed by the reading order of the words around it.
void Check_Paths_In(const QString &Key, const QString &Text, QList<TFinding> &Out)
{
    static const QRegularExpression Path(
        QStringLiteral("[^\\s\\x{2066}-\\x{2069}]*/[^\\s\\x{2066}-\\x{2069}]*/[^\\s\\x{2066}-\\x{2069}]*"));
    for (auto It = Path.globalMatch(Text); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        if (!In_Ltr_Isolate(Text, M.capturedStart()))
            Out.append({TRule::Path_Isolation, Key,
                        QStringLiteral("\"%1\" shows the path \"%2\" without setting it apart as left to right")
                            .arg(Text, M.captured())});
    }
}

// The texts a control shows as words of the window: its caption, a label's text, a message.
QStringList Shown_Texts(QWidget *W)
{
    if (auto *B = qobject_cast<QAbstractButton *>(W))
        return {B->text()};
    if (auto *L = qobject_cast<QLabel *>(W))
        return {L->textFormat() == Qt::RichText || (L->textFormat() == Qt::AutoText && Qt::mightBeRichText(L->text()))
                    ? QTextDocumentFragment::fromHtml(L->text()).toPlainText()
                    : L->text()};
    if (auto *G = qobject_cast<QGroupBox *>(W))
        return {G->title()};
    if (auto *Bar = qobject_cast<QTabBar *>(W)) {
        QStringList Tabs;
        for (int I = 0; I < Bar->count(); ++I)
            Tabs << Bar->tabText(I);
        return Tabs;
    }
    if (auto *S = qobject_cast<QStatusBar *>(W))
        return {S->currentMessage()};
    if (auto *Z = dynamic_cast<TZelLabel *>(W))
        return {Z->Caption()};
    if (auto *P = dynamic_cast<TZelPanel *>(W))
        return {P->Caption()};
    return {};
}

void Check_Paths(QWidget *Window, const QList<TControl> &Controls, QList<TFinding> &Out)
{
    auto *Box = qobject_cast<TfrmMsg *>(Window);
    const bool Box_Rtl = Box && (Box->Msg_Flags & uMsgBox::MB_RTLREADING);
    // A box reads in the direction its flags give it, whatever the direction of the application.
    if (Box ? Box_Rtl : Window->isRightToLeft()) {
        Check_Paths_In(QStringLiteral("window title"), Window->windowTitle(), Out);
        if (Box)
            Check_Paths_In(QStringLiteral("message"), Box->Shown_Text(), Out);
    }
    for (const TControl &C : Controls)
        if (C.W->isRightToLeft())
            for (const QString &Text : Shown_Texts(C.W))
                Check_Paths_In(C.Key, Text, Out);
}

// A grid's cell whose text is Latin, laid out right to left: its end punctuation, or the "…" of a
// shortened text, is drawn before its letters. Laid out left to right, each line it draws starts
// with a run that holds letters.
void Check_Cell_Direction(const TControl &C, QList<TFinding> &Out)
{
    auto *View = qobject_cast<QAbstractItemView *>(C.W);
    if (!View || qobject_cast<QHeaderView *>(View))
        return;
    // Runs of blanks, or of the marks that set text apart, draw nothing to see.
    const auto Shows_Nothing = [](const QString &Text) {
        return std::all_of(Text.cbegin(), Text.cend(),
                           [](QChar Ch) { return Ch.isSpace() || Ch.category() == QChar::Other_Format; });
    };
    QMap<std::pair<int, int>, QList<TestSupport::TPlaced_Run>> Cells;
    for (const TestSupport::TPlaced_Run &Run : TestSupport::Placed_Runs(View->viewport())) {
        const QModelIndex I = View->indexAt(Run.Box.center().toPoint());
        if (I.isValid() && !Shows_Nothing(Run.Text))
            Cells[{I.row(), I.column()}].append(Run);
    }
    const auto Has_Latin = [](const QString &Text) {
        return std::any_of(Text.cbegin(), Text.cend(),
                           [](QChar Ch) { return Ch.isLetter() && Ch.direction() == QChar::DirL; });
    };
    const auto Has_Rtl = [](const QString &Text) {
        return std::any_of(Text.cbegin(), Text.cend(),
                           [](QChar Ch) { return Ch.direction() == QChar::DirR || Ch.direction() == QChar::DirAL; });
    };
    QStringList Faults;
    for (auto Cell = Cells.cbegin(); Cell != Cells.cend(); ++Cell) {
        QString All;
        for (const auto &Run : Cell.value())
            All += Run.Text;
        if (!Has_Latin(All) || Has_Rtl(All))
            continue;
        // The runs of each drawn line, from the left. A run in another font (the "…") stands a little
        // higher or lower, but on the same line.
        QList<TestSupport::TPlaced_Run> Runs = Cell.value();
        std::sort(Runs.begin(), Runs.end(),
                  [](const auto &A, const auto &B) { return A.Box.center().y() < B.Box.center().y(); });
        QList<QList<TestSupport::TPlaced_Run>> Lines;
        for (const auto &Run : std::as_const(Runs))
            if (!Lines.isEmpty() &&
                Run.Box.center().y() - Lines.last().first().Box.center().y() < Run.Box.height() / 2)
                Lines.last().append(Run);
            else
                Lines.append({Run});
        for (QList<TestSupport::TPlaced_Run> Line : Lines) {
            std::sort(Line.begin(), Line.end(),
                      [](const auto &A, const auto &B) { return A.Box.left() < B.Box.left(); });
            QString Line_Text;
            for (const auto &Run : Line)
                Line_Text += Line_Text.isEmpty() ? Run.Text : QStringLiteral("\" \"") + Run.Text;
            if (Has_Latin(Line_Text) && !Has_Latin(Line.first().Text)) {
                Faults << QStringLiteral("row %1 column %2 drawn as \"%3\"")
                              .arg(Cell.key().first)
                              .arg(Cell.key().second)
                              .arg(Line_Text);
                break;
            }
        }
    }
    if (!Faults.isEmpty())
        Out.append({TRule::Cell_Direction, C.Key,
                    QStringLiteral("Latin text laid out right to left: ") + Faults.join(QStringLiteral("; "))});
}

bool Disjoint_Before(const QRect &A, const QRect &B) { return A.right() < B.left(); }

// The control keeps its row's order reversed against every neighbour of its English row.
bool Row_Order_Mirrored(const TControl &C, const QList<TControl> &Controls, const TPlaces &English,
                        const TPlaces &Arabic)
{
    const QRect E = English.value(C.Key).Rect, A = Arabic.value(C.Key).Rect;
    int Neighbours = 0;
    for (const TControl &S : Controls) {
        if (S.W == C.W || S.W->parentWidget() != C.W->parentWidget() || !English.contains(S.Key))
            continue;
        const QRect SE = English.value(S.Key).Rect, SA = Arabic.value(S.Key).Rect;
        if (SE.bottom() < E.top() || SE.top() > E.bottom())
            continue;  // not in the same row
        if (Disjoint_Before(E, SE)) {
            ++Neighbours;
            if (A.left() + Mirror_Tolerance < SA.right())
                return false;
        } else if (Disjoint_Before(SE, E)) {
            ++Neighbours;
            if (SA.left() + Mirror_Tolerance < A.right())
                return false;
        }
    }
    return Neighbours > 0;
}

void Check_Mirror(const TControl &C, const QList<TControl> &Controls, const TPlaces &English, const TPlaces &Arabic,
                  QList<TFinding> &Out)
{
    if (!English.contains(C.Key) || C.Parent_Kept_Ltr)
        return;
    const TPlace E = English.value(C.Key), A = Arabic.value(C.Key);
    const int E_Start = E.Rect.left(), E_End = E.Parent_Width - (E.Rect.x() + E.Rect.width());
    const int A_Start = A.Parent_Width - (A.Rect.x() + A.Rect.width()), A_End = A.Rect.left();
    const double E_Centre = E.Rect.x() + E.Rect.width() / 2.0 - E.Parent_Width / 2.0;
    const double A_Centre = A.Parent_Width / 2.0 - (A.Rect.x() + A.Rect.width() / 2.0);
    if (std::abs(E_Start - A_Start) <= Mirror_Tolerance || std::abs(E_End - A_End) <= Mirror_Tolerance ||
        std::abs(E_Centre - A_Centre) <= Mirror_Tolerance)
        return;
    if (Row_Order_Mirrored(C, Controls, English, Arabic))
        return;
    Out.append({TRule::Mirror, C.Key,
                QStringLiteral("English %1 px from the left and %2 from the right of %3; Arabic %4 from the right "
                               "and %5 from the left of %6")
                    .arg(E_Start)
                    .arg(E_End)
                    .arg(E.Parent_Width)
                    .arg(A_Start)
                    .arg(A_End)
                    .arg(A.Parent_Width)});
}

// A scroll area's contents reach past its view only the way the area scrolls: wider contents with no
// way across cut off what stands at their far side.
void Check_Scroll_Contents(const TControl &C, QList<TFinding> &Out)
{
    auto *Area = qobject_cast<QScrollArea *>(C.W);
    if (!Area || !Area->widget() || !Area->widget()->isVisible())
        return;
    const QSize Content = Area->widget()->size(), View = Area->viewport()->size();
    const auto Check = [&](const char *Axis, int Need, int Has, QScrollBar *Bar) {
        if (Need > Has && (!Bar->isVisible() || Bar->maximum() < Need - Has))
            Out.append({TRule::Window_Edge, C.Key,
                        QStringLiteral("contents %1 px %2 in a view of %3 that does not scroll to their end")
                            .arg(Need)
                            .arg(QLatin1String(Axis))
                            .arg(Has)});
    };
    Check("wide", Content.width(), View.width(), Area->horizontalScrollBar());
    Check("high", Content.height(), View.height(), Area->verticalScrollBar());
}

// Every control stands whole inside the window: inside a scroll area's contents, it may lie beyond
// the view only the way the area scrolls.
void Check_Window_Edge(QWidget *Window, const TControl &C, QList<TFinding> &Out)
{
    const QRect Mapped(C.W->mapTo(Window, QPoint(0, 0)), C.W->size());
    QRect Room = Window->rect();
    bool Across = false, Down = false;  // an axis some area on the way scrolls along
    for (QWidget *P = C.W->parentWidget(); P && P != Window; P = P->parentWidget()) {
        auto *Area = qobject_cast<QScrollArea *>(P);
        if (!Area)
            continue;
        Across = Across || Area->horizontalScrollBar()->maximum() > 0;
        Down = Down || Area->verticalScrollBar()->maximum() > 0;
        const QRect View(Area->viewport()->mapTo(Window, QPoint(0, 0)), Area->viewport()->size());
        Room = Room.intersected(View);
    }
    const bool Out_Across = !Across && (Mapped.left() < Room.left() || Mapped.right() > Room.right());
    const bool Out_Down = !Down && (Mapped.top() < Room.top() || Mapped.bottom() > Room.bottom());
    if (Out_Across || Out_Down)
        Out.append({TRule::Window_Edge, C.Key,
                    QStringLiteral("%1 in the window runs past the room %2 it is shown in")
                        .arg(Text_Of(Mapped), Text_Of(Room))});
}

// The window's title, which the window manager shows and a screen reader reads, and the role that
// tells a screen reader it is a window.
void Check_Window_Name(QWidget *Window, QList<TFinding> &Out)
{
    if (Window->windowTitle().trimmed().isEmpty())
        Out.append({TRule::Window_Name, QStringLiteral("window"), QStringLiteral("the window has no title")});
    const QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(Window);
    const QAccessible::Role Role = Reader ? Reader->role() : QAccessible::NoRole;
    if (Role != QAccessible::Window && Role != QAccessible::Dialog && Role != QAccessible::AlertMessage)
        Out.append({TRule::Window_Name, QStringLiteral("window"),
                    QStringLiteral("a screen reader takes the window for role %1, not a window").arg(int(Role))});
    else if (Reader->text(QAccessible::Name).trimmed().isEmpty())
        Out.append({TRule::Window_Name, QStringLiteral("window"), QStringLiteral("a screen reader hears no name")});
}

// A control a screen reader stops at and must name: every control that takes the focus.
bool Needs_Name(QWidget *W) { return W->focusPolicy() != Qt::NoFocus && !qobject_cast<QHeaderView *>(W); }

// A control a listener meets and presses though it takes no focus (a bar's tool button, a window's
// corner Close): named as a focus stop is.
bool Pressed_Without_Focus(QWidget *W)
{
    if (W->focusPolicy() != Qt::NoFocus)
        return false;
    const QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(W);
    switch (Reader ? Reader->role() : QAccessible::NoRole) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

int Letters(const QString &Text)
{
    return int(std::count_if(Text.cbegin(), Text.cend(), [](QChar C) { return C.isLetter(); }));
}

// The text a control shows, as a listener would hear it read.
QString Shown_Text(QWidget *W)
{
    QString Text;
    if (auto *B = qobject_cast<QAbstractButton *>(W))
        Text = B->text();
    else if (auto *P = qobject_cast<TZelPanel *>(W))
        Text = P->Caption();
    else if (auto *L = dynamic_cast<TZelLabel *>(W))
        Text = L->Caption();
    Text.remove(u'&');
    return Text.trimmed();
}

// The text a control shows with its key marks: a button's, a panel's or a label's caption.
QString Caption_With_Key(QWidget *W)
{
    if (auto *B = qobject_cast<QAbstractButton *>(W))
        return B->text();
    if (auto *P = qobject_cast<TZelPanel *>(W))
        return P->Caption();
    if (auto *L = dynamic_cast<TZelLabel *>(W))
        return L->Caption();
    return {};
}

bool Has_Latin(const QString &Text)
{
    return std::any_of(Text.cbegin(), Text.cend(), [](QChar C) { return C.isLetter() && C.unicode() < 0x250; });
}

using TestSupport::Has_Arabic;

// What a name lacks to be one: a letter, words rather than the sign the control shows ("...", "=",
// "T"), and, in another interface language, that language: an English text the language translates
// is English left over.
QString Name_Fault(QWidget *W, const QString &Name)
{
    const QString Said = QString(Name).remove(u'&').trimmed();
    if (Letters(Said) == 0)
        return Said.isEmpty() ? QStringLiteral("no name") : QStringLiteral("\"%1\", no letter in it").arg(Said);
    const QString Sign = Shown_Text(W);
    if (Letters(Sign) < 2 && Said == Sign)
        return QStringLiteral("\"%1\", the sign it shows, not a name in words").arg(Said);
    if (Name != Name.trimmed())
        return QStringLiteral("\"%1\", with blanks around it").arg(Name);
    // A key shown after a caption's words ("حفظ (&ح)") is the control's key binding, not its name.
    if (const QString Shown = Caption_With_Key(W); !Shown.isEmpty()) {
        static const QRegularExpression Shown_Key(QStringLiteral("\\(&([^&)])\\)"));
        if (const QRegularExpressionMatch Key = Shown_Key.match(Shown);
            Key.hasMatch() && Said.contains(u'(' + Key.captured(1) + u')'))
            return QStringLiteral("\"%1\", the key it shows after its words").arg(Said);
    }
    if (Has_Latin(Said) && !Has_Arabic(Said) && Has_Arabic(uLocal::Local_Text(Said)))
        return QStringLiteral("\"%1\", English in %2").arg(Said, uLocal::Local_Text(Said));
    return {};
}

// The name a screen reader says for a control that takes the focus. On Linux a combo box's name is
// the item it shows, so only its own name or a label that names it counts; the text field of an
// editable box is a control of its own to a screen reader, and needs the name too.
void Check_Control_Name(const TControl &C, QList<TFinding> &Out, QMultiHash<QString, QString> &Heard)
{
    QList<std::pair<QWidget *, QString>> Checked;
    // A control whose focus goes to a part of it (a tab widget's tab bar) is heard as that part.
    if (QWidget *Proxy = C.W->focusProxy()) {
        if (Proxy->objectName().startsWith(QLatin1String("qt_")) && Needs_Name(Proxy))
            Checked.append({Proxy, C.Key + u'/' + Proxy->objectName()});
        // The control itself stays a focus stop to a screen reader, heard as what it is.
        const QAccessibleInterface *Own = QAccessible::queryAccessibleInterface(C.W);
        if (Needs_Name(C.W) && Own && (Own->role() == QAccessible::Client || Own->role() == QAccessible::NoRole))
            Out.append({TRule::Control_Name, C.Key,
                        QStringLiteral("a screen reader hears a focusable filler (%1) around its %2")
                            .arg(QString::fromLatin1(C.W->metaObject()->className()),
                                 QString::fromLatin1(Proxy->metaObject()->className()))});
    } else if (Needs_Name(C.W) || Pressed_Without_Focus(C.W)) {
        Checked.append({C.W, C.Key});
    }
    if (auto *Box = qobject_cast<QComboBox *>(C.W); Box && Box->isEditable() && Box->lineEdit())
        Checked.append({Box->lineEdit(), C.Key + QStringLiteral("/field")});
    for (const auto &[W, Key] : Checked) {
        QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(W);
        if (!Reader) {
            Out.append({TRule::Control_Name, Key, QStringLiteral("a screen reader does not see it")});
            continue;
        }
        // A focus stop heard as a filler tells a listener nothing of what to do with it.
        if (Reader->role() == QAccessible::Client || Reader->role() == QAccessible::NoRole)
            Out.append({TRule::Control_Name, Key,
                        QStringLiteral("a screen reader hears a filler, not a control (%1)")
                            .arg(QString::fromLatin1(W->metaObject()->className()))});
        QString Name = Reader->text(QAccessible::Name);
        if (qobject_cast<QComboBox *>(W)) {
            Name = W->accessibleName();
            for (const auto &Label : Reader->relations(QAccessible::Label))
                if (Name.trimmed().isEmpty())
                    Name = Label.first->text(QAccessible::Name);
        }
        if (const QString Fault = Name_Fault(W, Name); !Fault.isEmpty())
            Out.append({TRule::Control_Name, Key,
                        QStringLiteral("a screen reader hears %1 (%2)")
                            .arg(Fault, QString::fromLatin1(W->metaObject()->className()))});
        // An editable box's field is heard as its box: one control to a listener. A listener hears
        // the kind of each control after its name, so a field and its button may share a name.
        else if (W == Checked.first().first && W->focusPolicy() != Qt::NoFocus)
            Heard.insert(QString::number(int(Reader->role())) + u'/' + Name.trimmed().toCaseFolded(), Key);
    }
}

// The key a control shows (the letter after "&"), for the controls Alt reaches: buttons, panels
// and labels that show a caption, and a label that leads to its field.
QString Shown_Key_Of(QWidget *W)
{
    QString Text = Caption_With_Key(W);
    if (auto *L = qobject_cast<QLabel *>(W); L && L->buddy())
        Text = L->text();
    for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
        if (Text.at(I) != u'&')
            continue;
        if (Text.at(I + 1) != u'&')
            return QString(Text.at(I + 1)).toCaseFolded();
        ++I;
    }
    return {};
}

// Two controls of a window that show the same key: Alt and the letter reaches only one of them.
void Check_Same_Keys(const QList<TControl> &Controls, QList<TFinding> &Out)
{
    QMultiHash<QString, QString> By_Key;
    for (const TControl &C : Controls)
        if (C.W->isEnabled())
            if (const QString Key = Shown_Key_Of(C.W); !Key.isEmpty())
                By_Key.insert(Key, C.Key);
    for (const QString &Key : By_Key.uniqueKeys()) {
        QStringList Keys = By_Key.values(Key);
        if (Keys.size() < 2)
            continue;
        Keys.sort();
        Out.append({TRule::Same_Key, Keys.join(QStringLiteral(" & ")), QStringLiteral("each shows the key %1").arg(Key)});
    }
}

// Two controls a listener cannot tell apart: the same name heard for both, of the same kind.
void Check_Same_Names(const QMultiHash<QString, QString> &Heard, QList<TFinding> &Out)
{
    for (const QString &Role_Name : Heard.uniqueKeys()) {
        const QString Name = Role_Name.section(u'/', 1);
        QStringList Keys = Heard.values(Role_Name);
        if (Keys.size() < 2)
            continue;
        Keys.sort();
        Out.append({TRule::Same_Name, Keys.join(QStringLiteral(" & ")),
                    QStringLiteral("a screen reader hears \"%1\" for each").arg(Name)});
    }
}
}

QString Rule_Name(TRule Rule)
{
    switch (Rule) {
    case TRule::Inside:
        return QStringLiteral("inside");
    case TRule::Overlap:
        return QStringLiteral("overlap");
    case TRule::Text_Fit:
        return QStringLiteral("text-fit");
    case TRule::Mirror:
        return QStringLiteral("mirror");
    case TRule::Screen:
        return QStringLiteral("screen");
    case TRule::Design_Size:
        return QStringLiteral("design-size");
    case TRule::Row_Text:
        return QStringLiteral("row-text");
    case TRule::Row_Height:
        return QStringLiteral("row-height");
    case TRule::Text_Covered:
        return QStringLiteral("text-covered");
    case TRule::Mark_Shapes:
        return QStringLiteral("mark-shapes");
    case TRule::Cell_Fit:
        return QStringLiteral("cell-fit");
    case TRule::Text_Cut:
        return QStringLiteral("text-cut");
    case TRule::Reading_Order:
        return QStringLiteral("reading-order");
    case TRule::Path_Isolation:
        return QStringLiteral("path-isolation");
    case TRule::Cell_Direction:
        return QStringLiteral("cell-direction");
    case TRule::Window_Name:
        return QStringLiteral("window-name");
    case TRule::Control_Name:
        return QStringLiteral("control-name");
    case TRule::Same_Name:
        return QStringLiteral("same-name");
    case TRule::Window_Edge:
        return QStringLiteral("window-edge");
    case TRule::Page_Keys:
        return QStringLiteral("page-keys");
    case TRule::Cell_Editor:
        return QStringLiteral("cell-editor");
    case TRule::Same_Key:
        return QStringLiteral("same-key");
    case TRule::Reader_Focus:
        return QStringLiteral("reader-focus");
    case TRule::Page_Tabs:
        return QStringLiteral("page-tabs");
    case TRule::Nested_Control:
        return QStringLiteral("nested-control");
    case TRule::List_Name:
        return QStringLiteral("list-name");
    case TRule::Menu_Name:
        return QStringLiteral("menu-name");
    case TRule::Key_Reach:
        return QStringLiteral("key-reach");
    }
    return {};
}

TInspection Inspect(QWidget *Window, const TPlaces *English)
{
    TInspection Result;
    QList<TControl> Controls;
    Walk(Window, QString::fromLatin1(Window->metaObject()->className()), false, Keeps_Ltr(Window), Controls);

    if (QScreen *S = Window->screen()) {
        const QRect Area = S->availableGeometry(), Frame = Window->frameGeometry();
        if (!Area.contains(Frame))
            Result.Findings.append(
                {TRule::Screen, QStringLiteral("window"),
                 QStringLiteral("window %1 outside the screen %2").arg(Text_Of(Frame), Text_Of(Area))});
    }
    const QSize Least = Window->minimumSizeHint();
    if (Least.isValid() && (Window->width() < Least.width() || Window->height() < Least.height()))
        Result.Findings.append({TRule::Design_Size, QStringLiteral("window"),
                                QStringLiteral("window %1x%2, its layout needs %3x%4")
                                    .arg(Window->width())
                                    .arg(Window->height())
                                    .arg(Least.width())
                                    .arg(Least.height())});

    QMultiHash<QString, QString> Heard;
    for (const TControl &C : std::as_const(Controls)) {
        QWidget *Parent = C.W->parentWidget();
        Result.Places.insert(C.Key, {C.W->geometry(), Parent->width(), C.Parent_Kept_Ltr});
        if (!C.In_Scroll_Content && !Parent->rect().contains(C.W->geometry()))
            Result.Findings.append({TRule::Inside, C.Key,
                                    QStringLiteral("%1 outside its parent's %2x%3")
                                        .arg(Text_Of(C.W->geometry()))
                                        .arg(Parent->width())
                                        .arg(Parent->height())});
        Check_Window_Edge(Window, C, Result.Findings);
        Check_Scroll_Contents(C, Result.Findings);
        Check_Text(C, Result.Findings);
        Check_Covered_Text(C, Result.Findings);
        Check_Grid_Row(C, Result.Findings);
        Check_Row_Heights(C, Result.Findings);
        Check_Cell_Direction(C, Result.Findings);
        Check_Control_Name(C, Result.Findings, Heard);
    }
    Check_Same_Names(Heard, Result.Findings);
    Check_Same_Keys(Controls, Result.Findings);
    Check_Paths(Window, Controls, Result.Findings);
    Check_Window_Name(Window, Result.Findings);
    for (int I = 0; I < Controls.size(); ++I)
        for (int J = I + 1; J < Controls.size(); ++J) {
            const TControl &A = Controls.at(I), &B = Controls.at(J);
            if (A.W->parentWidget() != B.W->parentWidget() || A.W->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                B.W->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            const QRect Common = A.W->geometry().intersected(B.W->geometry());
            if (!Common.isEmpty())
                Result.Findings.append({TRule::Overlap, A.Key < B.Key ? A.Key + " & " + B.Key : B.Key + " & " + A.Key,
                                        QStringLiteral("%1 and %2 share %3")
                                            .arg(Text_Of(A.W->geometry()), Text_Of(B.W->geometry()), Text_Of(Common))});
        }
    if (English)
        for (const TControl &C : std::as_const(Controls))
            Check_Mirror(C, Controls, *English, Result.Places, Result.Findings);
    return Result;
}

QString Control_Key(QWidget *W)
{
    if (!W->objectName().isEmpty() && !W->objectName().startsWith(QLatin1String("qt_")))
        return W->objectName();
    QWidget *P = W->parentWidget();
    return (P ? Control_Key(P) + u'/' : QString()) + QString::fromLatin1(W->metaObject()->className());
}
}
