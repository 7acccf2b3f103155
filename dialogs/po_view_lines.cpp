// Splitting and numbering the lines of the catalog views.
#include "dialogs/po_view_lines.h"

#include "catalog/message_text.h"

#include <QVarLengthArray>

#include <array>

namespace {

// Tried in this order; the first one found in the line's first word wins. The six that end with
// a blank never match, since the first word holds none; they keep their place in the order.
const std::array<QLatin1String, 19> Po_Line_Keywords = {
    QLatin1String("# "),    QLatin1String("#: "),     QLatin1String("#. "),     QLatin1String("#, "),
    QLatin1String("#~ "),   QLatin1String("#| "),     QLatin1String("#~|"),     QLatin1String("#:"),
    QLatin1String("#."),    QLatin1String("#,"),      QLatin1String("#~"),      QLatin1String("#|"),
    QLatin1String("#"),     QLatin1String("domain"),  QLatin1String("msgctxt"), QLatin1String("msgid_plural"),
    QLatin1String("msgid"), QLatin1String("msgstr["), QLatin1String("msgstr"),
};

QStringView First_Word(QStringView Line, bool Stop_At_Tab)
{
    qsizetype End = 0;
    while (End < Line.size() && Line[End] != u' ' && !(Stop_At_Tab && Line[End] == u'\t'))
        ++End;
    return Line.first(End);
}

bool Contains_Msgstr(const QString &Keyword) { return Keyword.contains(QLatin1String("msgstr"), Qt::CaseInsensitive); }

constexpr size_t First_Plain_Keyword = 13;  // "domain"

// The trimmed keywords as shared strings, so that half a million lines share a handful of them.
const std::array<QString, 19> &Trimmed_Keywords()
{
    static const std::array<QString, 19> Keywords = [] {
        std::array<QString, 19> K;
        for (size_t i = 0; i < K.size(); ++i)
            K[i] = QString(Po_Line_Keywords[i]).trimmed();
        return K;
    }();
    return Keywords;
}

}  // namespace

namespace {

// The keyword found in Line and where its text starts; an empty keyword when none matches.
QString Find_Keyword(QStringView Line, bool Any_Case, qsizetype &Text_Start)
{
    const QStringView Trimmed = Line.trimmed();
    if (Trimmed.isEmpty() || Trimmed.startsWith(u'"'))
        return QString();
    const QStringView Word = First_Word(Line, Any_Case);
    if (Word.isEmpty())
        return QString();
    // The first word is short: lower-cased once, it is searched exactly for each keyword.
    QVarLengthArray<char16_t, 32> Lower;
    if (Any_Case) {
        Lower.resize(Word.size());
        for (qsizetype i = 0; i < Word.size(); ++i)
            Lower[i] = Word[i].toLower().unicode();
    }
    const QStringView Searched = Any_Case ? QStringView(Lower.constData(), Lower.size()) : Word;
    // The keywords that hold "#" come first and "#" alone is among them: a word with a "#" ends
    // there, and a word without one needs none of them tried.
    const bool Hash = Searched.contains(u'#');
    for (size_t k = Hash ? 0 : First_Plain_Keyword; k < (Hash ? First_Plain_Keyword : Po_Line_Keywords.size()); ++k) {
        const QLatin1String Keyword = Po_Line_Keywords[k];
        if (!Searched.contains(Keyword))
            continue;
        if (Keyword.endsWith(u'[')) {
            const qsizetype Close = Line.indexOf(u']');
            if (Close < 0)
                return QString();  // the search ends here all the same
            Text_Start = Close + 1;
            return Line.first(Close + 1).toString();
        }
        Text_Start = Keyword.size();
        return Trimmed_Keywords()[k];
    }
    return QString();
}

}  // namespace

TPo_View_Line Split_Po_View_Line(const QString &Line, bool Any_Case)
{
    qsizetype Start = 0;
    const QString Keyword = Find_Keyword(Line, Any_Case, Start);
    if (Keyword.isEmpty())
        return {QString(), Line};
    return {Keyword, QStringView(Line).mid(Start).trimmed().toString()};
}

TPo_View_Line Split_Po_View_Line(QStringView Line, bool Any_Case)
{
    qsizetype Start = 0;
    const QString Keyword = Find_Keyword(Line, Any_Case, Start);
    if (Keyword.isEmpty())
        return {QString(), Line.toString()};
    return {Keyword, Line.mid(Start).trimmed().toString()};
}

QList<qint64> Number_Source_Lines(const QList<TPo_View_Line> &Lines)
{
    // Each line as the reader sees it: a "#~" line by the keyword and text behind its prefix, so
    // obsolete entries are told apart, and an obsolete continuation string as a continuation.
    const auto Effective = [&Lines](qsizetype i) {
        const TPo_View_Line &L = Lines[i];
        if (L.Keyword.compare(QLatin1String("#~"), Qt::CaseInsensitive) != 0)
            return L;
        return Split_Po_View_Line(L.Text, true);
    };

    // File order first: an entry starts at the first keyword line after a msgstr line.
    QList<qint64> Ordinal;
    Ordinal.reserve(Lines.size());
    QList<bool> Obsolete;
    qint64 Entry = -1;
    bool Expecting = true;
    qsizetype First_Msgid = -1;  // the first entry's msgid line
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QString Keyword = Effective(i).Keyword;
        if (Expecting && !Keyword.isEmpty() && !Contains_Msgstr(Keyword)) {
            ++Entry;
            Obsolete.append(false);
            Expecting = false;
        }
        if (Entry >= 0 && Lines[i].Keyword.startsWith(QLatin1String("#~")))
            Obsolete[Entry] = true;
        if (Entry == 0 && First_Msgid < 0 && Keyword.compare(QLatin1String("msgid"), Qt::CaseInsensitive) == 0)
            First_Msgid = i;
        Ordinal.append(Entry);
        if (Contains_Msgstr(Keyword))
            Expecting = true;
    }

    // A first entry with a source text is a message: the reader puts an empty header before it.
    qint64 Shift = 0;
    if (First_Msgid >= 0) {
        QString Msgid = Unquote_Po_String(Effective(First_Msgid).Text);
        for (qsizetype i = First_Msgid + 1; i < Lines.size() && Msgid.isEmpty(); ++i) {
            const TPo_View_Line L = Effective(i);
            if (!L.Keyword.isEmpty() || !L.Text.trimmed().startsWith(u'"'))
                break;
            Msgid += Unquote_Po_String(L.Text.trimmed());
        }
        if (!Msgid.isEmpty())
            Shift = 1;
    }

    // The reader moves the obsolete entries that stand among live ones after everything else, in
    // their order; the others keep their places.
    qsizetype Last_Live = -1;
    for (qsizetype e = Obsolete.size(); e-- > 1;)
        if (!Obsolete[e]) {
            Last_Live = e;
            break;
        }
    const auto Moved = [&](qsizetype e) { return e >= 1 && e < Last_Live && Obsolete[e]; };
    QList<qint64> Final(Obsolete.size());
    qint64 Next = 0;
    for (qsizetype e = 0; e < Obsolete.size(); ++e)
        if (!Moved(e))
            Final[e] = Shift + Next++;
    for (qsizetype e = 0; e < Obsolete.size(); ++e)
        if (Moved(e))
            Final[e] = Shift + Next++;
    QList<qint64> Result;
    Result.reserve(Ordinal.size());
    for (qint64 O : Ordinal)
        Result.append(O < 0 ? -1 : Final[O]);
    return Result;
}
