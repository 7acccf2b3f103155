// The catalog properties without widgets: the header fields as the dialog shows and stores them,
// the line-break choices, the notes text and the removal of lines a header entry must not hold.
#pragma once
#include "catalog/po_list.h"
#include "foundation/languages.h"

#include <QString>
#include <QStringList>

#include <array>

namespace uProperty {

// The Header page's fields by header item: 0 Project-Id-Version .. 11 Plural-Forms, 12 nplurals.
inline constexpr int Header_Field_Count = 13;
using THeader_Fields = std::array<QString, Header_Field_Count>;

THeader_Fields Header_Fields(const TPoHeader &Header);

// OK of the dialog: gives an empty catalog its header entry, stores the comment rows when given
// (as typed; a blank row is a bare "#" line, rows all blank are no comments; null leaves the
// comments as they are) and the fields (the revision date becomes now; the charset field is not
// read), adjusts the plural entries when asked, and rebuilds and re-reads the header entry.
// Typed line breaks and tabs become blanks, so a value always stays one header line.
void Store_Header(TPoList &Catalog, const THeader_Fields &Fields, const QStringList *Comment_Rows, bool Adjust_Plurals);

// Line-break choices: 0 "UNIX" = LF, 1 "Mac" = CR, 2 "Windows" = CR LF; -1 for any other text.
int Line_Break_Item(const QString &Line_Break);
QString Line_Break_Text(int Item);

// The header's notes for translators, one per line or joined into paragraphs.
QString Auto_Comments_Text(const QStringList &Extracted, bool Paragraphed);

// Empties the header entry's references, "#~" and "#|" lines and its context (flags and unparsed
// lines stay), then checks the catalog again silently. False when there was nothing to remove.
bool Remove_Illegal_Lines(TPoList &Catalog);

// The code a language picker returns: the ISO 639-1 code when the older code is asked for and
// known, else the ISO 639-2 code.
QString Language_Code(const TLanguag_Iso &Language, bool Use_Older_Code);

}  // namespace uProperty
