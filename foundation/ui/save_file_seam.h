// Save dialogs answered for one scope; the answer in place before comes back.
#pragma once
#include "foundation/seam_scope.h"
#include "foundation/ui/file_dialog.h"

// Installs the hook (empty: the real dialog) and hands back the one it replaced.
TSave_File_Hook Exchange_Save_File_Hook(TSave_File_Hook Hook);

class TSave_File_Hook_Scope : public Foundation::TSeam_Scope<TSave_File_Hook> {
public:
    explicit TSave_File_Hook_Scope(TSave_File_Hook Hook) : TSeam_Scope(&Exchange_Save_File_Hook, std::move(Hook)) {}
};
