// Open-file dialogs answered for one scope; the answer in place before comes back.
#pragma once
#include "foundation/seam_scope.h"
#include "foundation/ui/form_utils.h"

namespace uCommon {
// Installs the hook (empty: the real dialog) and hands back the one it replaced.
TOpen_File_Hook Exchange_Open_File_Hook(TOpen_File_Hook hook);

class TOpen_File_Hook_Scope : public Foundation::TSeam_Scope<TOpen_File_Hook> {
public:
    explicit TOpen_File_Hook_Scope(TOpen_File_Hook hook) : TSeam_Scope(&Exchange_Open_File_Hook, std::move(hook)) {}
};
}
