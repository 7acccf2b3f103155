// Temporary files: a folder of this process under the program's "~temp/" folder, and the list of
// files to delete when the program ends (or when the main window opens another file).
#pragma once
#include <QString>
#include <QStringList>

// Names registered for deletion. Only grows during a run.
extern QStringList Temp_Files;

// Program folder + "~temp/" + the process id + "/", created with any missing folder above it. Each
// running copy has its own folder, so no copy deletes another's files.
QString Temp_Folder();
// Registers Name for deletion unless it is blank.
void Add_Temp_File(const QString &Name);
// Deletes the registered files (missing or undeletable ones are skipped silently) and then this
// process's temporary folder with everything in it; "~temp/" itself goes when nothing else is left in it.
// Temp_Files keeps its names.
void Delete_Temp_Files();
// Removes the folders under "~temp/" of copies of the program that no longer run (a crash, a
// power cut); folders of running copies stay.
void Remove_Stale_Temp_Folders();
