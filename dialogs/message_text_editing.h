// The editors of a translation (the main window's, the message editor's and the grid's cell
// editor) follow one rule: after every key each shows the text as the catalog stores it
// (Settle_Edited_Display), and keys held with Ctrl or Alt never land in it as text.
#pragma once
#include <functional>

class TZelRichEdit;
namespace zelGrid {
class TGridEditor;
}

// Active tells when the editor holds a translation the user is typing, not text being filled in.
void Edit_As_Stored(TZelRichEdit *Editor, std::function<bool()> Active);
void Edit_As_Stored(zelGrid::TGridEditor *Editor, std::function<bool()> Active);
