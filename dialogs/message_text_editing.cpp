// One rule from shown to stored text for every editor of a translation.
#include "dialogs/message_text_editing.h"

#include "catalog/message_text.h"
#include "controls/command_keys.h"
#include "controls/grid_editor.h"
#include "controls/zel_rich_edit.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace {
// A step of the editor's undo goes back to a text it showed, settled then: reworked again it would
// be read as a new edit (a backslash left waiting for its letter taken as half an escape) and the
// undo would never get past it. An undo is the change that leaves more steps to redo.
auto Settler(const QTextDocument *Document, std::function<bool()> Active)
{
    return [Document = QPointer<const QTextDocument>(Document), Redo = Document->availableRedoSteps(),
            Active = std::move(Active)](const QString &Before, const QString &After, qsizetype &Caret) mutable {
        const int Now = Document ? Document->availableRedoSteps() : 0;
        const bool Undone = Now > Redo;
        Redo = Now;
        return Active() && !Undone ? Settle_Edited_Display(Before, After, Caret) : After;
    };
}

struct TSettled_Editor {
    QPointer<QObject> Editor;
    TEditor_Settling Settling;
};

// The editors that hold translations: each joins when it is made one, and leaves when destroyed.
std::vector<TSettled_Editor> &Settled_Editors()
{
    static std::vector<TSettled_Editor> Editors;
    return Editors;
}

// The rounds open, and the editors settled in them whose text has not changed since; each record
// holds the connection that drops it at the editor's next change.
int &Rounds()
{
    static int Open = 0;
    return Open;
}

struct TSettled_In_Round {
    QPointer<QObject> Editor;
    QMetaObject::Connection Changed;
};

std::vector<TSettled_In_Round> &Settled_In_Round()
{
    static std::vector<TSettled_In_Round> Settled;
    return Settled;
}

// Editor null: every record goes.
void Forget_Settled(const QObject *Editor)
{
    std::erase_if(Settled_In_Round(), [Editor](TSettled_In_Round &S) {
        if (Editor && S.Editor && S.Editor != Editor)
            return false;
        QObject::disconnect(S.Changed);
        return true;
    });
}

bool Settled_Already(const QObject *Editor)
{
    return std::any_of(Settled_In_Round().begin(), Settled_In_Round().end(),
                       [Editor](const TSettled_In_Round &S) { return S.Editor == Editor; });
}

void Mark_Settled(QObject *Editor)
{
    const auto Drop = [Editor] { Forget_Settled(Editor); };
    QMetaObject::Connection Changed;
    if (auto *Rich = qobject_cast<QTextEdit *>(Editor))
        Changed = QObject::connect(Rich, &QTextEdit::textChanged, Drop);
    else if (auto *Plain = qobject_cast<QPlainTextEdit *>(Editor))
        Changed = QObject::connect(Plain, &QPlainTextEdit::textChanged, Drop);
    Settled_In_Round().push_back({Editor, Changed});
}

void Join(QObject *Editor, TEditor_Settling Settling)
{
    auto &Editors = Settled_Editors();
    std::erase_if(Editors, [Editor](const TSettled_Editor &E) { return !E.Editor || E.Editor == Editor; });
    Editors.push_back({Editor, std::move(Settling)});
}
}  // namespace

void Edit_As_Stored(TZelRichEdit *Editor, std::function<bool()> Active, TEditor_Settling Settling)
{
    Editor->SetSettler(Settler(Editor->document(), std::move(Active)));
    Controls::Keep_Command_Keys_Out(Editor);
    Join(Editor, std::move(Settling));
}

void Edit_As_Stored(zelGrid::TGridEditor *Editor, std::function<bool()> Active, TEditor_Settling Settling)
{
    Editor->SetSettler(Settler(Editor->document(), std::move(Active)));
    Editor->Set_Stores_When_Left(true);
    Controls::Keep_Command_Keys_Out(Editor);
    Join(Editor, std::move(Settling));
}

bool Settle_Translation_Editors()
{
    // A word still being composed shows in the editor but is no part of its text yet.
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->commit();
    // A copy: settling may make or destroy editors.
    const std::vector<TSettled_Editor> Editors = Settled_Editors();
    return std::all_of(Editors.begin(), Editors.end(), [](const TSettled_Editor &E) {
        if (!E.Editor || (Rounds() > 0 && Settled_Already(E.Editor)))
            return true;
        if (!E.Settling.Settle())
            return false;
        if (Rounds() > 0 && E.Editor)
            Mark_Settled(E.Editor);
        return true;
    });
}

bool Translation_Editors_Hold_Text()
{
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->commit();
    const std::vector<TSettled_Editor> &Editors = Settled_Editors();
    return std::any_of(Editors.begin(), Editors.end(),
                       [](const TSettled_Editor &E) { return E.Editor && E.Settling.Unstored(); });
}

TSettle_Round::TSettle_Round() { ++Rounds(); }

TSettle_Round::~TSettle_Round()
{
    if (--Rounds() == 0)
        Forget_Settled(nullptr);
}

int Ask_Apply_Changes()
{
    return Ask_Yes_No_Cancel_Buttons(Local_Text(QStringLiteral("Apply changes?")),
                                     Local_Text(QStringLiteral("Translation changed")),
                                     Local_Text(QStringLiteral("&Apply, &No, &Cancel")),
                                     Localization.Target_Language.Orientation == QLatin1String("rtl"));
}
