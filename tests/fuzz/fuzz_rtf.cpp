// Any bytes through the RTF reader: no crash, no read outside the data.
#include "catalog/document_text.h"
#include "fuzz_budget.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    const QByteArray Rtf = QByteArray::fromRawData(reinterpret_cast<const char *>(Data), qsizetype(Size));
    (void)Rtf_To_Text(QByteArray("{\\rtf1") + Rtf);
    (void)Rtf_To_Text(Rtf);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
