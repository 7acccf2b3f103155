// Any bytes as msgfmt's output about a small catalog, linked to its entries and gathered, and as a
// saved file whose header lines are counted. Each distinct line may become a problem of the
// verification list, so the budget gives each problem room too.
#include "catalog/validate.h"
#include "fuzz_budget.h"

#include <QBuffer>
#include <QString>
#include <cstddef>
#include <cstdint>

// What a problem in the list may cost besides its line: its record, with room for the list's
// growth, its text among the header's problems and in the set that keeps them once each.
static constexpr size_t Problem_Bytes = 3 * sizeof(TPoItemError);
static constexpr double Problem_Seconds = 4e-6;

// Output: the lines as the console gives them to the program, made before the reading is measured.
static size_t Read_Input(const QStringList &Output, const uint8_t *Data, size_t Size)
{
    TPoList List;
    for (int I = 0; I < 3; ++I) {
        TPoEntry Entry;
        Entry.Obsolete = I == 2;
        List.Append_Raw(Entry);
    }
    TPoLines Lines;
    for (const qint64 Index : {0, 0, -1, 1, 1, -1, 2, 2})
        Lines.Add(QString(), Index);
    Parse_Msgfmt_Output(List, Lines, Output, QStringLiteral("f.po"), Size % 2 == 0);
    Collect_Header_Problems(List);
    QBuffer File;
    File.setData(reinterpret_cast<const char *>(Data), qsizetype(Size));
    if (File.open(QIODevice::ReadOnly))
        Header_Line_Count(File);
    return size_t(List.Loaded_Errors.size() + List.Source_Errors.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QStringList Output = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size)).split(u'\n');
    FuzzBudget::Run_Within_Record_Budget(Size, Problem_Bytes, Problem_Seconds,
                                         [&] { return Read_Input(Output, Data, Size); });
    return 0;
}
