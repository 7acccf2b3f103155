// Keys sent through the shown window, as a person types them: Ctrl+PgDown on a combo box, a spin
// box, a list and a check box of a page shows the next page and leaves the control's value, and
// Ctrl+PgUp brings the page back; Tab round the window brings every part of a page that scrolls
// into view; F2 on an editable grid opens its cell editor under a name that says the column and
// the row, and Escape closes it.
#include "gallery/gallery_keys.h"

#include "controls/cell_markup.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "foundation/ui/window_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace Gallery {
namespace {
// A kind of control a page may hold, and what its value is.
struct TKind {
    const char *Name;
    std::function<bool(QWidget *)> Is;
    std::function<QString(QWidget *)> Value;
};

const TKind Kinds[] = {
    {"combo box", [](QWidget *W) { return qobject_cast<QComboBox *>(W) != nullptr; },
     [](QWidget *W) { return static_cast<QComboBox *>(W)->currentText(); }},
    {"spin box", [](QWidget *W) { return qobject_cast<QAbstractSpinBox *>(W) != nullptr; },
     [](QWidget *W) { return static_cast<QAbstractSpinBox *>(W)->text(); }},
    {"list", [](QWidget *W) { return qobject_cast<QAbstractItemView *>(W) != nullptr; },
     [](QWidget *W) {
         const QModelIndex I = static_cast<QAbstractItemView *>(W)->currentIndex();
         return QStringLiteral("%1,%2").arg(I.row()).arg(I.column());
     }},
    {"check box", [](QWidget *W) { return qobject_cast<QCheckBox *>(W) != nullptr; },
     [](QWidget *W) { return QString::number(static_cast<QCheckBox *>(W)->checkState()); }},
};

// The control of the kind that a person could focus on the page shown: inside the window's page
// area, on screen, taking the focus by Tab.
QWidget *First_On_Page(QWidget *Window, QStackedWidget *Pages, const TKind &Kind)
{
    for (QWidget *W : Pages->currentWidget()->findChildren<QWidget *>())
        if (Kind.Is(W) && W->window() == Window && W->isVisible() && W->isEnabled() &&
            (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !W->focusProxy())
            return W;
    return nullptr;
}

// The page area of a window whose pages work as tabs (a tab widget's, or the pages of a window that
// took the page keys): the largest stack of pages on screen. A wizard's pages are no tabs.
QStackedWidget *Page_Area(QWidget *Window)
{
    const bool Tabs = uCommon::Has_Page_Keys(Window);
    QStackedWidget *Best = nullptr;
    for (QStackedWidget *S : Window->findChildren<QStackedWidget *>())
        if ((Tabs || qobject_cast<QTabWidget *>(S->parentWidget())) && S->isVisible() && S->count() > 1 &&
            S->currentWidget() &&
            (!Best || S->width() * S->height() > Best->width() * Best->height()))
            Best = S;
    return Best;
}

void Check_Page_Keys(QWidget *Window, QList<TFinding> &Out)
{
    QStackedWidget *Pages = Page_Area(Window);
    if (!Pages)
        return;
    QWidget *const Had_Focus = Window->focusWidget();
    for (const TKind &Kind : Kinds) {
        QWidget *Control = First_On_Page(Window, Pages, Kind);
        if (!Control)
            continue;
        const QString Key = Control_Key(Control), Value = Kind.Value(Control);
        QWidget *const Page = Pages->currentWidget();
        Control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Window->windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
        const QString After = Kind.Value(Control);
        if (After != Value)
            Out.append({TRule::Page_Keys, Key,
                        QStringLiteral("Ctrl+PgDown on the %1 changed it from \"%2\" to \"%3\"")
                            .arg(QLatin1String(Kind.Name), Value, After)});
        if (Pages->currentWidget() == Page) {
            Out.append({TRule::Page_Keys, Key,
                        QStringLiteral("Ctrl+PgDown on the %1 left the page").arg(QLatin1String(Kind.Name))});
            continue;
        }
        QTest::keyClick(Window->windowHandle(), Qt::Key_PageUp, Qt::ControlModifier);
        if (Pages->currentWidget() != Page)
            Out.append({TRule::Page_Keys, Key,
                        QStringLiteral("Ctrl+PgUp after Ctrl+PgDown did not bring the %1's page back")
                            .arg(QLatin1String(Kind.Name))});
    }
    if (Had_Focus)
        Had_Focus->setFocus(Qt::OtherFocusReason);
}

// The parts of a scrolling page a person sees: its innermost controls and labels.
void Page_Parts(QWidget *Parent, QList<QWidget *> &Out)
{
    for (QWidget *W : Parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (W->isWindow() || !W->isVisible() || W->width() <= 0 || W->height() <= 0)
            continue;
        const bool Whole = qobject_cast<QLabel *>(W) || qobject_cast<QAbstractButton *>(W) ||
                           qobject_cast<QLineEdit *>(W) || qobject_cast<QComboBox *>(W) ||
                           qobject_cast<QAbstractSpinBox *>(W) || qobject_cast<QAbstractScrollArea *>(W);
        const bool Holds = std::any_of(W->children().cbegin(), W->children().cend(), [](QObject *C) {
            auto *Child = qobject_cast<QWidget *>(C);
            return Child && !Child->isWindow() && Child->isVisible();
        });
        if (Whole || !Holds)
            Out << W;
        else
            Page_Parts(W, Out);
    }
}

// Every part of a page that scrolls comes into view while Tab goes once round the window: a person
// who works by keys reaches it (the page follows the focus, and holds a stop at each of its ends).
void Check_Key_Reach(QWidget *Window, QList<TFinding> &Out)
{
    QList<std::pair<QScrollArea *, QWidget *>> Parts;
    for (QScrollArea *Area : Window->findChildren<QScrollArea *>()) {
        QWidget *Page = Area->widget();
        if (Area->window() != Window || !Area->isVisible() || !Page || !Page->isVisible() ||
            Page->height() <= Area->viewport()->height())
            continue;
        QList<QWidget *> Of_Page;
        Page_Parts(Page, Of_Page);
        for (QWidget *W : std::as_const(Of_Page))
            Parts.append({Area, W});
    }
    if (Parts.isEmpty())
        return;
    QWidget *const Had_Focus = Window->focusWidget();
    const auto Look = [&Parts] {
        Parts.removeIf([](const std::pair<QScrollArea *, QWidget *> &P) {
            const QWidget *View = P.first->viewport();
            const QRect At(P.second->mapTo(View, QPoint(0, 0)), P.second->size());
            return View->rect().contains(At) || (At.height() > View->height() && View->rect().intersects(At));
        });
    };
    Look();
    int Stops = 0;
    for (QWidget *W = Window->nextInFocusChain(); W && W != Window; W = W->nextInFocusChain())
        if ((W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && W->isVisible() && W->isEnabled())
            ++Stops;
    for (int Tab = 0; Tab <= Stops && !Parts.isEmpty(); ++Tab) {
        QTest::keyClick(Window->windowHandle(), Qt::Key_Tab);
        Look();
    }
    for (const auto &[Area, W] : std::as_const(Parts))
        Out.append({TRule::Key_Reach, Control_Key(W),
                    QStringLiteral("Tab round the window never brings it into view in %1").arg(Control_Key(Area))});
    if (Had_Focus)
        Had_Focus->setFocus(Qt::OtherFocusReason);
}

// F2 on each grid shown that opens its editor by it: the editor is named by column and row.
void Check_Cell_Editors(QWidget *Window, QList<TFinding> &Out)
{
    QWidget *const Had_Focus = Window->focusWidget();
    for (zelGrid::TZelGrid *Grid : Window->findChildren<zelGrid::TZelGrid *>()) {
        // A grid may allow editing only once F2 comes (the main grid's translations): F2 is tried on each.
        if (Grid->window() != Window || !Grid->isVisible() || !Grid->isEnabled() ||
            Grid->RowCount() <= Grid->FixedRows() || Grid->ColCount() <= Grid->FixedCols() || Grid->EditorMode())
            continue;
        const QString Key = Control_Key(Grid);
        Grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
        if (!Grid->EditorMode())
            continue;  // a read-only column, or a grid that edits elsewhere
        QWidget *Editor = Grid->Editor();
        const QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(Editor);
        const QString Name = Reader ? Reader->text(QAccessible::Name).trimmed() : QString();
        const QString Title = Grid->FixedRows() > 0 ? zelGrid::Strip_Markup(Grid->Cells(Grid->Col(), 0)).trimmed()
                                                    : QString();
        const QString Row = QString::number(Grid->Row() - Grid->FixedRows() + 1);
        if (!Editor->hasFocus() && QApplication::focusWidget() != Editor && Window->focusWidget() != Editor)
            Out.append({TRule::Cell_Editor, Key, QStringLiteral("F2 opened the cell editor without the focus")});
        if (Name.isEmpty() || !Name.contains(Title) || !Name.contains(Row))
            Out.append({TRule::Cell_Editor, Key,
                        QStringLiteral("a screen reader hears the open cell editor as \"%1\", not its column \"%2\" "
                                       "and row %3")
                            .arg(Name, Title, Row)});
        QTest::keyClick(Window->windowHandle(), Qt::Key_Escape);
        if (Grid->EditorMode()) {
            Out.append({TRule::Cell_Editor, Key, QStringLiteral("Escape left the cell editor open")});
            Grid->SetEditorMode(false);
        }
    }
    if (Had_Focus)
        Had_Focus->setFocus(Qt::OtherFocusReason);
}
}  // namespace

QList<TFinding> Inspect_Keys(QWidget *Window)
{
    QList<TFinding> Out;
    if (!Window->isVisible() || !Window->windowHandle())
        return Out;
    Check_Page_Keys(Window, Out);
    Check_Key_Reach(Window, Out);
    Check_Cell_Editors(Window, Out);
    return Out;
}
}  // namespace Gallery
