// Test helpers for the PO reader and writer: a readable dump of a loaded catalog, loading and
// saving through temporary files, and running the GNU gettext tools.
#pragma once
#include "catalog/po_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PoTest {

// One line per field that holds something. WithSourceLines False leaves out the source line numbers,
// the header item states (the content defaults change values, not states) and the header entry's strings
// and marks (rebuilt by every save), so a catalog read back from a save compares equal to the one read
// from the fixture.
QString Dump(const TPoList &Catalog, bool WithSourceLines = true);

// A fresh temporary folder for one test (removed when the program ends); ends with "/".
QString Temp_Folder();

// Loads a file into Catalog (FileName set first); fails the test when the load fails.
void Load(TPoList &Catalog, const QString &FileName);

// Writes Bytes to a new file named Name in a fresh temporary folder and returns its path.
QString Temp_File(const QString &Name, const QByteArray &Bytes);

// Result of a GNU gettext tool run with LC_ALL=C.UTF-8.
struct TTool_Result {
    bool Started = false;
    int Exit_Code = -1;
    QString Output;  // standard output and error together
};
TTool_Result Run_Tool(const QString &Program, const QStringList &Arguments);

}  // namespace PoTest
