// The editors of a translation (the main window's, the message editor's, the grid's cell editor and
// the tagged-text editor's) follow one rule: after every key each shows the text as the catalog
// stores it (Settle_Edited_Display), keys held with Ctrl or Alt never land in it as text, and each
// settles the text it holds and the catalog lacks before a command reads or replaces the catalog.
#pragma once
#include <functional>

class TZelRichEdit;
namespace zelGrid {
class TGridEditor;
}

// What an editor does about the text it shows and the catalog lacks.
struct TEditor_Settling {
    // Stores that text, or asks about it; false when the user cancels.
    std::function<bool()> Settle;
    // True while the editor shows such text.
    std::function<bool()> Unstored;
};

// Active tells when the editor holds a translation the user is typing, not text being filled in.
// An editor is settled from then on until it is destroyed.
void Edit_As_Stored(TZelRichEdit *Editor, std::function<bool()> Active, TEditor_Settling Settling);
// A cell editor also stores its text when it is left, however it is left.
void Edit_As_Stored(zelGrid::TGridEditor *Editor, std::function<bool()> Active, TEditor_Settling Settling);

// Every editor of a translation settles its text, in the order they were made; a text being
// composed by an input method is taken first. False as soon as one is cancelled (the command
// that asked does not go ahead).
bool Settle_Translation_Editors();
// Some editor of a translation shows text the catalog lacks: what loses the catalog's changes
// without a save (a reload from the file) loses that text too.
bool Translation_Editors_Hold_Text();

// "Apply changes?" about a window's typed text not yet applied (the message editor's, the tagged
// text editor's): uMsgBox's IDYES to apply it, IDNO to drop it, IDCANCEL to keep it and stop.
int Ask_Apply_Changes();

// One command's settling: while a round lives, an editor settled in it (its text stored, or the
// user chose not to store it) is not asked about again until its text changes, so a command that
// settles and then asks its own question (open, revert) asks about an editor once.
class TSettle_Round {
public:
    TSettle_Round();
    ~TSettle_Round();
    TSettle_Round(const TSettle_Round &) = delete;
    TSettle_Round &operator=(const TSettle_Round &) = delete;
};
