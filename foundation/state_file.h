// The files the program keeps its state in (options, lists, projects, xgettext settings): read
// within a bound, and what becomes of one that is damaged. Its readable part is used, the file as
// it was is copied aside before anything can write over it, and the user is told once which line
// is bad and why.
#pragma once
#include "foundation/seam_scope.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace Foundation {

enum class TDamage_Kind {
    None,
    Encoding,        // bytes invalid in the encoding the byte-order mark names (shown as U+FFFD)
    Binary,          // control characters (left out)
    Cut_Short,       // the last line has no line break: the file was cut in the middle of it
    Empty,           // no text at all where the program always writes some
    Too_Large,       // larger than the bound: the rest was not read
    Layout,          // a line outside the column rules, lost with the lines after it
    Too_Many_Lines,  // more nodes than the text's size allows: the rest was not read
    Tab_Indent,      // a tab in a line's indent, read as one column: the line may stand at another level
};

struct TFile_Damage {
    TDamage_Kind Kind = TDamage_Kind::None;
    qint64 Line = 0;  // the first bad line, from 1; 0 for the file as a whole
    QString Detail;   // the encoding's name, or the bound as text

    explicit operator bool() const { return Kind != TDamage_Kind::None; }
    // Keeps whichever of the two comes first in the file.
    void Take(const TFile_Damage &Other);
};

// Decoded text of a state file and the first damage met on the way.
struct TState_Text {
    QString Text;
    TFile_Damage Damage;
    // uCommon::Content_Hash of every byte of the file this text was decoded from, the bytes past the
    // bound too: the reading a write over the file passes. Empty when the text came from no file.
    QByteArray Hash;
};

// The bytes of a state file as one read took them.
struct TState_Bytes {
    bool Exists = false;  // false: there was no file to read
    QByteArray Bytes;     // at most the bound
    bool Over = false;    // the file goes on past Bytes
    QByteArray Hash;      // uCommon::Content_Hash of every byte of the file, those past the bound too
};
// Reads at most Max_Bytes of FileName and hashes the whole file in the same pass. A missing file
// is read as none (True, Exists false); False with the reason in Error when the file cannot be
// opened or read, or is no regular file (a pipe, a device, a folder: refused without waiting).
bool Read_State_Bytes(const QString &FileName, qint64 Max_Bytes, TState_Bytes &Out, QString *Error = nullptr);

// Decodes the bytes of a state file: a byte-order mark decides (UTF-8, UTF-16, UTF-32), else strict
// UTF-8, else Windows-1252. Invalid bytes become U+FFFD, control characters other than TAB, CR and
// LF are left out. Over: the file goes on past these bytes (Max_Bytes of them), so the text ends at
// its last whole line.
TState_Text Decode_State_Bytes(QByteArrayView Bytes, bool Over = false, qint64 Max_Bytes = 0);
// Reads at most Max_Bytes of FileName and decodes them. False with the reason in Error when the file
// cannot be opened or read.
bool Read_State_File(const QString &FileName, qint64 Max_Bytes, TState_Text &Out, QString *Error = nullptr);

// A settings file is shared with other programs (a second copy of this one): it is never written
// whole from what this program holds. Merge gets the file as it is now and makes the new bytes from
// it: the keys this program changed over the file's, every other key as the file has it. They are
// written with the reading of those very bytes; when another program writes the file between the
// reading and the write, the file is read and merged again. No question is asked. False with the
// whole message in Error when the file could not be read or written, or the merge refused it; the
// file stays as it was.
// A file that reads damaged (Damage: what its reader could not read) is answered as its load
// answers it: before the merged bytes replace it, the file as it was is copied aside and the user is
// told once, as Report_Damaged_File does. Should the copy fail, nothing is written and Error says
// so. An empty file holds nothing to keep.
struct TSettings_Merged {
    std::optional<QByteArray> Bytes;  // none: the file goes
    QString Refused;                  // not empty: nothing is written, and this is the whole message
    TFile_Damage Damage;              // what of the file as it is now its reader could not read
};
using TSettings_Merge = std::function<TSettings_Merged(const TState_Bytes &Now)>;
bool Merge_Into_File(const QString &FileName, qint64 Max_Bytes, const TSettings_Merge &Merge, QString *Error = nullptr);

// Text without the control characters the reader leaves out, for writers to write only what reads back.
QString Without_Controls(QString Text);

// A bound in bytes as the messages show it ("1 MB").
QString Size_Text(qint64 Bytes);
// The message about a damaged file (heading|body, through Local_Text). Kept_As: the name of the copy
// made; Copy_Failed: a copy was wanted and could not be made.
QString Damage_Message(const QString &FileName, const TFile_Damage &Damage, const QString &Kept_As = QString(),
                       bool Copy_Failed = false);
// The message of a save refused because the file read damaged could not be copied aside first.
QString Damage_Refusal_Message(const QString &FileName, const TFile_Damage &Damage);
// Copies FileName beside itself as "<name>.bad" (or "<name>.bad2" ... when older copies of other
// versions are there) with the file's own modification time. New is false when a copy of this
// very version was made before. Empty when no copy could be made.
QString Keep_Damaged_Copy(const QString &FileName, bool *New = nullptr);
// Tells the user about the damage of FileName. With Keep_Copy the file is first copied aside, and a
// version that was copied aside before is not told about again: the program reads such a file
// several times.
void Report_Damaged_File(const QString &FileName, const TFile_Damage &Damage, bool Keep_Copy = true);

// Where the messages go. The program points it at its message box; without one they are written as
// warnings.
using TDamage_Report = std::function<void(const QString &Text)>;
TDamage_Report Exchange_Damage_Report(TDamage_Report Report);

class TDamage_Report_Scope : public TSeam_Scope<TDamage_Report> {
public:
    explicit TDamage_Report_Scope(TDamage_Report Report) : TSeam_Scope(&Exchange_Damage_Report, std::move(Report)) {}
};

}  // namespace Foundation
