// One rule from shown to stored text for every editor of a translation.
#include "dialogs/message_text_editing.h"

#include "catalog/message_text.h"
#include "controls/command_keys.h"
#include "controls/grid_editor.h"
#include "controls/zel_rich_edit.h"

namespace {
auto Settler(std::function<bool()> Active)
{
    return [Active = std::move(Active)](const QString &Before, const QString &After, qsizetype &Caret) {
        return Active() ? Settle_Edited_Display(Before, After, Caret) : After;
    };
}
}  // namespace

void Edit_As_Stored(TZelRichEdit *Editor, std::function<bool()> Active)
{
    Editor->SetSettler(Settler(std::move(Active)));
    Controls::Keep_Command_Keys_Out(Editor);
}

void Edit_As_Stored(zelGrid::TGridEditor *Editor, std::function<bool()> Active)
{
    Editor->SetSettler(Settler(std::move(Active)));
    Controls::Keep_Command_Keys_Out(Editor);
}
