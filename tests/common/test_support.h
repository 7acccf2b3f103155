// Shared helpers for tests: the temporary program folder and fixture paths.
#pragma once
#include <QString>

namespace TestSupport {
// Runs every test with a fresh temporary folder as the program folder, so no test writes beside the
// real program or into the source tree; call it from main once the application object exists.
int Run_All_Tests();
// The temporary folder every test program uses as the program folder (ends with "/").
QString App_Folder();
// Path of a fixture under tests/data.
QString Data_Path(const QString &relative);
// Reads a whole file as bytes (empty when missing).
QByteArray Read_Bytes(const QString &path);
// Writes bytes to a file, creating its folder.
bool Write_Bytes(const QString &path, const QByteArray &bytes);
}
