// Saved xgettext settings (".parser" documents, the defaults in user/) and the parser list
// list/parsers.sml: parser programs, their languages, extensions and keywords.
#pragma once
#include "foundation/sml_document.h"
#include "production/gettext_settings.h"

#include <QString>

// user/parser_default_values.parser beside the program: "Set as default" writes it, the first
// showing of the command manager and "Restore default" read it.
QString Default_Parser_File();
// list/parsers.sml beside the program.
QString Parser_List_File();

// Writes G under "Parser Command", an option only when it is set. Read: the settings as they were
// read from this very file (Load_Parser_Command) or last written there. With it the file is shared
// settings: what G changed from Read goes over the file as it is now, and every other option stays
// as the file has it (another window's change survives). The default settings
// (Default_Parser_File) are always shared so; without a reading of them every option of G goes
// over the file's and the file's others stay. Any other file without Read is written whole: the
// user named it in the save dialog. False when the file could not be written (the file that was
// there stays as it was): the reason goes to Error when given, else it is reported through the sml
// error hook.
bool Save_Parser_Command(const TGetText &G, const QString &FileName, QString *Error = nullptr,
                         const TGetText *Read = nullptr);
// Reads a document into G: exactly its settings, so an option the document does not name is off and
// a value it does not name is empty. False (and G unchanged) for a missing file or one that is no
// parser command document. Of a file larger than 16 MB only that much is read. A damaged document
// gives the settings that could be read; it is copied aside and reported once
// (Foundation::Report_Damaged_File).
bool Load_Parser_Command(TGetText &G, const QString &FileName);
// Parsers from a loaded list/parsers.sml (every top-level "Parser" node).
void Load_Parsers(const TDataTree &Tree, TParsers &List);
// Reads list/parsers.sml into Parsers; a missing file leaves Parsers as it was.
bool Load_Parser_List();
