// Small builders for catalog entries in tests: stored messages and entries written in one line.
#pragma once
#include "catalog/po_list.h"

#include <initializer_list>

namespace EntryBuilder {

// A stored message: Value as given (already quoted) and quoted continuation lines.
inline TPoMessage Msg(const QString &Value, std::initializer_list<QString> Lines = {})
{
    TPoMessage M;
    M.Value = Value;
    for (const QString &Line : Lines)
        M.Lines += Line;
    return M;
}

// A stored message from unquoted text on the keyword line.
inline TPoMessage Quoted(const QString &Text) { return Msg(u'"' + Text + u'"'); }

// An entry with a msgid and msgstr given as unquoted stored text.
inline TPoEntry Entry(const QString &Id, const QString &Str = QString(), const QStringList &Flags = {})
{
    TPoEntry E;
    E.Msgid = Quoted(Id);
    E.Msgstr = Quoted(Str);
    E.Flags = Flags;
    E.Fuzzy = Flags.contains(QStringLiteral("fuzzy"));
    E.Approved = Flags.contains(QStringLiteral("approved"));
    E.Rejected = Flags.contains(QStringLiteral("rejected"));
    E.Translated = !Str.isEmpty();
    return E;
}

// A catalog holding a header entry followed by the given entries, numbered.
inline void Fill(TPoList &List, const QList<TPoEntry> &Entries)
{
    TPoEntry Header;
    Header.Msgid = Quoted(QString());
    Header.Msgstr = Quoted(QString());
    List.Append_Raw(Header);
    for (const TPoEntry &E : Entries)
        List.Append_Raw(E);
}

}  // namespace EntryBuilder
