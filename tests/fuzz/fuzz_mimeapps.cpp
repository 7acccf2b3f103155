// Fuzzes the line editing of a desktop defaults list (mimeapps.list): any bytes may come in, the
// type's line set is read back as set, and taking it out again never fails.
#include "foundation/file_association.h"
#include "fuzz_budget.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    const QByteArray File(reinterpret_cast<const char *>(Data), qsizetype(Size));
    const QString Mime = QStringLiteral("text/x-gettext-translation");
    const QByteArray Set = uRegister::Set_Default(File, Mime, uRegister::Desktop_Id);
    if (uRegister::Default_Of(Set, Mime) != uRegister::Desktop_Id)
        std::abort();
    const QByteArray Removed = uRegister::Remove_Default(Set, Mime);
    if (!uRegister::Default_Of(Removed, Mime).isNull() && uRegister::Default_Of(File, Mime).isNull())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
