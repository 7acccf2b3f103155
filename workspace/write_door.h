// After the program wrote a file the main window watches (the open catalog's own file, by a save
// or a template over a template): the write is taken as the program's own, not another program's.
// Before a save of a document the user edits (a template, a project) over a file another program
// changed since it was read: the user's question. The door before every write is inside the writer
// itself (uCommon::Write_File, uWrite_Door).
#pragma once
#include "foundation/file_utils.h"

#include <QByteArray>
#include <QString>

// After the command wrote Target. Written_Hash: of the bytes written; empty reads them.
void Write_Door_Written(const QString &Target, const QByteArray &Written_Hash = {});

// The user's answer about a document's file that another program changed since it was read.
enum class TOutside_Answer {
    Reload,     // read the file again; nothing is saved
    Overwrite,  // replace the file as it was when asked
    Cancel,     // nothing is saved, the document stays as it is; the next save asks again
};
// The one question before a save over a document's file another program changed (Reload /
// Overwrite / Cancel, Cancel the default: the answer that changes nothing), with a beep. As_Asked
// gets the file as it was when asked (uCommon::TBase::Of_File, taken before the question): an
// Overwrite writes over that and over nothing newer, so a change made while the question was up is
// refused at the write and asked about again. Reload_Loses: what a reload lets go of, said below the
// question when the document holds changes its file does not. Changed: the sentence that says what
// changed, when the document has words of its own for it.
TOutside_Answer Ask_Outside_Change(const QString &FileName, uCommon::TBase &As_Asked, const QString &Reload_Loses = {},
                                   const QString &Changed = {});
