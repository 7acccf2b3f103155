// Finding a text in catalog files: which files of a list hold it, and at which line first; and the
// file list of a project file, read the smallest way the find needs.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TFile_Hit {
    QString File;
    qint64 Line = 0;  // 0-based index of the first line holding the text
    bool operator==(const TFile_Hit &) const = default;
};

// Files larger than this are passed over like unreadable ones.
inline constexpr qint64 Max_Searched_File_Size = qint64(512) << 20;

// The search text as the search compares it: the first "&" of a text that has one removed, UTF-8,
// ASCII letters in lower case (other characters compare as they are).
QByteArray Folded_Search_Text(const QString &Text);
// The 0-based line (lines end at LF, CR LF or CR) of the first hit of Folded in the UTF-8 text
// Bytes, ASCII letters compared without case; -1 when none.
qint64 First_Line_Holding(QByteArrayView Bytes, const QByteArray &Folded);

// The files of Files (one a line; a TAB ends the name, which is trimmed) that hold Text, in list
// order, each with its first line. A relative name is taken inside Base_Folder, and passed over
// when there is none; missing, unreadable and oversized files are passed over. Before_File runs
// before each file is read; False stops the search there.
QList<TFile_Hit> Find_In_Files(const QString &Text, const QStringList &Files, const QString &Base_Folder = {},
                               const std::function<bool()> &Before_File = {});

// The "Path" of every "File" below "Files" of a project file's "Project" root, in stored order; a
// relative path is taken inside the project file's folder. Nothing when the file cannot be read;
// Error then tells about a file that is no project.
QStringList Project_File_List(const QString &Project_File, QString *Error = nullptr);
