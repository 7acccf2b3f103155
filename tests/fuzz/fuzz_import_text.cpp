// libFuzzer harness of the delimited import's text check and role guessing: any bytes as a file's
// contents; built only with clang.
#include "controls/grid_delimited.h"
#include "production/text_import.h"
#include "fuzz_budget.h"

#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    if (!uText_Import::Is_Import_Text(Bytes))
        return 0;
    QString Text;
    if (!zelGrid::Decode_Delimited_Bytes(Bytes, Text))
        return 0;
    const QStringList Lines = zelGrid::Split_Lines(Text);
    QStringList First{QString()};
    if (!Lines.isEmpty())
        First += Lines.first().split(u'\t');
    std::vector<uText_Import::TColumn_Role> Roles;
    bool Has_Header = false;
    uText_Import::Detect_Column_Roles(First, Roles, Has_Header);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
