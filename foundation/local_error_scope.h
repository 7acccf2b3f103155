// The localization loader's messages sent elsewhere for one scope; the reporter in place before comes back.
#pragma once
#include "foundation/local_text.h"
#include "foundation/seam_scope.h"

namespace uLocal {
// Installs Reporter and hands back the one it replaced.
TLocal_Error_Reporter Exchange_Local_Error_Reporter(TLocal_Error_Reporter Reporter);

class TLocal_Error_Reporter_Scope : public Foundation::TSeam_Scope<TLocal_Error_Reporter> {
public:
    explicit TLocal_Error_Reporter_Scope(TLocal_Error_Reporter Reporter)
        : TSeam_Scope(&Exchange_Local_Error_Reporter, std::move(Reporter))
    {}
};
}
