// Operations on catalog entries: review marks and their flags, clearing, copying and replacing
// translations, plural-form counts, renumbering. The bulk commands are TPoList methods.
#pragma once
#include "catalog/po_list.h"

// The review Booleans and the flag list always change together through these.
void Set_Fuzzy(TPoEntry &Entry, bool Value);
void Set_Approved(TPoEntry &Entry, bool Value);
void Set_Rejected(TPoEntry &Entry, bool Value);
// "fuzzy" goes first, any other flag last; a flag already present (exact case) is left alone.
void Add_Flag(TPoEntry &Entry, const QString &Flag);
void Remove_Flag(TPoEntry &Entry, const QString &Flag);
void Refresh_Review_Flags(TPoEntry &Entry);

bool Is_Translated(const TPoEntry &Entry);
// The entry's translation as stored: its msgstr, or its plural forms without the empty ones that
// end the list.
QStringList Translation_Texts(const TPoEntry &Entry);
// After an edit changed Entry's translation from Before (Translation_Texts): the fuzzy mark goes,
// and List keeps it with Before; an edit that makes the translation Before again (an undo, a letter
// typed and erased) brings it back.
void Review_Edited_Translation(TPoList &List, TPoEntry &Entry, const QStringList &Before);
// The translator decided Entry's fuzzy mark by hand (a toggle, an accept): no later edit brings
// back a mark an earlier one took off. A save does the same for every entry (Clear_Edit_Marks).
void Forget_Taken_Mark(TPoList &List, const TPoEntry &Entry);
void Clear_Translation(TPoEntry &Entry);
// Replaces Find by Replace (both display text) in the stored translation strings. Options:
// 4 match case, 2 whole word. A hit never starts or ends inside an escape.
void Replace_In_Translation(TPoEntry &Entry, const QString &Find, const QString &Replace, quint8 Options);
void Set_Plural_Form_Count(TPoEntry &Entry, qint64 N);
// msgfmt refuses a sure plural translation of another number of forms than the header names:
// a live entry with a filled form gets Wanted forms, those it lacks empty and empty ones past
// Wanted dropped (a filled one is never dropped), and goes unsure when its count was not Wanted.
// A live plural entry without any filled form gets exactly Wanted empty forms, its marks kept.
// Nothing changes for Wanted < 1, an obsolete entry, or one without plural forms.
void Fit_Plural_Forms(TPoEntry &Entry, qint64 Wanted);
// Empties every text and list except the other comments and the domain; marks stay.
void Clear_Entry(TPoEntry &Entry);

void Renumber_Entries(TPoList &List);
// After a save: no entry is modified or added, and no fuzzy mark an edit took off comes back.
void Clear_Edit_Marks(TPoList &List);

// Text occurs in the msgid or, failing that, the msgstr text, case ignored.
bool Entry_Contains(const TPoEntry &Entry, const QString &Text);
// Entry_Contains for a pass over many entries: the text is prepared once.
class TEntry_Text_Match {
public:
    explicit TEntry_Text_Match(const QString &Text);
    bool operator()(const TPoEntry &Entry) const;

private:
    QString FUpper;
    bool FPlain_Key = true;
};
bool Is_Not_Po_File(const QString &Name);
