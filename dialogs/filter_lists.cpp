// The reference and domain lists' rows and the reference drawing's parts.
#include "dialogs/filter_lists.h"

#include "catalog/message_text.h"

QList<TFilter_List_Row> Reference_Rows(const QList<TReference> &References)
{
    QList<TFilter_List_Row> Rows;
    Rows.reserve(References.size());
    for (const TReference &R : References)
        Rows.append({QString::number(Rows.size() + 1), R.File, QString::number(R.Count)});
    return Rows;
}

QList<TFilter_List_Row> Domain_Rows(const QList<TDomain> &Domains)
{
    QList<TFilter_List_Row> Rows;
    Rows.reserve(Domains.size());
    for (const TDomain &D : Domains)
        Rows.append({QString::number(Rows.size() + 1), Unquote_Po_String(D.Domain), QString::number(D.Count)});
    return Rows;
}

QString Domain_Filter_Text(const QString &Shown) { return u'"' + Shown + u'"'; }

TReference_Parts Split_Reference_Path(const QString &Reference)
{
    QString Path = Reference;
    Path.replace(u'/', u'\\');
    const qsizetype Cut = qMax(Path.lastIndexOf(u'\\'), Path.lastIndexOf(u':')) + 1;
    TReference_Parts Parts{Path.left(Cut), Path.mid(Cut)};
    Parts.Folder.replace(u'\\', u'/');
    return Parts;
}
