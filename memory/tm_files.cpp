// Memory names, delimited export and the removal question's text.
#include "memory/tm_files.h"

#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"


// Blankness is judged on the trimmed copy, but separators, the NUL character and ".." are looked
// for in the name as given, so "a..b" is refused as well as "..".
bool Valid_TM_Name(const QString &Name)
{
    const QString Trimmed = uCommon::Trim_Text(Name);
    return !Trimmed.isEmpty() && !Name.contains(u'/') && !Name.contains(u'\\') && !Name.contains(QChar(0)) &&
           !Name.contains(QLatin1String(".."));
}

namespace {
QString Field(const QString &Text, QChar Delimiter)
{
    // A field holding none of the delimiter, a double quote, CR or LF is written unchanged;
    // otherwise quotes are doubled and the field wrapped, so a"b becomes "a""b".
    if (!Text.contains(Delimiter) && !Text.contains(u'"') && !Text.contains(u'\n') && !Text.contains(u'\r'))
        return Text;
    QString Quoted = Text;
    Quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + Quoted + u'"';
}
}

bool Write_Delimited_Rows(const QString &FileName, const QList<QStringList> &Rows, QChar Delimiter, QString *Error)
{
    // The rows are gathered in memory behind the byte-order mark and handed to Write_File in one
    // call.
    QByteArray Bytes("\xEF\xBB\xBF");
    for (const QStringList &Row : Rows) {
        QStringList Fields;
        Fields.reserve(Row.size());
        for (const QString &Text : Row)
            Fields.append(Field(Text, Delimiter));
        Bytes += Fields.join(Delimiter).toUtf8();
        Bytes += "\r\n";
    }
    QString Reason;
    if (uCommon::Write_File(FileName, uWrite_Door::TKind::Other,
                            uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Bytes, &Reason))
        return true;
    // On failure the message is built only when the caller asked for it.
    if (Error)
        *Error = uCommon::Write_Failure_Text(FileName, Reason);
    return false;
}

QString Shown_Source(const QString &Text, int Width)
{
    QString Out;
    int Run = 0;
    for (const QChar C : Text) {
        Out += C;
        ++Run;
        if (C == u'\n') {
            Run = 0;
        } else if (Run >= Width && (C == u' ' || C == u'-' || C == u'\t')) {
            Out += QLatin1String("\r\n");
            Run = 0;
        }
    }
    // The 200-character cut counts the inserted CR LF pairs as well.
    if (Out.size() > 200)
        Out = Out.left(200) + QLatin1String(" ...");
    return u'"' + Out + u'"';
}
