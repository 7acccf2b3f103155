// The door every command passes before it writes a file under a name the user chose, and after:
// before, a name that reaches the open catalog's or the open translation memory's file (by a link
// too) is refused with a message when the command writes another kind of file there; after, a
// write of the watched catalog file is taken as the program's own.
#pragma once
#include "foundation/write_door.h"

#include <QByteArray>
#include <QString>

// False, after saying why, when writing Kind to Target would replace a file held open as another
// kind.
bool Write_Door_Allows(const QString &Target, uWrite_Door::TKind Kind);
// After the command wrote Target. Written_Hash: of the bytes written; empty reads them.
void Write_Door_Written(const QString &Target, const QByteArray &Written_Hash = {});
