// File, program and system routines of uCommon and QelUtil.
#include "foundation/file_utils.h"

#include "foundation/console.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include "build_info.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Gives way before each folder; once told to stop, reads no further folder.
qint64 find_in(QStringList &list, const QString &folder, const QStringList &patterns, bool recursive,
               QSet<QString> &visited, TPump pump, bool &stopped)
{
    if (stopped || (stopped = Give_Way(pump) == TStep::Stop))
        return 0;
    const QDir dir(folder);
    // A folder reached twice through links is searched once, so a link loop cannot recurse forever.
    const QString canonical = dir.canonicalPath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return 0;
    visited.insert(canonical);
    qint64 count = 0;
    const QStringList names = dir.entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        list.append(folder + name);
    count += names.size();
    if (recursive) {
        const QStringList folders = dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : folders)
            count += find_in(list, folder + name + u'/', patterns, recursive, visited, pump, stopped);
    }
    return count;
}

bool is_separator(QChar c) { return c == u'/' || c == u'\\'; }

QString system_text(int error) { return QString::fromLocal8Bit(std::generic_category().message(error)); }

// Empty for a regular file; otherwise why it is none, in the system's words where it has some.
QString not_regular_text(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return system_text(EISDIR);
    return uLocal::Local_Text(QStringLiteral("It is a pipe, a socket or a device, not a file."));
}

// Copies the whole of From over To's own bytes, To kept as the same file (its other names see
// the copy). False with errno set when a step fails.
bool copy_in_place(int from, int to)
{
    struct stat info;
    if (::fstat(from, &info) != 0 || ::lseek(from, 0, SEEK_SET) < 0)
        return false;
    // The room first: a full disk shows here, before a byte of To changes.
    if (info.st_size > 0 && (errno = ::posix_fallocate(to, 0, info.st_size)) != 0 && errno != EOPNOTSUPP &&
        errno != EINVAL)
        return false;
    std::array<char, 1 << 16> block;
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::read(from, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, block.data() + done, size_t(got - done), at);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
            at += put;
        }
    }
    return ::ftruncate(to, at) == 0 && ::fdatasync(to) == 0;
}

// Writes a file whole or not at all, without Qt's buffer: every write reaches the system at once,
// so a full disk is seen where it happens (Qt's commit does not notice that flushing its buffer
// failed and would put the cut file in place). What is not committed is dropped with the temporary
// file. Before anything, the door: a file held open as another kind is not touched.
//
// A file that has other names (hard links) stays one file: the new bytes are made whole beside it
// first, then copied into it; should that copy fail, the old bytes, kept aside, go back.
class TSafe_Writer {
public:
    TSafe_Writer(const QString &file_name, uWrite_Door::TKind kind, const uCommon::TBase &base)
        : file_(file_name), base_(base)
    {
        const QString refused = uWrite_Door::Refusal(file_name, kind);
        if (!refused.isEmpty()) {
            reason_ = refused;
            return;
        }
        // A pipe, a device or a folder in the file's place is neither written into nor replaced.
        if (const QString not_file = uCommon::Not_Regular_File_Reason(file_name); !not_file.isEmpty()) {
            reason_ = not_file;
            return;
        }
        struct stat info;
        if (::stat(QFile::encodeName(file_name).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_nlink > 1) {
            linked_ = QFileInfo(file_name).canonicalFilePath();
            temp_.setFileTemplate(linked_ + QStringLiteral(".tarnelo-XXXXXX"));
            // Unbuffered as the plain file: a short write is seen and tried again, so a full disk
            // gives the system's reason (a buffer's flush cut short gives none).
            if (!static_cast<QFile &>(temp_).open(QIODevice::ReadWrite | QIODevice::Unbuffered))
                fail(temp_.errorString());
            return;
        }
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail(file_.errorString());
    }

    bool ok() const { return reason_.isEmpty(); }
    const QString &reason() const { return reason_; }

    bool write(QByteArrayView bytes)
    {
        QFileDevice &out = linked_.isEmpty() ? static_cast<QFileDevice &>(file_) : temp_;
        while (ok() && !bytes.isEmpty()) {
            errno = 0;
            const qint64 written = out.write(bytes.data(), bytes.size());
            if (written <= 0)
                return fail(written < 0 ? out.errorString() : system_text(errno ? errno : EIO));
            // A short write is tried again for the rest; that try gives the system's reason.
            bytes = bytes.sliced(written);
        }
        return ok();
    }

    bool commit()
    {
        if (!ok())
            return false;
        // Just before the file is replaced: another program's change until then is kept.
        if (const QString changed = base_.Refusal(file_.fileName()); !changed.isEmpty())
            return fail(changed);
        if (!linked_.isEmpty())
            return commit_through_links();
        // Some file systems (network ones, delayed allocation) tell of a full disk only here.
        if (file_.handle() >= 0 && ::fdatasync(file_.handle()) != 0)
            return fail(system_text(errno));
        if (!file_.commit())
            return fail(file_.errorString());
        return true;
    }

private:
    bool fail(const QString &reason)
    {
        reason_ = reason.isEmpty() ? system_text(EIO) : reason;
        if (file_.isOpen())
            file_.cancelWriting();
        return false;
    }

    bool commit_through_links()
    {
        if (!temp_.flush())
            return fail(temp_.errorString());
        if (::fdatasync(temp_.handle()) != 0)
            return fail(system_text(errno));
        const int target = ::open(QFile::encodeName(linked_).constData(), O_RDWR | O_CLOEXEC);
        if (target < 0)
            return fail(system_text(errno));
        // The old bytes aside, so a copy cut short can be undone.
        QTemporaryFile kept(linked_ + QStringLiteral(".tarnelo-XXXXXX"));
        bool done = kept.open() && copy_in_place(target, kept.handle());
        if (done) {
            done = copy_in_place(temp_.handle(), target);
            if (!done) {
                const int error = errno;
                copy_in_place(kept.handle(), target);
                errno = error;
            }
        }
        const int error = errno;
        ::close(target);
        return done || fail(system_text(error ? error : EIO));
    }

    QSaveFile file_;
    const uCommon::TBase &base_;
    QString linked_;       // the file written through its links; empty for a plain replace
    QTemporaryFile temp_;  // the new bytes, whole, before they go through the links
    QString reason_;
};

void on_size_limit(int) {}

bool with_reason(bool done, const QString &reason, QString *out)
{
    if (!done && out)
        *out = reason;
    return done;
}
}

namespace uCommon {
bool Is_File_Read_Only(const QString &file_name)
{
    const QFileInfo info(file_name);
    if (!info.exists())
        return true;
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

QString Not_Regular_File_Reason(const QString &FileName)
{
    struct stat Info;
    if (::stat(QFile::encodeName(FileName).constData(), &Info) != 0)
        return {};
    return not_regular_text(Info.st_mode);
}

bool Open_Regular_File(QFile &File, QString *Reason)
{
    const QByteArray Name = QFile::encodeName(File.fileName());
    const auto Fail = [Reason](const QString &Why) {
        if (Reason)
            *Reason = Why;
        return false;
    };
    // Not opened at all when it is no regular file; a pipe put in its place meanwhile is opened
    // without waiting and seen on the handle.
    struct stat Info;
    if (::stat(Name.constData(), &Info) != 0)
        return Fail(system_text(errno));
    if (const QString Why = not_regular_text(Info.st_mode); !Why.isEmpty())
        return Fail(Why);
    const int Handle = ::open(Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Handle < 0)
        return Fail(system_text(errno));
    QString Why;
    if (::fstat(Handle, &Info) != 0)
        Why = system_text(errno);
    else
        Why = not_regular_text(Info.st_mode);
    // Read as any file from here on: a read waits for its bytes.
    if (Why.isEmpty() && ::fcntl(Handle, F_SETFL, ::fcntl(Handle, F_GETFL) & ~O_NONBLOCK) != 0)
        Why = system_text(errno);
    if (Why.isEmpty()) {
        if (File.open(Handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return true;
        Why = File.errorString();
    }
    ::close(Handle);
    return Fail(Why);
}

TBase TBase::Unread(TUnread) { return TBase(); }

TBase TBase::Read(const QString &File, const QByteArray &Hash, const QString &Sealed)
{
    TBase Base;
    Base.FRead = true;
    Base.FFile = File;
    Base.FHash = Hash;
    Base.FSealed = Sealed;
    return Base;
}

TBase TBase::Of_File(const QString &File) { return Read(File, File_Content_Hash(File)); }

bool TBase::Changed(const QString &Target) const
{
    if (!FRead || !FSealed.isEmpty() || FFile.isEmpty() || !uWrite_Door::Same_File(Target, FFile))
        return false;
    // A file gone since has no change of another program's to keep: it is written again.
    if (!QFileInfo::exists(Target))
        return false;
    return FHash.isEmpty() || File_Content_Hash(Target) != FHash;
}

QString TBase::Refusal(const QString &Target) const
{
    if (!FSealed.isEmpty() && uWrite_Door::Same_File(Target, FFile))
        return FSealed + u'\n' + uLocal::Ltr_Isolate(Target);
    if (!Changed(Target))
        return {};
    return uLocal::Local_Text(QStringLiteral("The file has been changed by another program since it was read; "
                                             "nothing was written.|Can not save the file:")) +
           u'\n' + uLocal::Ltr_Isolate(Target);
}

bool Write_File(const QString &FileName, uWrite_Door::TKind Kind, const TBase &Base, QByteArrayView Bytes,
                QString *Reason)
{
    TSafe_Writer writer(FileName, Kind, Base);
    writer.write(Bytes);
    return with_reason(writer.commit(), writer.reason(), Reason);
}

bool Write_File_In_Pieces(const QString &FileName, uWrite_Door::TKind Kind, const TBase &Base,
                          const std::function<void(const std::function<void(QByteArrayView)> &Put)> &Fill,
                          QString *Reason)
{
    TSafe_Writer writer(FileName, Kind, Base);
    if (!writer.ok())
        return with_reason(false, writer.reason(), Reason);
    Fill([&](QByteArrayView Bytes) { writer.write(Bytes); });
    return with_reason(writer.commit(), writer.reason(), Reason);
}

bool Copy_File(const QString &Source, const QString &Target, uWrite_Door::TKind Kind, const TBase &Base,
               QString *Reason)
{
    QFile in(Source);
    QString Why;
    if (!Open_Regular_File(in, &Why))
        return with_reason(false, Why, Reason);
    return Copy_File(in, Target, Kind, Base, Reason);
}

bool Copy_File(QIODevice &Source, const QString &Target, uWrite_Door::TKind Kind, const TBase &Base, QString *Reason)
{
    TSafe_Writer writer(Target, Kind, Base);
    // A block the size of what is left to copy, up to 1 MB: a small file costs no large buffer.
    const qint64 left = Source.isSequential() ? qint64(1) << 16 : Source.size() - Source.pos();
    QByteArray block(qsizetype(qBound<qint64>(4096, left + 1, qint64(1) << 20)), Qt::Uninitialized);
    while (writer.ok()) {
        const qint64 read = Source.read(block.data(), block.size());
        if (read < 0)
            return with_reason(false, Source.errorString(), Reason);
        if (read == 0)
            break;
        writer.write(QByteArrayView(block.constData(), read));
    }
    return with_reason(writer.commit(), writer.reason(), Reason);
}

bool Move_File(const QString &Source, const QString &Target, uWrite_Door::TKind Kind, const TBase &Base,
               QString *Reason)
{
    if (const QString Refused = uWrite_Door::Refusal(Target, Kind); !Refused.isEmpty())
        return with_reason(false, Refused, Reason);
    if (const QString Not_File = Not_Regular_File_Reason(Target); !Not_File.isEmpty())
        return with_reason(false, Not_File, Reason);
    if (const QString Changed = Base.Refusal(Target); !Changed.isEmpty())
        return with_reason(false, Changed, Reason);
    // A link stays a link: the file it leads to is replaced, or made when it is not there yet.
    QString Real = Target;
    for (int Depth = 0; Depth < 40 && QFileInfo(Real).isSymLink(); ++Depth) {
        const QFileInfo Info(Real);
        Real = Info.canonicalFilePath().isEmpty() ? Info.symLinkTarget() : Info.canonicalFilePath();
    }
    struct stat info;
    const bool Linked = ::stat(QFile::encodeName(Real).constData(), &info) == 0 && info.st_nlink > 1;
    if (!Linked && ::rename(QFile::encodeName(Source).constData(), QFile::encodeName(Real).constData()) == 0)
        return true;
    // Another disk, or names that must keep reaching one file: the bytes are copied.
    if (!Copy_File(Source, Real, Kind, Base, Reason))
        return false;
    QFile::remove(Source);
    return true;
}

QString Write_Failure_Text(const QString &FileName, const QString &Reason)
{
    // The door's refusal is a whole message already: a heading, then the file.
    if (Reason.contains(u'|'))
        return Reason;
    QString Text = uLocal::Local_Text(QStringLiteral("Can not save the file:")) + u'\n' + uLocal::Ltr_Isolate(FileName);
    if (!Reason.isEmpty())
        Text += u'\n' + Reason;
    return Text;
}

QString Read_Only_Text(const QString &FileName)
{
    // Laid out as every failed write, with the system's words for a place that may not be written.
    return uLocal::Local_Text(QStringLiteral("Folder or file is Read-only.|Can not save the file:")) + u'\n' +
           uLocal::Ltr_Isolate(FileName) + u'\n' + system_text(EACCES);
}

void Survive_File_Size_Limit()
{
    // Caught, not ignored: exec gives a caught signal its default back, while an ignored one would
    // stay ignored in every program started from here.
    struct sigaction action {};
    action.sa_handler = on_size_limit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

qint64 Find_Files(QStringList &list, const QString &folder, const QString &mask, bool recursive, TPump pump)
{
    if (folder.isEmpty())
        return 0;
    QString base = QDir::fromNativeSeparators(folder);
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString pattern = mask.isEmpty() || mask == u"*.*" ? QStringLiteral("*") : mask;
    QSet<QString> visited;
    bool stopped = false;
    return find_in(list, base, {pattern}, recursive, visited, pump, stopped);
}

QString Time_Zone_Text(const QTimeZone &zone)
{
    const int offset_minutes = zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 60;
    return QStringLiteral("GMT ") + QString::number(offset_minutes / 60);
}

bool Kill_Process(const QString &exe_name) { return uConsole::End_Own_Children(exe_name); }

void Trim_Working_Set() { malloc_trim(0); }

void TContent_Hash::Add(QByteArrayView bytes)
{
    size_ += bytes.size();
    // Whole blocks are hashed where they stand; only a block's start or end is gathered here.
    if (filled_ > 0) {
        const qsizetype take = qMin(bytes.size(), Block - filled_);
        std::memcpy(pending_.data() + filled_, bytes.data(), size_t(take));
        filled_ += take;
        bytes = bytes.sliced(take);
        if (filled_ < Block)
            return;
        state_ = qHashBits(pending_.data(), size_t(Block), state_);
        filled_ = 0;
    }
    const qsizetype whole = bytes.size() / Block * Block;
    for (qsizetype at = 0; at < whole; at += Block)
        state_ = qHashBits(bytes.data() + at, size_t(Block), state_);
    filled_ = bytes.size() - whole;
    std::memcpy(pending_.data(), bytes.data() + whole, size_t(filled_));
}

QByteArray TContent_Hash::Result() const
{
    const size_t result = qHashMulti(qHashBits(pending_.data(), size_t(filled_), state_), size_);
    return QByteArray(reinterpret_cast<const char *>(&result), sizeof result);
}

QByteArray Content_Hash(QByteArrayView bytes)
{
    TContent_Hash hash;
    hash.Add(bytes);
    return hash.Result();
}

QByteArray File_Content_Hash(const QString &file_name)
{
    QFile file(file_name);
    if (!Open_Regular_File(file))
        return {};
    TContent_Hash hash;
    QByteArray block(qsizetype(qBound<qint64>(4096, file.size() + 1, qint64(1) << 16)), Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), block.size());
        if (read < 0)
            return {};
        if (read == 0)
            break;
        hash.Add(QByteArrayView(block.constData(), read));
    }
    return hash.Result();
}
}

namespace QelUtil {
int Find_Files(QStringList &list, const QString &folder, const QString &mask, bool recursive)
{
    return int(uCommon::Find_Files(list, folder, mask, recursive));
}

QString Parent_Folder(const QString &path, int levels)
{
    const QFileInfo info(path);
    QString p = path;
    if (info.isFile()) {
        // The file's folder as written in path: everything before its last separator.
        qsizetype cut = path.size() - 1;
        while (cut >= 0 && !is_separator(path[cut]))
            --cut;
        p = cut > 0 ? path.left(cut) : QDir::fromNativeSeparators(info.absolutePath());
    }
    QString searched = p;
    if (!searched.isEmpty() && is_separator(searched.back()))
        searched.chop(1);
    int count = 0;
    for (qsizetype i = searched.size() - 1; i >= 0; --i) {
        if (is_separator(searched[i]) && ++count == levels)
            return searched.left(i);
    }
    return p == path ? QString() : p;
}

double Get_Build_Date()
{
    const QDate day = QDate::fromString(QStringLiteral(TARNELO_BUILD_DATE), Qt::ISODate);
    return uCommon::To_Date_Time(QDateTime(day, QTime(0, 0), Qt::UTC));
}
}
