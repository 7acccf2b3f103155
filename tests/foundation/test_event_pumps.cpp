// Every long step pumps events through the one place that also tells it the program is to end: the
// product's sources (read, never written) pump nowhere else. A loop that called the event loop itself
// would keep the window painted and run on past a SIGTERM or the window's close.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Source_Root = QStringLiteral(TARNELO_TEST_DATA "/../..");

// The subsystem folders the program is built from, as the top build file lists them.
QStringList Product_Folders()
{
    QFile Top(Source_Root + QStringLiteral("/CMakeLists.txt"));
    if (!Top.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch Match =
        QRegularExpression(QStringLiteral(R"(foreach\(sub ([a-z_ ]+)\))")).match(QString::fromUtf8(Top.readAll()));
    return Match.hasMatch() ? Match.captured(1).split(u' ', Qt::SkipEmptyParts) : QStringList();
}

// "file:line: text" of every line outside Allowed that runs the event loop by hand: a pump, or an
// event loop of its own. Comments are left out.
QStringList Pumps_Outside(const QString &Allowed)
{
    static const QRegularExpression Pump(QStringLiteral(R"(\bprocessEvents\s*\(|\bsendPostedEvents\s*\(|\bQEventLoop\s+\w+\s*[;({])"));
    QStringList Found;
    for (const QString &Folder : Product_Folders()) {
        QDirIterator It(Source_Root + u'/' + Folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (It.hasNext()) {
            const QString Path = It.next();
            const QString Name = Path.mid(Source_Root.size() + 1);
            if (Name == Allowed)
                continue;
            QFile File(Path);
            if (!File.open(QIODevice::ReadOnly))
                continue;
            const QStringList Lines = QString::fromUtf8(File.readAll()).split(u'\n');
            for (qsizetype i = 0; i < Lines.size(); ++i) {
                const QString Code = Lines[i].section(QStringLiteral("//"), 0, 0);
                if (Pump.match(Code).hasMatch())
                    Found += Name + u':' + QString::number(i + 1) + QStringLiteral(": ") + Lines[i].trimmed();
            }
        }
    }
    return Found;
}

}  // namespace

TEST(Event_Pumps, no_product_code_pumps_events_outside_the_place_that_tells_the_end)
{
    ASSERT_GE(Product_Folders().size(), 6) << "the subsystem folders are read from the top build file";
    // The scan sees the one place's own pump.
    ASSERT_TRUE(Pumps_Outside(QString()).join(u'\n').contains(QStringLiteral("foundation/termination_watch.cpp:")));
    const QStringList Found = Pumps_Outside(QStringLiteral("foundation/termination_watch.cpp"));
    EXPECT_TRUE(Found.isEmpty()) << "pump through Give_Way or TLong_Step:\n" << Found.join(u'\n').toStdString();
}
