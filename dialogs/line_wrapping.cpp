// The page width's bounds and the guarded rewrap.
#include "dialogs/line_wrapping.h"

#include "foundation/text_utils.h"

#include <algorithm>
#include <exception>

qint64 Line_Width_Value(const QString &Text)
{
    // "  500 " gives 320, and "abc" gives 0, which is raised to 40.
    return std::clamp<qint64>(uCommon::Str_To_Int(Text.trimmed()), 40, 320);
}

bool Rewrap_Catalog(TPoList &Catalog, bool NoWrap, qint64 Width, bool TranslationOnly, QString *Error)
{
    try {
        Catalog.Rewrap_Messages(NoWrap, Width, TranslationOnly);
        return true;
    } catch (const std::exception &E) {
        if (Error)
            *Error = QString::fromLocal8Bit(E.what());
        return false;
    }
}
