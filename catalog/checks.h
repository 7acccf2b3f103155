// The program's own translation checks (tags, punctuation, double spaces, length, numbers, empty
// plural forms), the catalog-wide run that fills the own-check list, and the format-token finder of
// the editors.
#pragma once
#include "catalog/po_list.h"

#include <QString>
#include <QStringList>

// Runs the checks that the options switch on over a translated entry and fills its check record:
// the localized warnings in check order, their numbered summary, the warning and own-check marks.
// An empty translation form of a plural message is always warned about, last. True when a check
// fired. An untranslated entry is left untouched and gives false.
bool Validate_Entry(TPoEntry &Entry);
// Clears the entry's own-check warnings; an entry that has none keeps no check record.
void Clear_Warnings(TPoEntry &Entry);
// After entry Index's translation changed: its own checks again when the options ask for them (its
// warnings cleared otherwise, and when it is untranslated), and the catalog's own-check list and
// warning count kept in step with it.
void Recheck_Entry(TPoList &Catalog, qint64 Index);

// Puts the warnings the checks gave into the interface language now loaded: each entry that has
// some is checked again, and the catalog's own-check list takes their new records. Entries without
// warnings stay as they are, so nothing is found that was not found before.
void Relocalize_Warnings(TPoList &Catalog);

// Refills the catalog's own-check list from every live, translated entry without a msgfmt error,
// and stores its count in the statistics. Nothing happens for a null catalog.
void Check_All_Translations(TPoList *Catalog);

// The single checks: true when source and translation disagree.
bool Check_Tags(const TPoEntry &Entry);
bool Check_Punctuation(const TPoEntry &Entry);
bool Check_Double_Space(const TPoEntry &Entry);
bool Check_Numbers(const TPoEntry &Entry);
bool Check_Length(const TPoEntry &Entry);

// Appends "%" + a format letter, "/", "<" and ">" in text order; returns List's size.
qint64 Tag_Tokens(const QString &Text, QStringList &List);
// Appends every punctuation mark of Text, one item per occurrence, in text order; returns List's size.
qint64 Punctuation_Marks(const QString &Text, QStringList &List);
// Typographic quotes, guillemets and angle brackets become an escaped quote (\").
QString Normalize_Quotes(const QString &Text);
// Runs of two or more blanks followed by a non-blank character.
qint64 Count_Double_Spaces(const QString &Text);
// The characters 0 to 9 of Text, in order.
QString Digits_Of(const QString &Text);
bool Is_CJK_Char(QChar C);
bool Has_CJK_Text(const QString &Text);

// Appends to Tokens the distinct format tokens of Text (tags, %d and %s, named entities, positional
// forms, escapes) that Tokens does not hold yet, in the order the editors list them.
void Format_Tokens(const QString &Text, QStringList &Tokens);
