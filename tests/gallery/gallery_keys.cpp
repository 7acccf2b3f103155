// Keys sent through the shown window, as a person types them: Ctrl+PgDown on a combo box, a spin
// box, a list and a check box of a page shows the next page and leaves the control's value, and
// Ctrl+PgUp brings the page back; F2 on an editable grid opens its cell editor under a name that
// says the column and the row, and Escape closes it.
#include "gallery/gallery_keys.h"

#include "controls/cell_markup.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "foundation/ui/window_keys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <functional>

namespace Gallery {
namespace {
QString Key_Of(QWidget *W)
{
    if (!W->objectName().isEmpty() && !W->objectName().startsWith(QLatin1String("qt_")))
        return W->objectName();
    QWidget *P = W->parentWidget();
    return (P ? Key_Of(P) + u'/' : QString()) + QString::fromLatin1(W->metaObject()->className());
}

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
        const QString Key = Key_Of(Control), Value = Kind.Value(Control);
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

// F2 on each grid shown that opens its editor by it: the editor is named by column and row.
void Check_Cell_Editors(QWidget *Window, QList<TFinding> &Out)
{
    QWidget *const Had_Focus = Window->focusWidget();
    for (zelGrid::TZelGrid *Grid : Window->findChildren<zelGrid::TZelGrid *>()) {
        // A grid may allow editing only once F2 comes (the main grid's translations): F2 is tried on each.
        if (Grid->window() != Window || !Grid->isVisible() || !Grid->isEnabled() ||
            Grid->RowCount() <= Grid->FixedRows() || Grid->ColCount() <= Grid->FixedCols() || Grid->EditorMode())
            continue;
        const QString Key = Key_Of(Grid);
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
    Check_Cell_Editors(Window, Out);
    return Out;
}
}  // namespace Gallery
