// Any bytes as an interface translation (.local) file's text.
#include "foundation/sml_local.h"
#include "fuzz_budget.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    const QString Text = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
    uSML::TSML Sml;
    Sml.Parse_Text(Text);
    (void)Sml.Root.Child_Value(QStringLiteral("localization"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
