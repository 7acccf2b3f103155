// libFuzzer harness of the delimited import's text check and role guessing: any bytes as a file's
// contents; built only with clang.
#include "controls/grid_delimited.h"
#include "production/text_import.h"
#include "fuzz_budget.h"

#include <algorithm>
#include <climits>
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
    // The fields of the first line that fills a row (the grid skips empty lines) as the grid would
    // cut them, each found when the guess asks. The window reads no other line: neither does this.
    QStringView Line;
    for (QStringView Rest(Text); !Rest.isEmpty() && Line.isEmpty();) {
        qsizetype End = 0;
        while (End < Rest.size() && Rest[End] != u'\r' && Rest[End] != u'\n')
            ++End;
        Line = Rest.first(End);
        Rest = Rest.sliced(std::min(End + 1, Rest.size()));
    }
    const auto Field = [&](int Column) {
        qsizetype From = 0;
        for (int C = 1; C < Column && From >= 0; ++C) {
            From = Line.indexOf(u'\t', From);
            From = From < 0 ? -1 : From + 1;
        }
        if (From < 0)
            return QString();
        const qsizetype Tab = Line.indexOf(u'\t', From);
        return Line.sliced(From, (Tab < 0 ? Line.size() : Tab) - From).toString();
    };
    std::vector<uText_Import::TColumn_Role> Roles;
    bool Has_Header = false;
    uText_Import::Detect_Column_Roles(Field, int(std::min<qsizetype>(Line.count(u'\t') + 2, INT_MAX)), Roles,
                                      Has_Header);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
