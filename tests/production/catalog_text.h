// Helpers of the production tests: catalogs made from PO text, and the GNU tools run on files.
#pragma once
#include "catalog/po_list.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace Production_Test {

// A catalog read from PO text through a file in Dir, as the program reads one.
inline std::unique_ptr<TPoList> Catalog_From(const QTemporaryDir &Dir, const QString &Name, const QString &Text)
{
    const QString Path = Dir.filePath(Name);
    TestSupport::Write_Bytes(Path, Text.toUtf8());
    auto L = std::make_unique<TPoList>();
    L->FileName = Path;
    QString Error;
    if (!L->Load(&Error))
        return nullptr;
    return L;
}

// The PO text of a header and the given message blocks.
inline QString Po(const QString &Messages)
{
    return QStringLiteral("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n") +
           Messages;
}

// The comparison's fixtures, a German catalog and the reference template, copied into a folder as
// de.po and sample.pot.
struct TCompare_Files {
    QString Base_Path, Ref_Path;
    QByteArray Base_Bytes, Ref_Bytes;

    void Copy_Compare_Files(const QTemporaryDir &Dir)
    {
        Base_Path = Dir.filePath(QStringLiteral("de.po"));
        Ref_Path = Dir.filePath(QStringLiteral("sample.pot"));
        Base_Bytes = TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("catalog_compare/base.po")));
        Ref_Bytes = TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("catalog_compare/reference.pot")));
        TestSupport::Write_Bytes(Base_Path, Base_Bytes);
        TestSupport::Write_Bytes(Ref_Path, Ref_Bytes);
    }
};

// The built-in Arabic interface for one scope; English again after it.
struct TArabic_Scope {
    TArabic_Scope()
    {
        u_Localize::Extract_Local_Files(true);
        Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local"));
    }
    ~TArabic_Scope() { uLocal::Reset_Local(); }
    TArabic_Scope(const TArabic_Scope &) = delete;
    TArabic_Scope &operator=(const TArabic_Scope &) = delete;
};

inline bool Have_Tool(const QString &Name) { return !QStandardPaths::findExecutable(Name).isEmpty(); }

// Exit code of a GNU tool run with LC_ALL=C.UTF-8; its output in Output.
inline int Run_Tool(const QString &Tool, const QStringList &Args, QString *Output = nullptr)
{
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    P.setProcessEnvironment(Env);
    P.setProcessChannelMode(QProcess::MergedChannels);
    P.start(Tool, Args);
    if (!P.waitForFinished(60000))
        return -1;
    if (Output)
        *Output = QString::fromUtf8(P.readAll());
    return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
}

}  // namespace Production_Test
