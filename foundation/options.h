// The user's settings: the global `Options` record, its defaults, and user/options.sml.
#pragma once
#include <QString>

#include <memory>

namespace uParser {
struct TNode;
}

namespace uOptions {

// The translator's profile, used to fill catalog headers.
struct TTranslator {
    QString Name;
    QString Email;
    QString Language_Team;
    QString Language_Team_Address;
    QString Language;
    QString Language_Code;
    bool Old_Code = false;  // prefer the ISO 639-1 code; kept in memory only, never written
    QString Plural_Form;

    bool operator==(const TTranslator &) const = default;
};

struct TFontOption {
    QString Face;
    QString Script;   // a character-set name, kept as stored
    qint64 Size = 0;  // points

    bool operator==(const TFontOption &) const = default;
};

// The main grid's optional columns, row height and font.
struct TGridOption {
    bool Line_Number = false;
    bool Text_Length = false;
    bool Reference = false;
    bool Context = false;
    bool Domain = false;
    bool Alternate_Language = false;
    bool Auto_Row_Height = false;
    TFontOption Font;

    bool operator==(const TGridOption &) const = default;
};

// The external editor: program and its argument template with "%file" and "%line".
struct TEditor {
    QString Path;
    QString Parameters;

    bool operator==(const TEditor &) const = default;
};

struct TProjectOption {
    QString Project_File;

    bool operator==(const TProjectOption &) const = default;
};

struct TActive_TM {
    QString Path;
    bool Load_On_Start = false;

    bool operator==(const TActive_TM &) const = default;
};

struct TTMOptions {
    TActive_TM Active_TM;

    bool operator==(const TTMOptions &) const = default;
};

struct TApplication_Option {
    QString Last_Opened_File;
    QString Last_Source_Folder;

    bool operator==(const TApplication_Option &) const = default;
};

// The options as this program last read or wrote them: a save writes what changed since over the
// file as it is now, so another program's change to the other keys stays. Not a setting: two records
// are equal whatever they last read.
struct TSynced_Options {
    std::shared_ptr<const uParser::TNode> Tree;  // null: never read nor written

    bool operator==(const TSynced_Options &) const { return true; }
};

// Every field starts zero (empty, false, 0) until defaults or the file fill it.
struct TOptions {
    QString FileName;  // program folder + "user/options.sml"; not saved
    TSynced_Options Synced;  // not saved
    TTranslator Translator;
    QString Developer_Email;
    TGridOption Grid;
    TFontOption Source_Font;
    TFontOption Translation_Font;
    bool Verify_On_Open = false;
    bool Skip_Large_Verify = false;
    bool Text_Formatting_Check = false;
    bool Tags_Check = false;
    bool Punctuations_Check = false;
    bool Double_Space_Check = false;
    bool Translation_Length_Check = false;
    bool Numbers_Check = false;
    bool Show_Error_Message = false;
    TEditor Editor;
    TProjectOption Project;
    TTMOptions TM;
    bool Show_Intro = false;
    bool Create_Mo_On_Save = false;
    QString Default_Keyboard_Language;
    TApplication_Option Application;
    QString UI_Language;    // interface language name, "Default" for the built-in English
    QString Language_File;  // its .local file, empty for "Default"

    bool operator==(const TOptions &) const = default;
};

// The one options record of the program.
extern TOptions Options;

// Program folder + "user/options.sml".
QString Options_File_Name();

// Sets every field to its default except Numbers_Check, UI_Language and Language_File.
void Set_Default_Options(TOptions &Options);

// The options file is a few kilobytes; this much is read of a larger one.
inline constexpr qint64 Max_Options_Bytes = qint64(1) << 20;

// Reads user/options.sml over the record. A missing file leaves the record as it was (True).
// A key a sound file lacks takes its default (a missing section keeps the record's values).
// A damaged file gives what could be read: the keys it lacks keep their fields, it is copied aside
// as options.sml.bad, and the damage is reported once (Foundation::Report_Damaged_File).
// A file that exists but cannot be read changes nothing and returns False. The message (naming
// the file and the system's reason) goes to Error when the caller asks for it, else it is reported
// through the sml error hook (uParser::Set_Error_Report).
bool Load_Options(TOptions &Options, QString *Error = nullptr);

// Writes the record to its FileName. Fills in the blank grid font and editor parameters in the
// record first. The file is shared with other programs (a second copy of this one): the keys whose
// values changed since the record was last read or written go over the file as it is now, and every
// other key stays as the file has it; nothing is asked. False when the file could not be written:
// the old file is left as it was and the failure has been reported through the sml error hook
// ("Save Failed").
bool Save_Options(TOptions &Options);

}  // namespace uOptions

using uOptions::Load_Options;
using uOptions::Options;
using uOptions::Save_Options;
using uOptions::Set_Default_Options;
using uOptions::TActive_TM;
using uOptions::TApplication_Option;
using uOptions::TEditor;
using uOptions::TFontOption;
using uOptions::TGridOption;
using uOptions::TOptions;
using uOptions::TProjectOption;
using uOptions::TTMOptions;
