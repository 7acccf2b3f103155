// Bounded reading of the state files, and copying aside and reporting a damaged one.
#include "foundation/state_file.h"

#include "foundation/file_utils.h"
#include "foundation/local_text.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace Foundation {
namespace {

TDamage_Report &Damage_Report()
{
    static TDamage_Report Report;
    return Report;
}

// Windows-1252 from 0x80 to 0x9F; its five unassigned bytes stay C1 controls, which are then left
// out as binary data.
constexpr std::array<char16_t, 32> High_1252 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString Decode_1252(QByteArrayView Bytes)
{
    QString Text(Bytes.size(), Qt::Uninitialized);
    QChar *Out = Text.data();
    for (const char C : Bytes) {
        const uchar B = uchar(C);
        *Out++ = QChar(B >= 0x80 && B < 0xA0 ? High_1252[B - 0x80] : char16_t(B));
    }
    return Text;
}

void Tell(const QString &Text)
{
    if (Damage_Report())
        Damage_Report()(Text);
    else
        qWarning().noquote() << Text;
}

bool Is_Break(QChar C) { return C == u'\n' || C == u'\r'; }

// The line (from 1) that holds position Pos; CR LF counts as one break.
qint64 Line_Of(QStringView Text, qsizetype Pos)
{
    qint64 Line = 1;
    for (qsizetype I = 0; I < Pos && I < Text.size(); ++I)
        if (Text[I] == u'\n' || (Text[I] == u'\r' && (I + 1 >= Text.size() || Text[I + 1] != u'\n')))
            ++Line;
    return Line;
}

bool Is_Control(char16_t C) { return (C < 0x20 && C != u'\t' && C != u'\n' && C != u'\r') || (C >= 0x7F && C < 0xA0); }

// Leaves out control characters; -1 when there was none, else where the first one stood.
qsizetype Remove_Controls(QString &Text)
{
    const auto First = std::find_if(Text.cbegin(), Text.cend(), [](QChar C) { return Is_Control(C.unicode()); });
    if (First == Text.cend())
        return -1;
    const qsizetype At = First - Text.cbegin();
    Text.removeIf([](QChar C) { return Is_Control(C.unicode()); });
    return At;
}

// Cuts a text that the bound cut off after its last line break.
void Keep_Whole_Lines(QString &Text)
{
    qsizetype End = Text.size();
    while (End > 0 && !Is_Break(Text[End - 1]))
        --End;
    Text.truncate(End);
}

}  // namespace

QString Without_Controls(QString Text)
{
    Remove_Controls(Text);
    return Text;
}

void TFile_Damage::Take(const TFile_Damage &Other)
{
    if (!Other)
        return;
    if (!*this || (Other.Line > 0 && (Line == 0 || Other.Line < Line)))
        *this = Other;
}

TState_Text Decode_State_Bytes(QByteArrayView Bytes, bool Over, qint64 Max_Bytes)
{
    TState_Text Out;
    const std::optional<QStringConverter::Encoding> Bom = QStringConverter::encodingForData(Bytes);
    const bool Wide = Bom && *Bom != QStringConverter::Utf8;
    if (Over && !Wide) {
        // One byte of a break never falls inside a character of these encodings.
        const qsizetype Last = std::max(Bytes.lastIndexOf('\n'), Bytes.lastIndexOf('\r'));
        Bytes = Bytes.first(Last + 1);
    }
    bool Invalid = false;
    if (Bom) {
        QStringDecoder Decoder(*Bom);  // drops the byte-order mark
        Out.Text = Decoder.decode(Bytes);
        Invalid = Decoder.hasError();
        if (Over && Wide)
            Keep_Whole_Lines(Out.Text);
    } else if (Bytes.isValidUtf8()) {
        Out.Text = QString::fromUtf8(Bytes);
    } else {
        Out.Text = Decode_1252(Bytes);
    }
    if (Invalid) {
        // A cut character at the end of a bounded read is gone with its line.
        if (const qsizetype At = Out.Text.indexOf(QChar::ReplacementCharacter); At >= 0)
            Out.Damage.Take({TDamage_Kind::Encoding, Line_Of(Out.Text, At),
                             QString::fromLatin1(QStringConverter::nameForEncoding(*Bom))});
    }
    if (const qsizetype At = Remove_Controls(Out.Text); At >= 0)
        Out.Damage.Take({TDamage_Kind::Binary, Line_Of(Out.Text, At), {}});
    if (Over)
        Out.Damage.Take({TDamage_Kind::Too_Large, Line_Of(Out.Text, Out.Text.size()), Size_Text(Max_Bytes)});
    else if (!Out.Text.isEmpty() && !Is_Break(Out.Text.back()))
        Out.Damage.Take({TDamage_Kind::Cut_Short, Line_Of(Out.Text, Out.Text.size() - 1), {}});
    return Out;
}

bool Read_State_Bytes(const QString &FileName, qint64 Max_Bytes, TState_Bytes &Out, QString *Error)
{
    Out = TState_Bytes();
    QFile File(FileName);
    QString Reason;
    // A pipe, a device or a folder in the file's place is refused with its reason, never waited on.
    if (!uCommon::Open_Regular_File(File, &Reason)) {
        // No file is a file read as none; a file that is there and cannot be read is an error.
        if (!QFileInfo::exists(FileName))
            return true;
        if (Error)
            *Error = Reason;
        return false;
    }
    Out.Exists = true;
    // One byte past the bound tells a longer file; a file that grows meanwhile is read to the bound.
    const qint64 Want = std::min(File.size(), Max_Bytes) + 1;
    QByteArray Bytes(qsizetype(Want), Qt::Uninitialized);
    const qint64 Got = File.read(Bytes.data(), Want);
    if (Got < 0) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    Bytes.truncate(qsizetype(Got));
    uCommon::TContent_Hash Hash;
    Hash.Add(Bytes);
    Out.Over = Got > Max_Bytes;
    if (Out.Over) {
        Bytes.truncate(qsizetype(Max_Bytes));
        // The rest is only hashed, a block at a time: the reading is of the whole file.
        QByteArray Block(qsizetype(1) << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 Read = File.read(Block.data(), Block.size());
            if (Read < 0) {
                if (Error)
                    *Error = File.errorString();
                return false;
            }
            if (Read == 0)
                break;
            Hash.Add(QByteArrayView(Block.constData(), Read));
        }
    }
    Out.Bytes = std::move(Bytes);
    Out.Hash = Hash.Result();
    return true;
}

bool Read_State_File(const QString &FileName, qint64 Max_Bytes, TState_Text &Out, QString *Error)
{
    Out = TState_Text();
    TState_Bytes Bytes;
    if (!Read_State_Bytes(FileName, Max_Bytes, Bytes, Error))
        return false;
    if (!Bytes.Exists) {
        if (Error)
            *Error = QString::fromLocal8Bit(std::generic_category().message(ENOENT));
        return false;
    }
    Out = Decode_State_Bytes(Bytes.Bytes, Bytes.Over, Max_Bytes);
    Out.Hash = Bytes.Hash;
    return true;
}

bool Merge_Into_File(const QString &FileName, qint64 Max_Bytes, const TSettings_Merge &Merge, QString *Error)
{
    // Each round reads the file; another program that keeps writing it between a reading and the
    // write is given way this often before the save is given up.
    constexpr int Rounds = 20;
    QString Reason;
    for (int Round = 0; Round < Rounds; ++Round) {
        TState_Bytes Now;
        if (!Read_State_Bytes(FileName, Max_Bytes, Now, &Reason)) {
            if (Error)
                *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + uLocal::Ltr_Isolate(FileName) +
                         u'\n' + Reason;
            return false;
        }
        const uCommon::TBase Reading = uCommon::TBase::Read(FileName, Now.Exists ? Now.Hash : QByteArray());
        const TSettings_Merged Merged = Merge(Now);
        if (!Merged.Refused.isEmpty()) {
            if (Error)
                *Error = Merged.Refused;
            return false;
        }
        if (Now.Exists && !Now.Over && Merged.Bytes && *Merged.Bytes == Now.Bytes)
            return true;  // nothing of this program's is missing from the file
        // What the reader could not read goes with the write: the file as it was is kept first.
        if (Now.Exists && Merged.Damage && Merged.Damage.Kind != TDamage_Kind::Empty) {
            bool New = true;
            const QString Kept = Keep_Damaged_Copy(FileName, &New);
            if (Kept.isEmpty()) {
                if (Error)
                    *Error = Damage_Refusal_Message(FileName, Merged.Damage);
                return false;
            }
            if (New)
                Tell(Damage_Message(FileName, Merged.Damage, QFileInfo(Kept).fileName()));
        }
        if (!Merged.Bytes) {
            QFile Gone(FileName);
            if (!Now.Exists || Gone.remove())
                return true;
            Reason = Gone.errorString();
        } else if (uCommon::Write_File(FileName, uWrite_Door::TKind::Other, Reading, *Merged.Bytes, &Reason)) {
            return true;
        }
        if (!Reading.Changed(FileName))
            break;
    }
    if (Error)
        *Error = uCommon::Write_Failure_Text(FileName, Reason);
    return false;
}

QString Size_Text(qint64 Bytes)
{
    if (Bytes >= (qint64(1) << 30) && Bytes % (qint64(1) << 30) == 0)
        return QString::number(Bytes >> 30) + QStringLiteral(" GB");
    if (Bytes >= (qint64(1) << 20) && Bytes % (qint64(1) << 20) == 0)
        return QString::number(Bytes >> 20) + QStringLiteral(" MB");
    if (Bytes >= 1024 && Bytes % 1024 == 0)
        return QString::number(Bytes >> 10) + QStringLiteral(" KB");
    return QString::number(Bytes) + QStringLiteral(" B");
}

namespace {
// The line and what is wrong with it, as the damage messages give them.
QString Damage_Where(const TFile_Damage &Damage)
{
    QString Reason;
    switch (Damage.Kind) {
    case TDamage_Kind::None:
        break;
    case TDamage_Kind::Encoding:
        Reason = Local_Text_Fmt(QStringLiteral("bytes that are not valid %*"), {Damage.Detail});
        break;
    case TDamage_Kind::Binary:
        Reason = Local_Text(QStringLiteral("binary data (control characters), left out"));
        break;
    case TDamage_Kind::Cut_Short:
        Reason = Local_Text(QStringLiteral("the file ends inside this line: it was cut short"));
        break;
    case TDamage_Kind::Empty:
        Reason = Local_Text(QStringLiteral("the file is empty"));
        break;
    case TDamage_Kind::Too_Large:
        Reason = Local_Text_Fmt(QStringLiteral("the file is larger than %*: the rest was not read"), {Damage.Detail});
        break;
    case TDamage_Kind::Layout:
        Reason = Local_Text(
            QStringLiteral("the line is indented wrongly: the lines up to the next line in column 1 were not read"));
        break;
    case TDamage_Kind::Too_Many_Lines:
        Reason = Local_Text(QStringLiteral("the file has too many short lines: the rest was not read"));
        break;
    case TDamage_Kind::Tab_Indent:
        Reason = Local_Text(
            QStringLiteral("a tab in the line's indent counts as one column: the line may stand at another level"));
        break;
    }
    QString Where = Reason;
    if (Damage.Line > 0)
        Where = Local_Text_Fmt(QStringLiteral("Line %*: %*"), {QString::number(Damage.Line), Reason});
    else if (!Where.isEmpty())
        Where[0] = Where[0].toUpper();
    return Where;
}
}  // namespace

QString Damage_Message(const QString &FileName, const TFile_Damage &Damage, const QString &Kept_As, bool Copy_Failed)
{
    QString Text = Local_Text(QStringLiteral("The file could not be read whole:|")) + FileName +
                   QStringLiteral("\n\n") + Damage_Where(Damage) + QStringLiteral("\n\n") +
                   Local_Text(QStringLiteral("What could be read is used."));
    if (!Kept_As.isEmpty())
        Text += u' ' + Local_Text_Fmt(QStringLiteral("The file as it was is kept as %*."), {Kept_As});
    else if (Copy_Failed)
        Text += u' ' + Local_Text(QStringLiteral("The file could not be copied aside."));
    return Text;
}

QString Damage_Refusal_Message(const QString &FileName, const TFile_Damage &Damage)
{
    return Local_Text(QStringLiteral("The file could not be read whole:|")) + FileName + QStringLiteral("\n\n") +
           Damage_Where(Damage) + QStringLiteral("\n\n") +
           Local_Text(QStringLiteral("The file could not be copied aside, so nothing was written over it."));
}

QString Keep_Damaged_Copy(const QString &FileName, bool *New)
{
    if (New)
        *New = true;
    const QFileInfo Info(FileName);
    if (!Info.isFile())
        return {};
    const QDateTime Stamp = Info.lastModified();
    QStringList Names;
    for (int I = 1; I <= 9; ++I)
        Names << FileName + QStringLiteral(".bad") + (I > 1 ? QString::number(I) : QString());
    for (const QString &Name : Names) {
        const QFileInfo Copy(Name);
        if (Copy.isFile() && Copy.size() == Info.size() && Copy.lastModified() == Stamp) {
            if (New)
                *New = false;
            return Name;
        }
    }
    // A free name, else the place of the oldest copy.
    QString Target;
    QDateTime Oldest;
    for (const QString &Name : Names) {
        const QFileInfo Copy(Name);
        if (!Copy.exists()) {
            Target = Name;
            break;
        }
        if (Target.isEmpty() || Copy.lastModified() < Oldest) {
            Target = Name;
            Oldest = Copy.lastModified();
        }
    }
    if (QFileInfo::exists(Target) && !QFile::remove(Target))
        return {};
    if (!uCommon::Copy_File(FileName, Target, uWrite_Door::TKind::Other,
                            uCommon::TBase::Unread(uCommon::TBase::TUnread::Copy_Of_Another_File)))
        return {};
    // The copy carries the file's own time: a later read of the same version sees it was kept.
    QFile Copy(Target);
    if (Copy.open(QIODevice::ReadOnly))
        Copy.setFileTime(Stamp, QFileDevice::FileModificationTime);
    return Target;
}

void Report_Damaged_File(const QString &FileName, const TFile_Damage &Damage, bool Keep_Copy)
{
    if (!Damage)
        return;
    QString Kept;
    if (Keep_Copy) {
        bool New = true;
        Kept = Keep_Damaged_Copy(FileName, &New);
        if (!New)
            return;
    }
    Tell(Damage_Message(FileName, Damage, QFileInfo(Kept).fileName(), Keep_Copy && Kept.isEmpty()));
}

TDamage_Report Exchange_Damage_Report(TDamage_Report Report)
{
    return std::exchange(Damage_Report(), std::move(Report));
}

}  // namespace Foundation
