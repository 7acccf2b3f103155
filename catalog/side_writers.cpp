// Obsolete and selected messages written into a separate PO file through the normal PO writer.
#include "catalog/side_writers.h"

#include "catalog/catalog_index.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFileInfo>
#include <QHash>
#include <functional>

namespace {

bool Same_File(const QString &A, const QString &B)
{
    if (A.isEmpty() || B.isEmpty())
        return false;
    const QFileInfo Fa(A), Fb(B);
    if (Fa.exists() && Fb.exists())
        return Fa.canonicalFilePath() == Fb.canonicalFilePath();
    return Fa.absoluteFilePath() == Fb.absoluteFilePath();
}

// msgfmt knows a message by its domain, its context (none differs from an empty one) and its
// source text: a second message of the same key is a duplicate it rejects.
QString Message_Key(const TPoEntry &E)
{
    const bool Has_Context = !E.Msgctxt->Value.isEmpty() || !E.Msgctxt->Lines.isEmpty();
    return E.Extras->Domain + u'\x01' + (Has_Context ? u'c' + Message_Text(*E.Msgctxt) : QStringLiteral("-")) +
           u'\x01' + Message_Text(E.Msgid);
}

// Qualifies: which entries of Source are written. Adjust: changes a copy before it is added.
// A message the target holds already (by its key, obsolete or not) is replaced by the copy, never
// repeated; without Replace, one whose source and translation the target holds is left as it is.
bool Write_Side_File(const TPoList &Source, const QString &FileName, bool Keep_Existing, bool Replace,
                     const std::function<bool(const TPoEntry &)> &Qualifies,
                     const std::function<void(TPoEntry &)> &Adjust, QString *Error)
{
    // Writing into the open catalog's file would replace it behind the editor's back.
    if (Same_File(FileName, Source.FileName)) {
        if (Error)
            *Error =
                Local_Text(QStringLiteral("The file is the open catalog.|Can not save the file:")) + u'\n' + FileName;
        return false;
    }
    TPoList Target;
    Target.Set_FileName(FileName);
    if (Keep_Existing && !Target.Load(Error))
        return false;
    Target.LineBreak = Source.LineBreak;
    if (Target.Count() == 0) {
        if (Source.Count() > 0)
            Target.Add_Entry(Source.Entry(0));
        else
            Ensure_Header_Entry(Target);
    }
    Set_Revision_Date(Target);
    Build_Header(Target);
    TCatalog_Lookup Lookup(Target);
    QHash<QString, qint64> By_Key;
    for (qint64 i = Target.Count() - 1; i >= 1; --i)
        By_Key.insert(Message_Key(Target.Entry(i)), i);
    bool Added_Plural = false;
    for (qint64 i = 1; i < Source.Count(); ++i) {
        const TPoEntry &E = Source.Entry(i);
        if (!Qualifies(E) || (!Replace && Lookup.Find_Pair(MsgId_Text(E), MsgStr_Text(E)) >= 0))
            continue;
        TPoEntry Copy = E;
        Adjust(Copy);
        Added_Plural = Added_Plural || (!Copy.Obsolete && !Copy.Msgstr_Forms.isEmpty());
        const QString Key = Message_Key(Copy);
        if (const auto It = By_Key.constFind(Key); It != By_Key.cend()) {
            TPoEntry &Kept = Target.Entry(*It);
            const qint64 Place = Kept.Index;
            Kept = Copy;
            Kept.Index = Place;
            continue;
        }
        By_Key.insert(Key, Target.Count());
        Target.Append_Raw(Copy);
        Lookup.Add(Copy, Target.Count() - 1);
    }
    // Plural messages in a file whose header names no plural forms would make the file invalid.
    auto &Items = Target.Header.Items;
    if (Added_Plural && uCommon::Is_Blank(Items[Hdr_Plural_Forms].Value) &&
        uCommon::Not_Blank(Source.Header.Items[Hdr_Plural_Forms].Value)) {
        for (const THeader_Item_Index Item : {Hdr_Plural_Forms, Hdr_NPlurals, Hdr_Plural})
            Items[Item] = Source.Header.Items[Item];
        Build_Header(Target);
    }
    return Target.Save(nullptr, true, Error);
}

}  // namespace

bool Save_Obsolete(const TPoList &Source, const QString &FileName, bool AsObsolete, bool Merge, QString *Error)
{
    return Write_Side_File(
        Source, FileName, Merge, false, [](const TPoEntry &E) { return E.Obsolete; },
        [AsObsolete](TPoEntry &Copy) {
            if (!AsObsolete)
                Copy.Obsolete = false;
        },
        Error);
}

bool Export_Selected_Messages(const TPoList &Catalog, const QString &FileName, bool AddToExisting, QString *Error)
{
    return Write_Side_File(
        Catalog, FileName, AddToExisting, true, [](const TPoEntry &E) { return E.Selected; }, [](TPoEntry &) {},
        Error);
}
