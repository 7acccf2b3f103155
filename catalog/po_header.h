// The PO header: parsing the header entry into TPoHeader, the built-in template header, the
// fields filled from the template and the translator profile, dates, plural count, and rebuilding entry 0.
#pragma once
#include "catalog/po_list.h"

#include <QString>

// The program and its version as every written header names them ("X-Generator").
QString Generator_Name();

// The template header with the gettext placeholders, built once on first use.
const TPoHeader &Header_Template();

// Reads the header entry into Header. Items the entry does not mention keep their values.
void Parse_Header(TPoHeader &Header, const TPoEntry &Entry);

// Rewrites entry 0 (comments, msgid, msgstr) from the catalog's parsed header.
void Build_Header(TPoList &Catalog);

// OnlyEmpty False: the whole header := the template, every item in state 1.
// OnlyEmpty True: blank template lines, an empty comment list and blank items take the template's.
void Fill_Header_Defaults(TPoHeader &Header, bool OnlyEmpty);
inline void Fill_Header_Defaults(TPoList &Catalog, bool OnlyEmpty) { Fill_Header_Defaults(Catalog.Header, OnlyEmpty); }

// Fills the header from the translator profile of the options (states unchanged): Report-Msgid-Bugs-To
// (when it has a value), Language-Team, Language, Last-Translator and Plural-Forms; a blank person or
// plural form of the profile leaves its field as it was. ReportOnly: only a Report-Msgid-Bugs-To that
// has a value is changed, to the developer e-mail or the template's value.
void Fill_Header_From_Profile(TPoHeader &Header, bool ReportOnly);
inline void Fill_Header_From_Profile(TPoList &Catalog, bool ReportOnly)
{
    Fill_Header_From_Profile(Catalog.Header, ReportOnly);
}

// "Name <address>", the name alone or "<address>" alone; empty when both are blank.
QString Name_And_Address(const QString &Name, const QString &Address);
// A Plural-Forms value as gettext writes it, its plural expression ended by ";" (a language list or
// profile may leave it off); blank stays empty.
QString Plural_Forms_Value(const QString &Text);

// Content-Type and charset := the template's values (a catalog is always written as UTF-8);
// Content-Transfer-Encoding := the template's only when it has no value: the writer encodes
// nothing by it, so the value read stays as the file spelt it.
void Set_Content_Defaults(TPoHeader &Header);
inline void Set_Content_Defaults(TPoList &Catalog) { Set_Content_Defaults(Catalog.Header); }

// PO-Revision-Date / POT-Creation-Date := now, "yyyy-mm-dd hh:mm" and the zone suffix.
void Set_Revision_Date(TPoHeader &Header);
inline void Set_Revision_Date(TPoList &Catalog) { Set_Revision_Date(Catalog.Header); }
void Set_Creation_Date(TPoHeader &Header);
inline void Set_Creation_Date(TPoList &Catalog) { Set_Creation_Date(Catalog.Header); }

// The current local time as written in header dates.
QString Header_Date_Now();
// "+hhmm" or "-hhmm" of the local offset from UTC now.
QString Zone_Suffix();
// The suffix of an offset from UTC in seconds (east positive).
QString Zone_Suffix_For(qint64 OffsetSeconds);

// Plural-Forms := "nplurals=N; " + its plural expression; the Plural-Forms line of entry 0 is rewritten.
void Set_Plural_Count(TPoList &Catalog, qint64 N);

// The number after "nplurals" up to the next ";" (0 when missing or not a number).
qint64 Get_NPlurals(const QString &Text);

// Plural counts outside 1..Max_Plural_Count are invalid header values.
inline constexpr qint64 Max_Plural_Count = 100;

// The catalog's nplurals header value as a number (0 when unknown or outside 1..Max_Plural_Count).
qint64 Header_NPlurals(const TPoList &Catalog);

// The problem text when the header's nplurals is a number outside 1..Max_Plural_Count, else empty.
QString Invalid_NPlurals_Problem(const TPoHeader &Header);

// Appends a header entry with template fields when the catalog has no entry.
void Ensure_Header_Entry(TPoList &Catalog);

// The extended header item named Key (exact comparison).
void Set_Extended_Value(TPoList &Catalog, const THeaderItem &Item);
QString Get_Extended_Value(const TPoList &Catalog, const QString &Key);
