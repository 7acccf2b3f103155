// One rule from shown to stored text for every editor of a translation.
#include "dialogs/message_text_editing.h"

#include "catalog/message_text.h"
#include "controls/command_keys.h"
#include "controls/grid_editor.h"
#include "controls/zel_rich_edit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {
auto Settler(std::function<bool()> Active)
{
    return [Active = std::move(Active)](const QString &Before, const QString &After, qsizetype &Caret) {
        return Active() ? Settle_Edited_Display(Before, After, Caret) : After;
    };
}

struct TSettled_Editor {
    QPointer<QObject> Editor;
    std::function<bool()> Settle;
};

// The editors that hold translations: each joins when it is made one, and leaves when destroyed.
std::vector<TSettled_Editor> &Settled_Editors()
{
    static std::vector<TSettled_Editor> Editors;
    return Editors;
}

void Join(QObject *Editor, std::function<bool()> Settle)
{
    auto &Editors = Settled_Editors();
    std::erase_if(Editors, [Editor](const TSettled_Editor &E) { return !E.Editor || E.Editor == Editor; });
    Editors.push_back({Editor, std::move(Settle)});
}
}  // namespace

void Edit_As_Stored(TZelRichEdit *Editor, std::function<bool()> Active, std::function<bool()> Settle)
{
    Editor->SetSettler(Settler(std::move(Active)));
    Controls::Keep_Command_Keys_Out(Editor);
    Join(Editor, std::move(Settle));
}

void Edit_As_Stored(zelGrid::TGridEditor *Editor, std::function<bool()> Active, std::function<bool()> Settle)
{
    Editor->SetSettler(Settler(std::move(Active)));
    Editor->SetWantReturns(true);
    Controls::Keep_Command_Keys_Out(Editor);
    Join(Editor, std::move(Settle));
}

bool Settle_Translation_Editors()
{
    // A word still being composed shows in the editor but is no part of its text yet.
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->commit();
    // A copy: settling may make or destroy editors.
    const std::vector<TSettled_Editor> Editors = Settled_Editors();
    return std::all_of(Editors.begin(), Editors.end(),
                       [](const TSettled_Editor &E) { return !E.Editor || E.Settle(); });
}
