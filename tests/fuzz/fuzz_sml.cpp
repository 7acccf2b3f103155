// Any bytes as an sml document: decoded as a state file is, parsed, searched and written back out,
// and decoded once more as if the file went on past them.
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "fuzz_budget.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    const QByteArrayView Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    {
        TDataTree Tree;
        Tree.Parse_Text(Foundation::Decode_State_Bytes(Bytes).Text);
        (void)Tree.Find_Node(QStringLiteral("x"));
        (void)Tree.To_Text();
    }
    (void)Foundation::Decode_State_Bytes(Bytes, true, qint64(Size));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
