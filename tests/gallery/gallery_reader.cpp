// The screen reader's view of a shown window: the tree of accessible objects Qt hands a screen reader,
// walked from the window down as the reader walks it.
#include "gallery/gallery_reader.h"

#include "foundation/ui/window_keys.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace Gallery {
namespace {
struct TNode {
    QAccessibleInterface *I;
    QString Key;
};

QString Key_Of(QAccessibleInterface *I, const QString &Parent_Key, int Index)
{
    if (QObject *O = I->object(); O && !O->objectName().isEmpty() && !O->objectName().startsWith(QLatin1String("qt_")))
        return O->objectName();
    return Parent_Key + u'/' + QString::number(int(I->role()), 16) + u'#' + QString::number(Index);
}

bool Holds_Items(QAccessible::Role Role)
{
    return Role == QAccessible::List || Role == QAccessible::Table || Role == QAccessible::Tree ||
           Role == QAccessible::TreeItem;
}

// The objects a screen reader meets: those shown, and every menu of the menu bar with its items.
void Walk(QAccessibleInterface *I, const QString &Key, int Depth, bool In_Menus, QList<TNode> &Out)
{
    if (!I || !I->isValid() || Depth > 40)
        return;
    const QAccessible::Role Role = I->role();
    const bool Menus = In_Menus || Role == QAccessible::MenuBar;
    if (I->state().invisible && !Menus)
        return;
    Out.append({I, Key});
    // A list's rows and a grid's cells are no controls of the window, and there are many; a combo
    // box's list is looked at whole.
    if (Holds_Items(Role))
        return;
    for (int C = 0; C < I->childCount(); ++C)
        if (QAccessibleInterface *Child = I->child(C))
            Walk(Child, Key_Of(Child, Key, C), Depth + 1, Menus, Out);
}

bool Pages_As_Tabs(QWidget *Window)
{
    if (uCommon::Has_Page_Keys(Window))
        return true;
    for (QTabWidget *T : Window->findChildren<QTabWidget *>())
        if (T->isVisible() && T->count() > 1)
            return true;
    return false;
}

// One object says it has the focus while a control of the window has it; none says so otherwise. A
// part that hands its focus to the control around it (a text editor's page, an editable box's
// field) is heard as that control, as Qt has every such part say.
void Check_Focus(QWidget *Window, const QList<TNode> &Nodes, QList<TFinding> &Out)
{
    QStringList Focused;
    for (const TNode &N : Nodes) {
        auto *Part = qobject_cast<QWidget *>(N.I->object());
        if (N.I->state().focused && !N.I->state().invisible && N.I->role() != QAccessible::MenuItem &&
            !(Part && Part->focusProxy() && Part->focusProxy()->isAncestorOf(Part)))
            Focused << N.Key;
    }
    QWidget *Focus = QApplication::focusWidget();
    const int Wanted = Focus && Focus->window() == Window ? 1 : 0;
    if (Focused.size() != Wanted)
        Out.append({TRule::Reader_Focus, Focused.isEmpty() ? QStringLiteral("window") : Focused.join(QStringLiteral(" & ")),
                    QStringLiteral("%1 objects say they have the focus, which %2")
                        .arg(Focused.size())
                        .arg(Focus ? QString::fromLatin1(Focus->metaObject()->className()) + u' ' + Focus->objectName()
                                   : QStringLiteral("no control has"))});
}

// Each row of page tabs (the tabs of one parent) has one selected; a window whose pages the page
// keys switch says by such a row which page shows.
void Check_Page_Tabs(QWidget *Window, const QList<TNode> &Nodes, QList<TFinding> &Out)
{
    QHash<QAccessibleInterface *, QList<TNode>> Rows;
    for (const TNode &N : Nodes)
        if (N.I->role() == QAccessible::PageTab)
            Rows[N.I->parent()].append(N);
    for (const QList<TNode> &Row : std::as_const(Rows)) {
        QStringList Selected;
        for (const TNode &N : Row)
            if (N.I->state().selected)
                Selected << N.I->text(QAccessible::Name);
        if (Selected.size() != 1)
            Out.append({TRule::Page_Tabs, Row.first().Key,
                        QStringLiteral("%1 of its %2 page tabs say they are selected (%3)")
                            .arg(Selected.size())
                            .arg(Row.size())
                            .arg(Selected.join(QStringLiteral(", ")))});
        else if (Selected.first().trimmed().isEmpty())
            Out.append({TRule::Page_Tabs, Row.first().Key, QStringLiteral("the selected page tab has no name")});
    }
    if (Rows.isEmpty() && Pages_As_Tabs(Window))
        Out.append({TRule::Page_Tabs, QStringLiteral("window"),
                    QStringLiteral("its pages switch as tabs, but a screen reader hears no page tab")});
}

// A control heard inside itself again under its own name is two controls to a listener.
void Check_Nested(const QList<TNode> &Nodes, QList<TFinding> &Out)
{
    const auto Pressed = [](QAccessible::Role R) { return R == QAccessible::Button || R == QAccessible::Link; };
    for (const TNode &N : Nodes) {
        if (!Pressed(N.I->role()))
            continue;
        const QString Name = N.I->text(QAccessible::Name).trimmed();
        for (QAccessibleInterface *P = N.I->parent(); P; P = P->parent())
            if (Pressed(P->role()) && !Name.isEmpty() && P->text(QAccessible::Name).trimmed() == Name) {
                Out.append({TRule::Nested_Control, N.Key,
                            QStringLiteral("\"%1\" is heard again inside a control of the same name").arg(Name)});
                break;
            }
    }
}

// Every list and tab bar has a name, and a combo box's list the one of its box.
void Check_List_Names(const QList<TNode> &Nodes, QList<TFinding> &Out)
{
    for (const TNode &N : Nodes) {
        const QAccessible::Role Role = N.I->role();
        if ((Role == QAccessible::List || Role == QAccessible::PageTabList) &&
            N.I->text(QAccessible::Name).trimmed().isEmpty())
            Out.append({TRule::List_Name, N.Key, QStringLiteral("a list or tab bar without a name")});
        if (Role != QAccessible::ComboBox)
            continue;
        for (int C = 0; C < N.I->childCount(); ++C)
            if (QAccessibleInterface *List = N.I->child(C);
                List && List->role() == QAccessible::List && List->text(QAccessible::Name).trimmed().isEmpty())
                Out.append({TRule::List_Name, N.Key, QStringLiteral("its dropped-down list has no name")});
    }
}

// A menu item is named by its words; the key shown after them ("فتح (&ف)") is its key binding.
void Check_Menu_Names(const QList<TNode> &Nodes, QList<TFinding> &Out)
{
    static const QRegularExpression Shown_Key(QStringLiteral("\\(&([^&)])\\)"));
    for (const TNode &N : Nodes) {
        auto *A = qobject_cast<QAction *>(N.I->object());
        if (N.I->role() != QAccessible::MenuItem || !A)
            continue;
        const QString Name = N.I->text(QAccessible::Name);
        if (const QRegularExpressionMatch Key = Shown_Key.match(A->text());
            Key.hasMatch() && Name.contains(u'(' + Key.captured(1) + u')'))
            Out.append({TRule::Menu_Name, A->objectName().isEmpty() ? N.Key : A->objectName(),
                        QStringLiteral("\"%1\", with the key it shows after its words").arg(Name)});
    }
}
}  // namespace

QList<TFinding> Inspect_Reader(QWidget *Window)
{
    QList<TFinding> Out;
    QAccessibleInterface *Root = QAccessible::queryAccessibleInterface(Window);
    if (!Window->isVisible() || !Root)
        return Out;
    QList<TNode> Nodes;
    Walk(Root, QStringLiteral("window"), 0, false, Nodes);
    Check_Focus(Window, Nodes, Out);
    Check_Page_Tabs(Window, Nodes, Out);
    Check_Nested(Nodes, Out);
    Check_List_Names(Nodes, Out);
    Check_Menu_Names(Nodes, Out);
    return Out;
}
}  // namespace Gallery
