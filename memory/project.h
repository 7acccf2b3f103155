// Projects: named sets of catalog files kept with each file's statistics, so the project manager
// can show the state of many catalogs without loading them. Stored as sml files in "projects/".
#pragma once
#include "foundation/file_utils.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct TFileStat {
    QString Path;
    QString Language;
    QString Last_Update;  // PO-Revision-Date as the header writes it
    QString POT_Date;     // not stored in the project file
    QString Last_Translator;
    qint64 Total = 0;       // live messages
    qint64 Translated = 0;  // translated and not fuzzy
    qint64 Untranslated = 0;
    qint64 Fuzzy = 0;
    qint64 Errors = 0;    // msgfmt's errors on the file as saved
    qint64 Warnings = 0;  // the program's own checks and msgfmt's warnings
    float Percent_Translated = 0;
    float Percent_Fuzzy = 0;
    float Percent_Untranslated = 0;
    qint64 Plural = 0;
    qint64 Obsolete = 0;
    qint64 Words = 0;
    // Taken out of the project: kept in memory so the other records keep their indexes, never saved.
    bool Removed = false;
};

// Hears (files done, file count) on the calling thread while statistics are computed.
using TStats_Progress = std::function<void(qint64 Done, qint64 Count)>;

// The project file's name when a project without one is saved.
QString Default_Project_File();
// A project file as the options name it (relative to the program folder, or absolute) as a full
// path, whatever the current folder; empty stays empty.
QString Project_Full_Path(const QString &Name);

// Some 400 bytes a file: room for projects of some forty thousand catalogs. Reading one costs a
// few times its size.
inline constexpr qint64 Max_Project_Bytes = qint64(16) << 20;

// The message about a file that is no project (TProject::TLoad_Result::Not_A_Project), with the
// name of its copy when one was kept.
QString Not_A_Project_Message(const QString &FileName, const QString &Kept_As = QString());

class TProject {
public:
    enum class TLoad_Result { Loaded, Missing, Unreadable, Not_A_Project };

    double LastUpdate = 0;  // days since 1899-12-30; read, never shown
    QList<TFileStat> Files;
    QString FileName;
    // Where Load copied a file that is no project, before a save can write over it; empty if none.
    QString Kept_As;

    TProject() = default;
    // Loads FileName; a missing or foreign file leaves the project empty (see Load_Result).
    static TProject CreateFromFile(const QString &Name, TLoad_Result *Result = nullptr);

    // Reads FileName. A missing or unreadable file leaves an empty file list, so records of another
    // project never show up (or get saved) under this name. A damaged file gives the records that
    // could be read; it is copied aside and reported once (Foundation::Report_Damaged_File). A file
    // that does not begin as a project is read no further and copied aside into Kept_As
    // (Not_A_Project; the caller tells).
    TLoad_Result Load();
    // Writes every record not marked removed; a blank FileName becomes Default_Project_File(), and
    // stays blank when that file could not be written. False (with Error, and no message shown) when
    // writing failed; the file that was there stays as it was. A file changed by another program
    // (another window of this one) since Load or the last Save read or wrote it, or made there since
    // by another program when the project read none, is not written over: False, and
    // Changed_Elsewhere() says so, until the user chooses (Load again, or Overwrite).
    bool Save(QString *Error = nullptr);
    // True when the project's file holds other bytes than the project read or last wrote there.
    bool Changed_Elsewhere() const;
    // The user chose to replace the file as it was when asked (As_Asked, uCommon::TBase::Of_File
    // taken before the question): the next Save writes over it, and over nothing newer.
    void Overwrite(const uCommon::TBase &As_Asked);
    // Recomputes every record from its file (several files at once, see Compute_File_Stats); the
    // list keeps its order, length and removed marks.
    void UpdateStats(const TStats_Progress &Progress = {});
    // Copies every existing file below Folder, each at its absolute path under it. Returns the number
    // of files copied; Failures, when given, gets a line for each file that could not be copied: its
    // name and the system's reason.
    qint64 CopyFilesTo(const QString &Folder, QStringList *Failures = nullptr) const;
    void Clear();
    void ListFiles(QStringList &Strings) const;

private:
    // The file as last read or written, to tell another program's change from the project's own;
    // none while the project read nothing of FileName.
    std::optional<uCommon::TBase> Known;
    uCommon::TBase Reading() const;
};

// The statistics of the catalog stored in FileName; a missing or unreadable file gives the path
// with empty texts and zero counts.
void Compute_File_Stat(const QString &FileName, TFileStat &Stat);
// The statistics of each file, in the order given, as Compute_File_Stat gives them, computed on as
// many threads as the machine has cores. The caller waits; meanwhile its window stays painted (no
// user input is taken) and Progress hears how many files are done. Once the program is asked to end
// it takes no more files: the list then holds the records of the first files only.
QList<TFileStat> Compute_File_Stats(const QStringList &FileNames, const TStats_Progress &Progress = {});

// The sums of the records not marked removed.
struct TProject_Totals {
    qint64 Files = 0;
    qint64 Total = 0;
    qint64 Translated = 0;
    qint64 Fuzzy = 0;
    qint64 Untranslated = 0;
    qint64 Obsolete = 0;
};
TProject_Totals Project_Totals(const QList<TFileStat> &Files);

// Full names of the *.sml files of the program's "projects" folder.
void List_Projects(QStringList &Strings);
