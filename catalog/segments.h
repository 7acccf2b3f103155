// Re-cutting a catalog made from text: joining an entry with its neighbour, splitting a source text
// at the caret, moving the text before or after the caret into the neighbouring entry. Positions are
// caret positions in the displayed source text (Message_Display_Text); a caret inside an escape counts
// as standing after it, so an escape is never cut. Texts are stored back as they were escaped.
#pragma once
#include "catalog/po_list.h"

// A caret position in the display form of Stored mapped to a position in Stored.
qsizetype Stored_Position(const QString &Stored, qint64 Display_Position);

// A takes the joined msgid and msgstr (B after A when Append, else B first); B's msgid and msgstr
// values become empty, and the caller deletes B. Always true.
bool Join_Entries(TPoEntry &A, TPoEntry &B, bool Append);

// TPoList::Split_Entry (Index, Position): entry Index keeps the source text before Position; a new
// entry with the rest as its msgid is inserted after it and the entries are renumbered.
// TPoList::Move_Text (Index, Position, Forward): Forward 1 moves the source text after Position to the
// start of entry Index + 1; Forward 0 moves the text before Position to the end of entry Index - 1.
// False (nothing changed) for the header entry, entry 1 moving backward, a forward move into the
// last entry, and any other Forward value.
