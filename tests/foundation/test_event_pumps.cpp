// Every long step pumps events through the one place that also tells it the program is to end: the
// product's sources (read, never written) pump nowhere else. A loop that called the event loop itself
// would keep the window painted and run on past a SIGTERM or the window's close; a helper that "only
// paints" by running the event loop runs timers, queued calls and kept commands between a question
// and the write it guards. The modal loops the program has are named here, each with its reason;
// nothing sleeps, and nothing waits without a bound.
#include <QDirIterator>
#include <QFile>
#include <QMap>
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

enum class TFound { Nothing, Loop, Sleep, Unbounded_Wait, Answer_Dropped };

// What a line of code (comments left out) does to the event loop: runs one (a pump, a loop of its
// own, a modal window's or menu's loop, a static box or dialog), sleeps, waits on something
// without a bound (a wait with no time given, or -1), or gives way and drops the pump's answer.
TFound Classify(const QString &Line)
{
    static const QRegularExpression Loop(QStringLiteral(
        R"(\bprocessEvents\s*\(|\bsendPostedEvents\s*\(|\bQEventLoop\b(?!::)|\bexec\s*\()"
        R"(|\bQMessageBox::(warning|information|critical|question|about|aboutQt)\s*\()"
        R"(|\bQ(File|Input|Color|Font)Dialog::get\w*\s*\(|\bQProgressDialog\b)"));
    static const QRegularExpression Sleep(
        QStringLiteral(R"(\b(msleep|usleep|nanosleep|sleep_for|sleep_until)\s*\(|(::|\bQThread::)sleep\s*\()"));
    static const QRegularExpression Dropped(
        QStringLiteral(R"((static_cast<void>\s*\(|\(void\)\s*|std::ignore\s*=\s*|^\s*)(::)?(\w+\s*(\.|->)\s*)?Give_Way\s*\()"));
    static const QRegularExpression Wait(QStringLiteral(R"(\b(waitFor\w*|wait|acquire)\s*\(([^()]*(\([^()]*\))?[^()]*)\))"));
    const QString Code = Line.section(QStringLiteral("//"), 0, 0);
    if (Loop.match(Code).hasMatch())
        return TFound::Loop;
    if (Sleep.match(Code).hasMatch())
        return TFound::Sleep;
    if (Dropped.match(Code).hasMatch())
        return TFound::Answer_Dropped;
    for (auto It = Wait.globalMatch(Code); It.hasNext();) {
        const QString Bound = It.next().captured(2).trimmed();
        if (Bound.isEmpty() || Bound == QLatin1String("-1") || Bound.contains(QLatin1String("Forever")))
            return TFound::Unbounded_Wait;
    }
    return TFound::Nothing;
}

// The loops the program runs besides the one pump, by file, with how many lines run one there.
struct TAllowed_Loop {
    const char *File;
    int Lines;
    const char *Reason;
};
const TAllowed_Loop Allowed_Loops[] = {
    {"foundation/termination_watch.cpp", 2,
     "Give_Way: the one pump of every long step, which also tells it the program is to end"},
    {"mainwindow/program.cpp", 1, "the program's own main loop"},
    {"foundation/ui/msg_box.cpp", 1, "the program's message box: a question waits for its answer"},
    {"foundation/ui/file_dialog.cpp", 4,
     "the file dialog, and its own two boxes (replace an existing file, a file not found) inside it"},
    {"dialogs/modal_seam.cpp", 1, "every modal window of the dialogs opens through this one seam"},
    {"controls/frm_font_dialog.cpp", 1, "the font dialog is modal: the font is chosen before it applies"},
    {"mainwindow/frm_local_test.cpp", 1, "the interface-file test window is modal over its main window"},
    {"controls/zel_grid.cpp", 1, "a cell dragged out of a grid: the window system's drag runs its own loop"},
};

// "file:line: text" of every line of the product's sources that Classify finds, by what it found.
QMap<TFound, QStringList> Scan_Product()
{
    QMap<TFound, QStringList> Found;
    for (const QString &Folder : Product_Folders()) {
        QDirIterator It(Source_Root + u'/' + Folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (It.hasNext()) {
            const QString Path = It.next();
            const QString Name = Path.mid(Source_Root.size() + 1);
            QFile File(Path);
            if (!File.open(QIODevice::ReadOnly))
                continue;
            const QStringList Lines = QString::fromUtf8(File.readAll()).split(u'\n');
            for (qsizetype i = 0; i < Lines.size(); ++i)
                if (const TFound What = Classify(Lines[i]); What != TFound::Nothing)
                    Found[What] += Name + u':' + QString::number(i + 1) + QStringLiteral(": ") + Lines[i].trimmed();
        }
    }
    return Found;
}

}  // namespace

// Every spelling of a loop, a sleep and a wait without a bound is seen; a bounded wait and the flags
// of a pump are not loops.
TEST(Event_Pumps, every_spelling_of_a_loop_a_sleep_and_an_unbounded_wait_is_seen)
{
    const std::pair<const char *, TFound> Cases[] = {
        {"QCoreApplication::processEvents();", TFound::Loop},
        {"qApp->processEvents(QEventLoop::AllEvents, 50);", TFound::Loop},
        {"QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);", TFound::Loop},
        {"QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);", TFound::Loop},
        {"QEventLoop Loop;", TFound::Loop},
        {"auto *Loop = new QEventLoop(this);", TFound::Loop},
        {"Loop.exec();", TFound::Loop},
        {"if (Dialog->exec() == QDialog::Accepted)", TFound::Loop},
        {"Menu.exec(QCursor::pos());", TFound::Loop},
        {"Drag->exec(Qt::CopyAction);", TFound::Loop},
        {"return QApplication::exec();", TFound::Loop},
        {"QMessageBox::warning(this, Title, Text);", TFound::Loop},
        {"const QString Name = QFileDialog::getOpenFileName(this);", TFound::Loop},
        {"bool Ok; QInputDialog::getText(this, A, B, QLineEdit::Normal, C, &Ok);", TFound::Loop},
        {"QProgressDialog Progress(Text, Cancel, 0, 100, this);", TFound::Loop},
        {"QThread::msleep(20);", TFound::Sleep},
        {"QThread::sleep(1);", TFound::Sleep},
        {"std::this_thread::sleep_for(std::chrono::milliseconds(5));", TFound::Sleep},
        {"::usleep(1000);", TFound::Sleep},
        {"P.waitForFinished();", TFound::Unbounded_Wait},
        {"process->waitForStarted(-1);", TFound::Unbounded_Wait},
        {"Pool.waitForDone();", TFound::Unbounded_Wait},
        {"Worker.wait();", TFound::Unbounded_Wait},
        {"Worker->wait(QDeadlineTimer(QDeadlineTimer::Forever));", TFound::Unbounded_Wait},
        {"Free.acquire();", TFound::Unbounded_Wait},
        {"P.waitForFinished(Ended_Wait_Ms);", TFound::Nothing},
        {"Finished = Pool.waitForDone(Progress_Step_Ms);", TFound::Nothing},
        {"QCoreApplication::processEvents(Flags); // a comment: exec() waitForFinished()", TFound::Loop},
        {"// QCoreApplication::processEvents();", TFound::Nothing},
        {"Flags |= QEventLoop::WaitForMoreEvents;", TFound::Nothing},
        {"Execute_Hook()(*this);", TFound::Nothing},
        {"Widget->repaint();", TFound::Nothing},
        {"void Process_Messages() { static_cast<void>(Give_Way(TPump::Paint)); }", TFound::Answer_Dropped},
        {"    (void)Give_Way();", TFound::Answer_Dropped},
        {"    Step.Give_Way();", TFound::Answer_Dropped},
        {"    ::Give_Way(TPump::Input);", TFound::Answer_Dropped},
        {"        if (Step.Give_Way() == TStep::Stop)", TFound::Nothing},
        {"    return ::Give_Way(FPump);", TFound::Nothing},
        {"TStep Give_Way(TPump Pump, int Wait_Ms)", TFound::Nothing},
    };
    for (const auto &[Line, Expected] : Cases)
        EXPECT_EQ(Classify(QString::fromLatin1(Line)), Expected) << Line;
}

TEST(Event_Pumps, the_product_runs_only_the_loops_it_names_and_neither_sleeps_nor_waits_without_a_bound)
{
    ASSERT_GE(Product_Folders().size(), 6) << "the subsystem folders are read from the top build file";
    const QMap<TFound, QStringList> Found = Scan_Product();
    // The scan sees the one place's own pump.
    ASSERT_TRUE(Found.value(TFound::Loop).join(u'\n').contains(QStringLiteral("foundation/termination_watch.cpp:")));

    QMap<QString, QStringList> Loops_By_File;
    for (const QString &Line : Found.value(TFound::Loop))
        Loops_By_File[Line.section(u':', 0, 0)] += Line;
    for (const TAllowed_Loop &Allowed : Allowed_Loops) {
        const QStringList Lines = Loops_By_File.take(QString::fromLatin1(Allowed.File));
        EXPECT_EQ(Lines.size(), Allowed.Lines)
            << Allowed.File << " (" << Allowed.Reason << ") runs a loop on these lines:\n"
            << Lines.join(u'\n').toStdString();
    }
    QStringList Unnamed;
    for (const QStringList &Lines : std::as_const(Loops_By_File))
        Unnamed += Lines;
    EXPECT_TRUE(Unnamed.isEmpty()) << "pump through Give_Way or TLong_Step, and paint with repaint():\n"
                                   << Unnamed.join(u'\n').toStdString();
    EXPECT_TRUE(Found.value(TFound::Sleep).isEmpty())
        << "wait on a condition or an event instead:\n" << Found.value(TFound::Sleep).join(u'\n').toStdString();
    EXPECT_TRUE(Found.value(TFound::Unbounded_Wait).isEmpty())
        << "give every wait a bound:\n" << Found.value(TFound::Unbounded_Wait).join(u'\n').toStdString();
    EXPECT_TRUE(Found.value(TFound::Answer_Dropped).isEmpty())
        << "a step that gives way stops when the answer says so:\n"
        << Found.value(TFound::Answer_Dropped).join(u'\n').toStdString();
}
