// Any bytes as a catalog file, read as the program opens one; what was read is saved back.
#include "catalog/po_list.h"
#include "fuzz_budget.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

static int Read_Input(const uint8_t *Data, size_t Size)
{
    static QTemporaryDir Folder;
    static const QString Name = Folder.filePath(QStringLiteral("fuzz.po"));
    {
        QFile File(Name);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        File.write(reinterpret_cast<const char *>(Data), qint64(Size));
    }
    static const QString Saved = Folder.filePath(QStringLiteral("saved.po"));
    TPoList List;
    List.Set_FileName(Name);
    QString Error;
    if (List.Load(&Error))
        List.Save_Copy_As(Saved, &Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Data, Size); });
    return 0;
}
