// Each captioned control is drawn through its own painting, once as it stands and once with its
// marks taken out: a mark whose underline splits a word into runs shaped apart shows other glyphs.
#include "gallery/gallery_marks.h"

#include "controls/drawn_text_support.h"
#include "controls/zel_label.h"
#include "controls/zel_panel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

#include <functional>

namespace Gallery {
namespace {
using TestSupport::Drawn_Glyphs;
using TestSupport::Drawn_Runs;
using TestSupport::TDrawn_Run;

// A caption with a mark: "&&" is an ampersand, "&" before anything else marks a letter.
bool Has_Mark(const QString &Text)
{
    // The loop stops before the last character, because a trailing "&" has nothing after it to
    // mark: "Save&" holds no mark.
    for (qsizetype I = 0; I + 1 < Text.size(); ++I)
        if (Text.at(I) == u'&') {
            if (Text.at(I + 1) != u'&')
                return true;
            // The second "&" of "&&" is skipped, so "A&&B" holds no mark while "&&&F" does: the
            // pair is passed over and the third "&" marks F.
            ++I;
        }
    return false;
}

// Each lone "&" before another character is dropped, and "&&" is kept as both characters, so the
// plain caption still draws one ampersand: "&Save && Quit" becomes "Save && Quit".
QString Without_Marks(const QString &Text)
{
    QString Plain;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (Text.at(I) == u'&' && I + 1 < Text.size() && Text.at(I + 1) != u'&')
            continue;
        Plain += Text.at(I);
        // After a kept "&", its partner is copied at once so it is not read as a new mark; a
        // trailing "&" is kept alone.
        if (Text.at(I) == u'&' && I + 1 < Text.size())
            Plain += Text.at(++I);
    }
    return Plain;
}

// A caption of a control: the control that draws it, its text, and how to set it.
struct TCaption {
    // The widget whose drawing is captured: for a menu item it is the menu or menu bar, not the
    // action.
    QWidget *Painter;
    QString Key;
    QString Text;
    std::function<void(const QString &)> Set;
};

void Add_Action(QWidget *Painter, const QString &Key, QAction *A, QList<TCaption> &Out)
{
    // The key adds the action's text, so items drawn by one menu are told apart in the findings.
    Out.append({Painter, Key + u' ' + A->text(), A->text(), [A](const QString &T) { A->setText(T); }});
}

// A menu of the menu bar, drawn as it opens, and its submenus.
void Add_Menu(QMenu *Menu, const QString &Key, QList<TCaption> &Out)
{
    // Polishing and sizing to its hint lays the menu's items out as they are when it opens, though
    // the menu is never shown here.
    Menu->ensurePolished();
    Menu->resize(Menu->sizeHint());
    for (QAction *A : Menu->actions()) {
        if (A->isSeparator() || !A->isVisible())
            continue;
        Add_Action(Menu, Key, A, Out);
        if (A->menu())
            Add_Menu(A->menu(), Key + u'/' + A->menu()->objectName(), Out);
    }
}

void Add_Captions(QWidget *W, QList<TCaption> &Out)
{
    const QString Key = Control_Key(W);
    if (auto *B = qobject_cast<QAbstractButton *>(W)) {
        // Setting a button's text can change its shortcut, so the shortcut is saved and set back;
        // stripping and restoring the mark then leave the key binding as it was.
        Out.append({W, Key, B->text(), [B](const QString &T) {
                        const QKeySequence Shortcut = B->shortcut();
                        B->setText(T);
                        B->setShortcut(Shortcut);
                    }});
    } else if (auto *L = qobject_cast<QLabel *>(W)) {
        if (L->textFormat() != Qt::RichText)
            Out.append({W, Key, L->text(), [L](const QString &T) { L->setText(T); }});
    } else if (auto *G = qobject_cast<QGroupBox *>(W)) {
        Out.append({W, Key, G->title(), [G](const QString &T) { G->setTitle(T); }});
    } else if (auto *Bar = qobject_cast<QTabBar *>(W)) {
        for (int I = 0; I < Bar->count(); ++I)
            Out.append({W, Key + QStringLiteral(" tab %1").arg(I), Bar->tabText(I),
                        [Bar, I](const QString &T) { Bar->setTabText(I, T); }});
    } else if (auto *Menus = qobject_cast<QMenuBar *>(W)) {
        for (QAction *A : Menus->actions()) {
            Add_Action(W, Key, A, Out);
            if (A->menu())
                Add_Menu(A->menu(), Key + u'/' + A->menu()->objectName(), Out);
        }
    } else if (auto *Z = dynamic_cast<TZelLabel *>(W)) {
        // Without the accelerator character shown, the caption's "&" has no mark role, so such
        // labels are passed over.
        if (Z->ShowAccelChar())
            Out.append({W, Key, Z->Caption(), [Z](const QString &T) { Z->SetCaption(T); }});
    } else if (auto *P = dynamic_cast<TZelPanel *>(W)) {
        Out.append({W, Key, P->Caption(), [P](const QString &T) { P->SetCaption(T); }});
    }
}
}  // namespace

QList<TFinding> Inspect_Marks(QWidget *Window)
{
    QList<TCaption> Captions;
    // The window's own caption is taken first, then those of its visible, non-empty children.
    Add_Captions(Window, Captions);
    for (QWidget *W : Window->findChildren<QWidget *>())
        if (!W->isWindow() && W->isVisibleTo(Window) && W->width() > 0 && W->height() > 0)
            Add_Captions(W, Captions);
    QList<TFinding> Found;
    for (const TCaption &C : std::as_const(Captions)) {
        if (!Has_Mark(C.Text))
            continue;
        // The control is drawn with its mark, then drawn plain, then given its caption back, so
        // the window is left as it was found.
        const QList<TDrawn_Run> Marked = Drawn_Runs(C.Painter);
        C.Set(Without_Marks(C.Text));
        const QList<TDrawn_Run> Plain = Drawn_Runs(C.Painter);
        C.Set(C.Text);
        // Only the glyphs are compared, so the underline the mark adds is no finding by itself;
        // only different letter shapes are.
        if (Drawn_Glyphs(Marked) != Drawn_Glyphs(Plain))
            Found.append({TRule::Mark_Shapes, C.Key,
                          QStringLiteral("\"%1\" drawn as %2; without its mark as %3")
                              .arg(C.Text, TestSupport::Runs_Text(Marked), TestSupport::Runs_Text(Plain))});
    }
    return Found;
}
}  // namespace Gallery
