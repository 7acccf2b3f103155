// libFuzzer harness of the export template reader: any bytes as a .tml file, read, parsed, written
// and parsed again; built only with clang.
#include "production/array_file.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("fuzz.tml"));
    QFile File(Name);
    if (!File.open(QIODevice::WriteOnly))
        return 0;
    File.write(reinterpret_cast<const char *>(Data), qint64(Size));
    File.close();
    QString Text;
    if (!Read_Template_Text(Name, Text))
        return 0;
    Parse_Template(Text);
    Parse_Template(Template_Text(Current_Template));
    QString Characters, Escape;
    for (const QStringView Line : QStringView(Text).tokenize(u'\n'))
        Split_Escape_Pair(Line, Characters, Escape);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
