// Any bytes as an sml document: parsed, searched and written back out.
#include "foundation/sml_document.h"
#include "fuzz_budget.h"

#include <QString>
#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    TDataTree Tree;
    Tree.Parse_Text(QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    (void)Tree.Find_Node(QStringLiteral("x"));
    (void)Tree.To_Text();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
