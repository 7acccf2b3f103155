// What a window shows, control by control, to set one window beside the same window of another run:
// its title, every control's text, hint and direction, the name a screen reader hears, the texts of its menus, the column titles
// and cells of its grids, lists and trees, its status line and its charts.
#pragma once
#include "controls/collapse_panel.h"
#include "controls/zel_grid.h"
#include "controls/zel_label.h"
#include "controls/zel_panel.h"
#include "dialogs/chart_stat.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace Window_Look {
using TLook = QMap<QString, QString>;

// A control's place in its window: the names, or else the kind and the count among its like, of it
// and of each parent up to the window. The same in every run that builds the window alike.
inline QString Path(const QObject *Object, const QObject *Window)
{
    QStringList Steps;
    for (const QObject *O = Object; O && O != Window; O = O->parent()) {
        QString Step = O->objectName();
        if (Step.isEmpty()) {
            const char *Kind = O->metaObject()->className();
            int Place = 0;
            if (O->parent())
                for (const QObject *Sibling : O->parent()->children()) {
                    if (Sibling == O)
                        break;
                    Place += qstrcmp(Sibling->metaObject()->className(), Kind) == 0;
                }
            Step = QLatin1String(Kind) + u'#' + QString::number(Place);
        }
        Steps.prepend(Step);
    }
    return Steps.join(u'/');
}

// The cells of an item view, the column titles first; Limit bounds the rows read.
inline QString View_Cells(const QAbstractItemView *View, int Limit = 200)
{
    QStringList Cells;
    if (const auto *Grid = qobject_cast<const TZelGrid *>(View)) {
        for (int R = 0; R < qMin(Grid->RowCount(), Limit); ++R)
            for (int C = 0; C < Grid->ColCount(); ++C)
                Cells << Grid->Cells(C, R);
        return Cells.join(u'|');
    }
    const QAbstractItemModel *Model = View->model();
    if (!Model)
        return {};
    for (int C = 0; C < Model->columnCount(); ++C)
        Cells << Model->headerData(C, Qt::Horizontal).toString();
    for (int R = 0; R < qMin(Model->rowCount(), Limit); ++R)
        for (int C = 0; C < Model->columnCount(); ++C)
            Cells << Model->index(R, C).data().toString();
    return Cells.join(u'|');
}

// What one control shows, beside its direction.
inline QString Text_Of(const QWidget *W)
{
    if (const auto *C = qobject_cast<const TCollapsePanel *>(W))
        return C->Title();
    if (const auto *L = qobject_cast<const TZelLabel *>(W))
        return L->Caption();
    if (const auto *P = qobject_cast<const TZelPanel *>(W))
        return P->Caption();
    if (const auto *L = qobject_cast<const QLabel *>(W))
        return L->text();
    if (const auto *B = qobject_cast<const QAbstractButton *>(W))
        return B->text();
    if (const auto *G = qobject_cast<const QGroupBox *>(W))
        return G->title();
    if (const auto *E = qobject_cast<const QLineEdit *>(W))
        return E->text() + QStringLiteral(" placeholder=") + E->placeholderText();
    if (const auto *E = qobject_cast<const QTextEdit *>(W))
        return E->toPlainText();
    if (const auto *E = qobject_cast<const QPlainTextEdit *>(W))
        return E->toPlainText();
    if (const auto *B = qobject_cast<const QComboBox *>(W)) {
        QStringList Items;
        for (int I = 0; I < B->count(); ++I)
            Items << B->itemText(I);
        return Items.join(u'|') + QStringLiteral(" current=") + B->currentText();
    }
    if (const auto *T = qobject_cast<const QTabBar *>(W)) {
        QStringList Tabs;
        for (int I = 0; I < T->count(); ++I)
            Tabs << T->tabText(I) + u'~' + T->tabToolTip(I);
        return Tabs.join(u'|');
    }
    if (const auto *V = qobject_cast<const QAbstractItemView *>(W))
        return View_Cells(V);
    if (const auto *S = qobject_cast<const QStatusBar *>(W))
        return S->currentMessage();
    // A picture drawn with words in it (the chart's captions), by its pixels.
    if (const auto *C = qobject_cast<const TChart_Image *>(W))
        return QStringLiteral("picture ") + QString::number(qHashBits(C->Picture.constBits(), size_t(C->Picture.sizeInBytes())));
    return {};
}

// A text without what differs from run to run: the names of temporary copies of the catalog and
// the revision time a save would write.
inline QString Tidy(QString Text)
{
    static const QRegularExpression Temporary(QStringLiteral("temp-[0-9a-z]+\\.po"));
    static const QRegularExpression Revised(QStringLiteral("PO-Revision-Date: [^\\\\\"]*"));
    return Text.replace(Temporary, QStringLiteral("temp-*.po")).replace(Revised, QStringLiteral("PO-Revision-Date: *"));
}

// Everything Window shows, by the place of each control; controls of other windows (pop-ups, owned
// dialogs) stay out, the texts of the window's own menus come in.
inline TLook Look(QWidget *Window)
{
    TLook Seen;
    Seen[QStringLiteral("title")] = Window->windowTitle();
    Seen[QStringLiteral("direction")] = QString::number(Window->layoutDirection());
    for (QWidget *W : Window->findChildren<QWidget *>()) {
        if (W->window() != Window)
            continue;
        const QString Key = Path(W, Window);
        // Qt's own parts (scroll bars, the menu bar's overflow button) come and go with the sizes.
        const bool Own = !Key.contains(QLatin1String("qt_"));
        Seen[Key] = Tidy(Text_Of(W)) + QStringLiteral(" dir=") + QString::number(W->layoutDirection()) +
                    (Own ? QStringLiteral(" shown=") + QString::number(W->isVisibleTo(Window)) : QString());
        if (!W->toolTip().isEmpty())
            Seen[Key + QStringLiteral(".hint")] = W->toolTip();
        // What a screen reader names a control that takes the focus.
        if (W->focusPolicy() != Qt::NoFocus && Own)
            if (QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(W))
                Seen[Key + QStringLiteral(".name")] = Tidy(Reader->text(QAccessible::Name));
    }
    for (QAction *A : Window->findChildren<QAction *>())
        if (!A->isSeparator())
            Seen[QStringLiteral("action ") + Path(A, Window)] = A->text() + QStringLiteral(" hint=") + A->toolTip();
    return Seen;
}

// The keys whose values differ, or that only one look has, each with both values.
inline QStringList Differences(const TLook &Got, const TLook &Expected)
{
    QStringList Out;
    QStringList Keys = Expected.keys() + Got.keys();
    Keys.removeDuplicates();
    Keys.sort();
    for (const QString &Key : std::as_const(Keys))
        if (Got.value(Key, QStringLiteral("<none>")) != Expected.value(Key, QStringLiteral("<none>")))
            Out << Key + QStringLiteral(": ") + Got.value(Key, QStringLiteral("<none>")) + QStringLiteral("  <>  ") +
                       Expected.value(Key, QStringLiteral("<none>"));
    return Out;
}
}
