// Export templates and the generator that applies them: a start block written once, a loop block per
// live message with its placeholders replaced by the message's values, an end block, and escape
// pairs applied to the values. Templates are .tml files in the program's templates/ folder.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One placeholder: its name, which selects its value, and the text written in a block.
struct TExpression {
    QString Caption;
    QString Placeholder;
};
using TExpressions = QList<TExpression>;

// One escape pair: Characters replaced by Escape in every value; "#9", "#10", "#13" and "#13#10"
// stand for TAB, LF, CR and CR LF. Enabled is not stored.
struct TEscape_Character {
    QString Characters;
    QString Escape;
    bool Enabled = true;
    bool operator==(const TEscape_Character &) const = default;
};
using TEscape_Characters = QList<TEscape_Character>;

struct TExpressTemplate {
    QString FileName;  // the .tml file; empty while not tied to one
    QString Name;
    QString Extension;  // of generated files, without the dot
    TEscape_Characters Escapes;
    QString Start_Block;  // inner line breaks CR LF
    QString Loop_Block;
    QString End_Block;
    bool Modified = false;
    qint64 ItemIndex = 0;  // the editor's list row it was loaded from
    // uCommon::Content_Hash of the bytes of the file as read and parsed or last saved; empty for a
    // template made anew, whose file must not be there. A save does not write over another program's
    // change since.
    QByteArray File_Hash;
};

// The twelve placeholders, in the order they are replaced and offered.
extern TExpressions Expressions;
// The template being edited and generated.
extern TExpressTemplate Current_Template;

void Init_Expressions();
// Program folder + "templates/".
QString Templates_Folder();
// Appends the full path of every *.tml file of the templates folder (none when it is missing).
void List_Templates(QStringList &List);
// Reads templates/Name into Current_Template; a missing or unreadable file changes nothing (false).
bool Load_Template(const QString &Name);
// Parses the text of a .tml file (lines ending at CR LF, LF or CR) into Current_Template.
void Parse_Template(QStringView Text);
// Reads the text of a .tml file (UTF-8, a byte-order mark skipped). False with a message for a file
// that cannot be read, is too large or is not UTF-8 text.
// Hash, when given, gets uCommon::Content_Hash of the bytes read.
bool Read_Template_Text(const QString &FileName, QString &Text, QString *Error = nullptr, QByteArray *Hash = nullptr);
void Split_Escape_Pair(QStringView Line, QString &Characters, QString &Escape);
inline void Split_Escape_Pair(const QString &Line, QString &Characters, QString &Escape)
{
    Split_Escape_Pair(QStringView(Line), Characters, Escape);
}
// The .tml text of a template: its lines, each ending with CR LF.
QString Template_Text(const TExpressTemplate &Template);
// Writes Current_Template to its FileName (creating the templates folder when missing) and clears
// Modified. False with a message, the file left as it was, when it cannot be written or another
// program changed it since it was read (Template_Changed_Elsewhere; it stays refused until the user
// chooses to overwrite it); true and nothing written when the template has no file.
bool Save_Template(QString *Error = nullptr);
// True when Current_Template's file holds other bytes than were read or last saved there, or a
// file stands where a new template read none.
bool Template_Changed_Elsewhere();
// A template name the user may give a new template: not blank, no "/", "\", ".." or NUL.
bool Valid_Template_Name(const QString &Name);

// Value with the template's enabled pairs applied in order, each over the whole result of the ones before.
QString Apply_Escapes(const TEscape_Characters &Escapes, const QString &Value);

// The values of the placeholders, by row of Expressions.
using TPlaceholder_Values = std::array<QString, 12>;
// Text with every placeholder (exact letter case) replaced by its value, in one pass: a value put in
// is never searched again.
QString Replace_Placeholders(const QString &Text, const TPlaceholder_Values &Values);

// The start block, one loop block per live message with an index up to Limit (all below 1 or
// beyond the last), and the end block, into Out. Every value goes through the template's pairs as a
// PO string holds it: quotes and backslashes escaped, each control character an escape (\n, \t,
// \a ... or three octal digits), the catalog's own escapes written that one way. Values gets the seven escaped values of every
// message (source, translation, context, location, developer comment, comment, approved).
void Generate_Array_File(const TPoList *Catalog, QStringList &Out, const TExpressTemplate &Template, qint64 Limit,
                         QStringList *Values = nullptr);
// The line break that ends each generated item: LF when the template's blocks break lines with LF
// only, else CR LF.
QString Generated_Line_Break(const TExpressTemplate &Template);
// Writes the items as UTF-8, each followed by the template's line break, through a save file. False
// with a message, an existing file left as it was, when the write fails.
bool Write_Generated_File(const QString &FileName, const QStringList &Out, const TExpressTemplate &Template,
                          QString *Error = nullptr);
