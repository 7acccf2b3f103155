// The rules of a window about the cell editors open in it: its commands store them, its Cancel and
// its hiding drop them.
#include "controls/open_editors.h"

#include "controls/grid_editor.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace Controls {
namespace {
const QLatin1String Rules_Name("tarnelo_open_editor_rules");
// Marks a button, menu or action the rules already answer.
const char *const Hooked = "tarnelo_settles_open_editors";

// The window's Cancel: it closes the window without taking anything from it.
bool Cancels(const QAbstractButton *Button)
{
    const QString Name = Button->objectName();
    if (Name == QLatin1String("bt_Cancel") || Name == QLatin1String("btCancel"))
        return true;
    const auto *Box = qobject_cast<const QDialogButtonBox *>(Button->parentWidget());
    return Box && Box->buttonRole(const_cast<QAbstractButton *>(Button)) == QDialogButtonBox::RejectRole;
}

// An object of the window itself: not of a window inside it, not of an editor (its own menu edits it).
bool Of_Window(const QObject *Object, const QWidget *Window)
{
    for (const QObject *O = Object; O; O = O->parent()) {
        if (qobject_cast<const TGridEditor *>(O))
            return false;
        if (O == Window)
            return true;
        if (O->isWidgetType() && static_cast<const QWidget *>(O)->isWindow() && !qobject_cast<const QMenu *>(O))
            return false;
    }
    return false;
}

QList<TGridEditor *> Editors_Of(const QWidget *Window)
{
    QList<TGridEditor *> Editors;
    for (TGridEditor *E : Window->findChildren<TGridEditor *>())
        if (E->window() == Window)
            Editors.append(E);
    return Editors;
}

class TOpen_Editor_Rules;
TOpen_Editor_Rules *Rules_Of(const QWidget *Window);

class TOpen_Editor_Rules : public QObject {
public:
    explicit TOpen_Editor_Rules(QWidget *Window) : QObject(Window), FWindow(Window)
    {
        setObjectName(Rules_Name);
        Window->installEventFilter(this);
    }

    static TOpen_Editor_Rules *Of(QWidget *Window)
    {
        TOpen_Editor_Rules *Rules = Rules_Of(Window);
        return Rules ? Rules : new TOpen_Editor_Rules(Window);
    }

    void Add_Saved(QWidget *Window)
    {
        FSaved.removeAll(nullptr);
        if (Window && Window != FWindow && !FSaved.contains(Window))
            FSaved.append(Window);
    }

    void Settle_Saved()
    {
        for (const QPointer<QWidget> &W : std::as_const(FSaved))
            if (W)
                for (TGridEditor *E : Editors_Of(W))
                    E->Leave();
    }

    // Every way a command of the window is given passes one of these before the command acts: a
    // button is pressed (a click, Space, Enter, Alt and its letter, a call to click) before it is
    // clicked, a menu shows before its items are chosen, a shortcut reaches its action first.
    void Hook()
    {
        for (QAbstractButton *Button : FWindow->findChildren<QAbstractButton *>()) {
            if (Button->property(Hooked).toBool() || !Of_Window(Button, FWindow))
                continue;
            Button->setProperty(Hooked, true);
            const bool Drops = Cancels(Button);
            connect(Button, &QAbstractButton::pressed, this, [this, Drops] {
                if (Drops)
                    Drop_Open_Editors(FWindow);
                else
                    Settle_Open_Editors(FWindow);
            });
        }
        for (QMenu *Menu : FWindow->findChildren<QMenu *>()) {
            if (Menu->property(Hooked).toBool() || !Of_Window(Menu, FWindow))
                continue;
            Menu->setProperty(Hooked, true);
            connect(Menu, &QMenu::aboutToShow, this, [this] { Settle_Open_Editors(FWindow); });
        }
        QList<QAction *> Actions = FWindow->findChildren<QAction *>();
        Actions += FWindow->actions();
        for (QAction *Action : std::as_const(Actions)) {
            if (Action->property(Hooked).toBool() || Action->shortcuts().isEmpty())
                continue;
            Action->setProperty(Hooked, true);
            Action->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched != FWindow) {
            if (Event->type() == QEvent::Shortcut)
                Settle_Open_Editors(FWindow);
            return false;
        }
        switch (Event->type()) {
        // Hidden by its own code or its close (a minimized window is no closed one).
        case QEvent::Hide:
            if (!Event->spontaneous())
                Drop_Open_Editors(FWindow);
            break;
        // What the user or the program asks of a saver comes after it is made active or asked to close.
        case QEvent::WindowActivate:
        case QEvent::Close:
            Settle_Saved();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *FWindow;
    QList<QPointer<QWidget>> FSaved;
};

TOpen_Editor_Rules *Rules_Of(const QWidget *Window)
{
    return dynamic_cast<TOpen_Editor_Rules *>(Window->findChild<QObject *>(Rules_Name, Qt::FindDirectChildrenOnly));
}

}  // namespace

void Settle_Open_Editors(QWidget *Window)
{
    if (!Window)
        return;
    // A word still being composed shows in the editor but is no part of its text yet.
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->commit();
    for (TGridEditor *E : Editors_Of(Window))
        E->Leave();
    if (TOpen_Editor_Rules *Rules = Rules_Of(Window))
        Rules->Settle_Saved();
}

void Drop_Open_Editors(QWidget *Window)
{
    if (!Window)
        return;
    for (TGridEditor *E : Editors_Of(Window))
        E->Drop();
}

void Keep_Open_Editor_Rules(QWidget *Window)
{
    if (Window)
        TOpen_Editor_Rules::Of(Window)->Hook();
}

void Saves_Tables_Of(QWidget *Saver, QWidget *Window)
{
    if (!Saver)
        return;
    TOpen_Editor_Rules *Rules = TOpen_Editor_Rules::Of(Saver);
    Rules->Hook();
    Rules->Add_Saved(Window);
}
}  // namespace Controls
