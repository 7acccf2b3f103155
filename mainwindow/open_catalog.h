// Opening files in the main window: the save question, choosing a file, turning MO files and
// documents into temporary catalogs, loading a catalog into Po_List and showing it, the caption and
// the recent-files list. The routines main_procs.h declares are defined in open_catalog.cpp.
#pragma once
#include "mainwindow/main_procs.h"

#include <QString>

// The temporary catalog for a converted file: the temporary folder + the file's name with ".po",
// registered for deletion.
QString Temp_Catalog_Name(const QString &FileName);
// The catalog msgunfmt makes of an MO file. Empty, with msgunfmt's message in Error, when msgunfmt is
// missing or fails; no output file is left then.
QString Mo_To_Po(const QString &FileName, QString *Error = nullptr);
// A new catalog from a plain text, RTF or Word document, saved as a temporary catalog. Empty, with a
// message in Error, when the document cannot be read or converted.
QString Text_File_To_Po(const QString &FileName, QString *Error = nullptr);
QString Rtf_File_To_Po(const QString &FileName, QString *Error = nullptr);
QString Word_File_To_Po(const QString &FileName, QString *Error = nullptr);

// Empties the grid and the editors (Updating_Editors stays set).
void Clear_Main_View();
// The catalog's charset from its first translation (CJK or default).
void Apply_Catalog_Charset();
// For the file lists of other windows: a second copy of the program opening the file at that line,
// or this window opening it and going to entry Line.
void Open_Catalog_At_Line(const QString &FileName, qint64 Line, bool NewWindow);
// After Save As wrote the open catalog under FileName (absolute): the window goes on with the same
// catalog under that name, its file watched, named in the caption, the recent files and the options'
// last opened file; nothing is read again and nothing shown changes.
void Rename_Open_Catalog(const QString &FileName);
