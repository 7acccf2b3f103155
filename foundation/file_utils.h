// File, program and system routines of uCommon and QelUtil: finding files, parent folders, the
// read-only test, the one safe way to write a file and the one wording of its failure, the
// file-size limit, the build date, the time-zone text, ending own child processes, memory trimming.
// Folders are written with "/" and, where a routine joins names to them, end with "/".
#pragma once

#include "foundation/app_path.h"
#include "foundation/termination_watch.h"
#include "foundation/write_door.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <array>
#include <functional>

namespace uCommon {
// True when the file is missing, has no owner write permission, or cannot be written by us.
bool Is_File_Read_Only(const QString &file_name);
// Empty when FileName is a regular file (through any links) or is not there at all; otherwise why
// no reader or writer may use it: the system's words for a folder, "It is a pipe, a socket or a
// device, not a file." for the rest. Looks without opening, so nothing waits on a pipe.
QString Not_Regular_File_Reason(const QString &FileName);
// Opens File (its name set) for reading only when it is a regular file: a named pipe, a device or
// a folder in its place is refused at once, never opened in a way that waits for a writer. False
// with the reason (the system's words, or Not_Regular_File_Reason's) when it is not opened.
bool Open_Regular_File(QFile &File, QString *Reason = nullptr);
// What a write knows of the file it replaces. A writer that made its bytes from a reading of the
// file passes that reading: the hash of exactly the bytes its reader parsed, never of a second read.
// The write is refused while the file holds other bytes than were read (another program changed it
// since): that program's change is never written over unseen. A reading may be sealed: the file was
// read damaged, and nothing may replace it.
class TBase {
public:
    // Why a writer read nothing of the file it replaces. These are the only writers that say so;
    // every other writer passes the reading of what it read.
    enum class TUnread {
        // A file the user named in a save dialog and confirmed: an export (the grid's delimited
        // text, a memory's rows, a message list, the xgettext file list, a file generated from a
        // template), a settings document saved under a name it was not read from.
        Chosen_By_User,
        // Made from other input alone, at a place the program owns or the user named for it: a
        // compiled MO installed, a text converted to a catalog, xgettext's output made anew (not
        // joined), the guide page, the form strings of the localization test.
        Made_From_Other_Input,
        // A file of the program's own making that no one else writes: xgettext's file list in the
        // temporary folder, the copy a joining run of xgettext works on.
        Own_Scratch_File,
        // A copy kept beside a file or under a backup folder: a damaged file copied aside, a
        // project's backup of its catalogs.
        Copy_Of_Another_File,
        // The program's own files, written when missing (or on the user's word, anew): the
        // file-type icons, the built-in interface-text files.
        Program_Resource,
        // A catalog not read from a file of its own: made anew, not saved yet.
        Catalog_Made_Anew,
    };
    static TBase Unread(TUnread Why);
    // Hash: Content_Hash of the bytes read from File and parsed. An empty one is a reading that
    // found no file there: a file there at the write is another program's, and is kept.
    static TBase Read(const QString &File, const QByteArray &Hash, const QString &Sealed = {});
    // The file as it is now, for the user's answer "Overwrite": the user was told that another
    // program changed the file and chose to replace it as it was when asked.
    static TBase Of_File(const QString &File);
    const QString &File() const { return FFile; }
    const QByteArray &Hash() const { return FHash; }
    // True when Target is the file that was read and it holds other bytes now (a file gone since
    // holds nothing to keep). Reads Target when it is the file that was read.
    bool Changed(const QString &Target) const;
    // Empty when Target may be replaced by this write; otherwise the whole message of the refusal,
    // a heading, "|" and the file. Reads Target when it is the file that was read.
    QString Refusal(const QString &Target) const;

private:
    TBase() = default;
    bool FRead = false;  // false: a writer that read nothing there (Unread)
    QString FFile;
    QByteArray FHash;
    QString FSealed;  // the heading that says why the file may not be replaced
};

// Writes a file whole or not at all: the bytes go to a temporary file beside it, which replaces the
// file only once every byte is on disk. On a failure (a full disk, a size limit, no permission) the
// old file stays as it was, no temporary file is left, and Reason gets the system's words for it
// ("No space left on device"). Every file the program writes goes through here.
// Kind: what the write puts there. A file held open as another kind (uWrite_Door) is not touched
// and Reason gets the door's whole message. Base: what the bytes were made from (TBase); a file
// changed since that reading is not touched either, with its whole message. A file with other
// names (hard links) is written through them: every name keeps reaching the one file; a symbolic
// link stays a link.
bool Write_File(const QString &FileName, uWrite_Door::TKind Kind, const TBase &Base, QByteArrayView Bytes,
                QString *Reason = nullptr);
// The same for bytes made piece by piece: Fill hands each piece to the function it gets, so a large
// file is never held whole. Pieces after a failure are dropped; a write the door refuses never
// calls Fill.
bool Write_File_In_Pieces(const QString &FileName, uWrite_Door::TKind Kind, const TBase &Base,
                          const std::function<void(const std::function<void(QByteArrayView)> &Put)> &Fill,
                          QString *Reason = nullptr);
// Copies Source over Target the same way; the device is read from where it stands to its end.
bool Copy_File(const QString &Source, const QString &Target, uWrite_Door::TKind Kind, const TBase &Base,
               QString *Reason = nullptr);
bool Copy_File(QIODevice &Source, const QString &Target, uWrite_Door::TKind Kind, const TBase &Base,
               QString *Reason = nullptr);
// Puts the file Source, made whole beside Target, in Target's place in one step, the same way
// (the door, the base, a hard link written through, a symbolic link followed): the room a copy
// takes is not needed. Source is gone afterwards when this succeeds.
bool Move_File(const QString &Source, const QString &Target, uWrite_Door::TKind Kind, const TBase &Base,
               QString *Reason = nullptr);
// The one wording of a write that failed: "Can not save the file:", the file's name and the
// system's reason (as Write_File gives it), one to a line. A refusal of the door is its own whole
// message and is given as it is.
QString Write_Failure_Text(const QString &FileName, const QString &Reason);
// A save refused before writing because the file or its folder is read-only: the heading
// "Folder or file is Read-only.", then the file's name and the system's reason as
// Write_Failure_Text has them.
QString Read_Only_Text(const QString &FileName);
// A write past the file-size limit (ulimit -f) then fails with the system's "File too large" like
// any other failed write, instead of SIGXFSZ ending the program with the user's work. The programs
// it starts (msgfmt, an editor) still get the signal's default.
void Survive_File_Size_Limit();
// Adds folder + name for every file of folder matching mask ("*.po"; "*.*" means every file), sorted
// by name, then with recursive the files of each subfolder, depth first. A folder without a final
// "/" gets one. Returns the number of names added; a missing folder adds nothing. Gives way (pump)
// before each folder: once the program is to end, no further folder is read.
qint64 Find_Files(QStringList &list, const QString &folder, const QString &mask, bool recursive,
                  TPump pump = TPump::Nothing);
// "GMT " and the zone's standard offset from UTC in whole hours, truncated ("GMT 5", "GMT -5").
QString Time_Zone_Text(const QTimeZone &zone = QTimeZone::systemTimeZone());
// Ends the still-running children this program started under that program name (see
// uConsole::End_Own_Children); false when none matched.
bool Kill_Process(const QString &exe_name);
// Returns freed heap memory to the system after long operations.
void Trim_Working_Set();

// What tells one content of a file from another when its size and time say nothing (a copy that
// keeps them): a change detector, not a seal, and kept only while the program runs, so a fast hash
// of 64 bits does (a cryptographic one costs a large catalog's load more than its parsing of a
// line). Readers that see the bytes in pieces feed one of these; however the bytes are cut, the
// result is the same.
class TContent_Hash {
public:
    void Add(QByteArrayView bytes);
    QByteArray Result() const;

private:
    static constexpr qsizetype Block = 4096;
    size_t state_ = 0;
    qint64 size_ = 0;
    qsizetype filled_ = 0;  // bytes of the block not hashed yet, in pending_
    std::array<char, Block> pending_;
};
QByteArray Content_Hash(QByteArrayView bytes);
// The hash of the file's bytes as they are now; empty when it cannot be read.
QByteArray File_Content_Hash(const QString &file_name);
}

namespace QelUtil {
using uCommon::Is_File_Read_Only;
using uCommon::Trim_Working_Set;

int Find_Files(QStringList &list, const QString &folder, const QString &mask, bool recursive);
// The folder levels above path (an existing file counts from its own folder); "/" and "\" both
// separate. Too few levels give '' for a folder path and the file's own folder for a file.
QString Parent_Folder(const QString &path, int levels);
// The day this program was built, as a date-time (days since 1899-12-30).
double Get_Build_Date();
}
