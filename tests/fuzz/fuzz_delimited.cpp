// Any bytes as a delimited grid file: decoded, split and filled into cells, with tabs and with
// commas, and the cells written back out.
#include "controls/grid_delimited.h"
#include "fuzz_budget.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    QString Text;
    if (!zelGrid::Decode_Delimited_Bytes(Bytes, Text))
        return 0;
    for (const char *Delimiter : {"\t", ","}) {
        zelGrid::TGridData Grid;
        Grid.Set_Col_Count(2);
        Grid.Set_Row_Count(2);
        zelGrid::TDelimited_Layout Layout;
        Layout.Delimiter = QString::fromLatin1(Delimiter);
        zelGrid::Fill_From_Text(Grid, Text, Layout);
        // The lines of the first columns, one at a time: what a file of them holds grows with the
        // columns written, not with the input.
        size_t Written = 0;
        zelGrid::Delimited_Lines(Grid, std::vector<int>(size_t(std::min(Grid.ColCount(), 64)), 64),
                                 zelGrid::TDelimited_Output(), {}, [&Written](QStringView Line) { Written += size_t(Line.size()); });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
