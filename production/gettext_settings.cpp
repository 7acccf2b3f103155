// Defaults of the xgettext settings and the typed extension list.
#include "production/gettext_settings.h"

#include "foundation/text_utils.h"

// Fills a TGetText with each option's command-line text and its starting value, and turns a typed
// extension text into the extension list. Init_GetText_Defaults resets every field except AppName,
// which becomes "xgettext" only when it is empty. Flags start off, the comment tag starts on with
// "TRANSLATORS:", the encoding is UTF-8 and the keywords are "_" and "gettext". Parsers is the
// shared parser list defined here.
TParsers Parsers;

namespace {
// Only Key and On are reset, so a flag's Value stays as it was across a reset.
void Set_Flag(TKeyValueBool &Option, const char *Key)
{
    Option.Key = QString::fromLatin1(Key);
    Option.On = false;
}
}

void Init_GetText_Defaults(TGetText &G)
{
    if (G.AppName.isEmpty())
        G.AppName = QStringLiteral("xgettext");
    G.BaseFolder.clear();
    G.Directories = {QStringLiteral("--directory="), {}};
    G.Extensions.clear();
    // The input files' key is a single blank rather than an option text.
    G.InputFiles = {QStringLiteral(" "), {}};
    G.FilesFrom = {QStringLiteral("--files-from="), {}};
    G.Output = {QStringLiteral("--output="), {}};
    G.OutputDir = {QStringLiteral("--output-dir="), {}};
    G.Encoding = {QStringLiteral("--from-code="), QStringLiteral("UTF-8")};
    G.Language = {QStringLiteral("--language="), {}};
    // Starts on, so a fresh setting passes the comment tag to xgettext.
    G.Add_Comments = {QStringLiteral("--add-comments"), true, QStringLiteral("TRANSLATORS:")};
    G.Keywords = {QStringLiteral("--keyword="), {QStringLiteral("_"), QStringLiteral("gettext")}};
    G.Flags = {QStringLiteral("--flag="), {}};
    G.Package_Name = {QStringLiteral("--package-name="), {}};
    G.Copyright_Holder = {QStringLiteral("--copyright-holder="), {}};
    G.Package_Version = {QStringLiteral("--package-version="), {}};
    G.Msgid_Bugs_Address = {QStringLiteral("--msgid-bugs-address="), {}};
    Set_Flag(G.Omit_Header, "--omit-header");
    G.Msgstr_Prefix = {QStringLiteral("--msgstr-prefix"), false, {}};
    G.Msgstr_Suffix = {QStringLiteral("--msgstr-suffix"), false, {}};
    Set_Flag(G.Indent, "--indent");
    Set_Flag(G.Strict, "--strict");
    Set_Flag(G.Sort_Output, "--sort-output");
    Set_Flag(G.Sort_By_File, "--sort-by-file");
    Set_Flag(G.Force_Po, "--force-po");
    Set_Flag(G.Properties_Output, "--properties-output");
    Set_Flag(G.StringTable_Output, "--stringtable-output");
    Set_Flag(G.No_Wrap, "--no-wrap");
    G.Width = {QStringLiteral("--width="), {}};
    Set_Flag(G.Trigraphs, "--trigraphs");
    Set_Flag(G.Qt, "--qt");
    Set_Flag(G.Kde, "--kde");
    Set_Flag(G.Boost, "--boost");
    Set_Flag(G.Debug, "--debug");
    Set_Flag(G.No_Location, "--no-location");
    Set_Flag(G.Extract_All, "--extract-all");
    Set_Flag(G.Join_Existing, "--join-existing");
    Set_Flag(G.Escape, "--escape");
}

void Set_Extensions(TGetText &G, const QString &Text)
{
    QStringList Pieces;
    // Example: "po;.txt" is cut into "po" and ".txt", which are stored as ".po" and ".txt".
    uCommon::Split_By_Chars(Pieces, Text, QStringLiteral(";\r\n' "));
    G.Extensions.clear();
    for (const QString &Piece : Pieces)
        G.Extensions.append(Piece.isEmpty() || Piece.startsWith(u'.') ? Piece : u'.' + Piece);
}
