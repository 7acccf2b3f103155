// The program folder pointed elsewhere for one scope; the override in place before comes back.
#pragma once
#include "foundation/app_path.h"
#include "foundation/seam_scope.h"

namespace Foundation {
// Sets the override (empty: the real folder) and hands back the one it replaced.
QString Exchange_App_Path_Override(QString folder);

class TApp_Path_Scope : public TSeam_Scope<QString> {
public:
    explicit TApp_Path_Scope(QString folder) : TSeam_Scope(&Exchange_App_Path_Override, std::move(folder)) {}
};
}
