// Writers of PO files other than the open catalog's own: its obsolete messages, its selected
// messages, each optionally merged into an existing file.
#pragma once
#include "catalog/po_list.h"

#include <QString>

#include <functional>

// What a merge into an existing file did with the copies: added as messages of their own, taken into
// a message of the file (in its place, or into the forms it lacked), or left out for a message of
// the file that holds a different translation or more than the copy.
struct TMerge_Counts {
    qint64 Added = 0;
    qint64 Replaced = 0;
    qint64 Kept = 0;
    // Plural messages went into a file that names no plural rule, and none was known for its
    // language: the file needs one before it is compiled.
    bool No_Plural_Rule = false;
};

// Asked once, before a merge changes anything, when Count messages of the file hold a different
// translation that a copy could replace: True lets the copies replace them, False keeps them.
using TDifferent_Question = std::function<bool(qint64 Count)>;

// Writes the obsolete entries of Source that the target lacks (the same context, trimmed source and
// trimmed translation in every form) into FileName: as obsolete entries, or as live messages when
// AsObsolete is false, which also makes live a message the target holds only obsolete. With Merge
// the existing file is read first and kept; otherwise it is replaced. The header is Source's (or the target's own when merging), re-dated. The open catalog's
// own file is refused, and a failed read or write reports through Error and leaves the file as it
// was.
// Merging, the file must read as a catalog (or be empty): any other file is refused and left as it
// was. The file keeps its line ends, and each of its messages its translator comments. A copy of
// the same domain, context and source text as a message of the file takes that message's place only
// when it holds every form of the message's translation and brings more (a translation or a form
// where it has none, a sure one where it is fuzzy, a live one where it is obsolete); it fills the
// forms the message lacks when both lack some. A different translation in the file is replaced
// only when Replace_Different says so (never without it), and never by a copy that lacks one of its
// forms, by a fuzzy copy over a sure translation, or by an old translation made live again over a
// live one; an untranslated or obsolete copy never replaces a translated live message. No message
// is ever there twice. A live plural copy of fewer forms than the file's language has (or of more
// filled ones) goes in fuzzy, the forms it lacks empty, so msgfmt still takes the file.
bool Save_Obsolete(const TPoList &Source, const QString &FileName, bool AsObsolete, bool Merge,
                   QString *Error = nullptr, TMerge_Counts *Counts = nullptr,
                   const TDifferent_Question &Replace_Different = {});
// The same for the entries of Catalog that carry the selected mark; they are written unchanged.
bool Export_Selected_Messages(const TPoList &Catalog, const QString &FileName, bool AddToExisting,
                              QString *Error = nullptr, TMerge_Counts *Counts = nullptr,
                              const TDifferent_Question &Replace_Different = {});
