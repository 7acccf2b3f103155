// A new catalog from a catalog, a text, an RTF or a Word file: reading the source, the header fields
// offered for a template or a translation catalog, writing them back, and emptying the translations.
#pragma once
#include "catalog/po_list.h"

#include <QString>

namespace uNew_Catalog {

// The header fields the user edits, as texts.
struct TNew_Catalog_Fields {
    QString Project_Id;
    QString Bug_To;
    QString Pot_Date;
    QString Revision_Date;
    QString Last_Translator;
    QString Lang_Team;
    QString Lang_Code;
    QString Mime;
    QString Content_Type;
    QString Charset;
    QString Encoding;
    QString Plural_Form;
    bool operator==(const TNew_Catalog_Fields &) const = default;
};

enum TTarget : qint64 { Target_Pot = 0, Target_Po = 1 };

// Reads FileName into the empty Catalog by its extension: .txt as plain text (paragraphs joined when
// Detect_Paragraphs, sentences always split), .rtf and .doc/.docx through their conversion (segments
// split when Split_Segments), anything else as a catalog. The header comments become "Translation of "
// + the document's name and the template's other lines. False with a message when the source cannot
// be read or converted.
bool Read_Source(TPoList &Catalog, const QString &FileName, bool Detect_Paragraphs, bool Split_Segments,
                 QString *Error = nullptr);

// The fields offered for Target. Text_Source: "Text file" is the chosen source type (the creation
// date then shows the catalog's revision date). Current: what the fields hold now (kept where the
// profile has nothing to offer).
TNew_Catalog_Fields Fields_For(const TPoList &Catalog, qint64 Target, bool Text_Source,
                               const TNew_Catalog_Fields &Current);

// Writes the trimmed fields into the header, makes nplurals follow the plural forms (at least 1) and
// rebuilds the header entry.
void Store_Fields(TPoList &Catalog, const TNew_Catalog_Fields &Fields);

// Header fuzzy for a template; every message loses its translations, translator comments, previous
// strings, other comments and unparsed lines; plural messages get nplurals forms.
void Prepare_Catalog(TPoList &Catalog, qint64 Target);

// The save name proposed for a source: the .pot beside it, or the .po beside a .pot source.
QString Proposed_Save_Name(const QString &Source);
// True when the name's folder exists and it names a file.
bool Valid_Save_Name(const QString &Name);

}  // namespace uNew_Catalog
