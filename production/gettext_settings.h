// The settings of one xgettext run, each option stored with its own option text, and the parser
// list (parser programs, their source languages, extensions and keywords).
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Key is the exact option text that goes on the command line.
struct TFiles {
    QString Key;
    QStringList Files;
    bool operator==(const TFiles &) const = default;
};

struct TFile {
    QString Key;
    QString FileName;
    bool operator==(const TFile &) const = default;
};

struct TKeyValue {
    QString Key;
    QString Value;
    bool operator==(const TKeyValue &) const = default;
};

struct TKeyValues {
    QString Key;
    QStringList Values;
    bool operator==(const TKeyValues &) const = default;
};

// On: the option is given. Value is read only by the comment tag and the msgstr prefix and suffix.
struct TKeyValueBool {
    QString Key;
    bool On = false;
    QString Value;
    bool operator==(const TKeyValueBool &) const = default;
};

// A value type: whoever holds one owns it. The command manager keeps the options consistent
// (one output type, one library, one sort order, either an output file or an output folder).
struct TGetText {
    QString AppName;     // "xgettext", "dxgettext" or a path to a program
    QString BaseFolder;  // kept in documents only
    TFiles Directories;
    QStringList Extensions;  // as typed, each with a leading dot; not part of the command
    TFiles InputFiles;       // an empty entry is a file left out of the run
    TFile FilesFrom;
    TKeyValue Language;
    TKeyValue Encoding;
    TKeyValues Keywords;
    TKeyValues Flags;
    TFile Output;
    TFile OutputDir;
    TKeyValueBool Add_Comments;
    TKeyValueBool Indent;
    TKeyValueBool Strict;
    TKeyValueBool No_Wrap;
    TKeyValue Width;
    TKeyValueBool Sort_Output;
    TKeyValueBool Sort_By_File;
    TKeyValueBool Msgstr_Prefix;
    TKeyValueBool Msgstr_Suffix;
    TKeyValueBool Force_Po;
    TKeyValueBool Properties_Output;
    TKeyValueBool StringTable_Output;
    TKeyValueBool Omit_Header;
    TKeyValue Copyright_Holder;
    TKeyValue Package_Name;
    TKeyValue Package_Version;
    TKeyValue Msgid_Bugs_Address;
    TKeyValueBool Trigraphs;
    TKeyValueBool Qt;
    TKeyValueBool Kde;
    TKeyValueBool Boost;
    TKeyValueBool Debug;
    TKeyValueBool No_Location;
    TKeyValueBool Extract_All;
    TKeyValueBool Join_Existing;
    TKeyValueBool Escape;

    bool operator==(const TGetText &) const = default;
};

// Sets every option text and the defaults. A program name already held stays.
void Init_GetText_Defaults(TGetText &G);
// G.Extensions from a typed text: pieces cut at ";", CR, LF, apostrophe and blank, each given a
// leading dot; empty pieces stay as empty entries (a comma does not cut).
void Set_Extensions(TGetText &G, const QString &Text);

// One source language of a parser program.
struct TLanguage {
    QString Name;
    QString Note;  // read by nothing
    QStringList Extensions;
    QStringList Keywords;
    bool operator==(const TLanguage &) const = default;
};
using TLanguages = QList<TLanguage>;

struct TParser {
    QString Name;
    TLanguages Languages;
    QStringList LanguageList;  // the names offered in the source-language combo
    bool operator==(const TParser &) const = default;
};
using TParsers = QList<TParser>;

// The parser list of list/parsers.sml, read again each time the command manager is shown.
extern TParsers Parsers;
