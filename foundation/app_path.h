// The program folder: every data path (user/, langs/, list/, tm/, ~temp/ ...) is built on it.
#pragma once
#include <QString>

namespace Foundation {
// Folder of the program file, ending with "/".
QString Get_App_Path();
// The same folder without the final "/".
QString Get_App_Dir();
// Test seam: point the program folder elsewhere (an empty path restores the real one).
void Set_App_Path_Override(const QString &folder);
}

namespace uCommon {
using Foundation::Get_App_Dir;
using Foundation::Get_App_Path;
}
namespace QelUtil {
using Foundation::Get_App_Path;
}
