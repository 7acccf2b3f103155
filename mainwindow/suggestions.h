// The "Translation Candidates" pane: suggestions for the current entry from the active translation
// memory and, on request, from the open catalog; loading a memory and adding the current entry to it.
#pragma once
#include "memory/tm_suggestions.h"

#include <QList>
#include <QString>

// Exact matches, one empty item, then similar ones; an item equal to an earlier one (letter case
// ignored) is dropped, so a suggestion found in both the catalog and the memory stands once.
QList<TTM_Suggestion> Merge_Suggestions(const TTM_Suggestion_List &Exact, const TTM_Suggestion_List &Similar);

// What the suggestion grid shows. Row 1 holds the suggestion whose source equals the current
// source (punctuation aside), the others follow from row 2 in order; Row_Count counts the title row.
struct TSuggestion_Rows {
    TTM_Suggestion First;  // empty when none
    QList<TTM_Suggestion> Others;
    int Row_Count = 2;
};
// Source and Translation are the current entry's display texts. Items with a blank side and items
// whose translation is the current translation (punctuation aside) are left out.
TSuggestion_Rows Suggestion_Rows(const QList<TTM_Suggestion> &Items, const QString &Source, const QString &Translation);

// Fills the suggestion grid for the current entry (empties it when suggestions are off).
void Lookup_TM_Suggestions();
// Empties the suggestion grid, whose candidates belong to no entry now.
void Clear_Suggestions();
// The candidate of the suggestion grid's current row into the current entry: it replaces the shown
// translation, or with Insert goes in at the caret. On a plural message every form the candidate
// has fills that form (with Insert only the empty ones), up to the catalog's number of forms.
// The editor's text is stored either way.
void Use_Candidate(bool Insert);
// Adds the current entry to the memory, offering to load one when none is; then saves the memory.
void Add_To_TM();
// The inner step: the current entry into TM_Catalog, which is saved at once. False with a message
// shown when the memory could not be saved.
bool Add_Current_Entry_To_TM();
