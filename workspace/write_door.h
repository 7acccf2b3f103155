// After the program wrote a file the main window watches (the open catalog's own file, by a save
// or a template over a template): the write is taken as the program's own, not another program's.
// The door before every write is inside the writer itself (uCommon::Write_File, uWrite_Door).
#pragma once
#include <QByteArray>
#include <QString>

// After the command wrote Target. Written_Hash: of the bytes written; empty reads them.
void Write_Door_Written(const QString &Target, const QByteArray &Written_Hash = {});
