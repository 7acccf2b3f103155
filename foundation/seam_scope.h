// A replacement installed for the length of a scope. The setter hands back what it replaced, and that
// goes back in when the scope ends, so nested scopes and fixtures never undo each other's replacements.
#pragma once
#include <utility>

namespace Foundation {
template <typename T>
class TSeam_Scope {
public:
    using TExchange = T (*)(T);
    TSeam_Scope(TExchange Exchange, T Replacement) : FExchange(Exchange), FPrevious(Exchange(std::move(Replacement))) {}
    ~TSeam_Scope() { FExchange(std::move(FPrevious)); }
    TSeam_Scope(const TSeam_Scope &) = delete;
    TSeam_Scope &operator=(const TSeam_Scope &) = delete;

private:
    TExchange FExchange;
    T FPrevious;
};
}
