// Obsolete and selected messages written into a separate PO file through the normal PO writer.
#include "catalog/side_writers.h"

#include "catalog/catalog_index.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFileInfo>
#include <QHash>
#include <functional>

namespace {

using uWrite_Door::Same_File;

// msgfmt knows a message by its domain, its context (none differs from an empty one) and its
// source text: a second message of the same key is a duplicate it rejects.
QString Message_Key(const TPoEntry &E)
{
    const bool Has_Context = !E.Msgctxt->Value.isEmpty() || !E.Msgctxt->Lines.isEmpty();
    return E.Extras->Domain + u'\x01' + (Has_Context ? u'c' + Message_Text(*E.Msgctxt) : QStringLiteral("-")) +
           u'\x01' + Message_Text(E.Msgid);
}

// How much of a message a file would lose with it, least first: an obsolete message without a
// translation, a live one without, an obsolete translation, a fuzzy live one, a sure live one.
int Worth(const TPoEntry &E)
{
    const bool Has_Translation = Is_Translated(E);
    if (E.Obsolete)
        return Has_Translation ? 2 : 0;
    if (!Has_Translation)
        return 1;
    return E.Fuzzy ? 3 : 4;
}

QStringList Translation_Of(const TPoEntry &E)
{
    QStringList Texts{Message_Text(E.Msgstr)};
    for (const TPoMessage &Form : *E.Msgstr_Forms)
        Texts += Message_Text(Form);
    return Texts;
}

bool Same_Message(const TPoEntry &A, const TPoEntry &B)
{
    return A.Obsolete == B.Obsolete && A.Fuzzy == B.Fuzzy && Translation_Of(A) == Translation_Of(B);
}

// The one rule of every merge: Copy (as it is to be written; Was_Obsolete when it is an obsolete
// message of the catalog) takes the place of Held, the file's message of the same key, only when it
// brings what Held lacks: a translation where it has none, or a newer live translation.
bool Copy_Replaces(const TPoEntry &Held, const TPoEntry &Copy, bool Was_Obsolete)
{
    // Written obsolete, the copy would take a live message out of the file's catalog.
    if (Copy.Obsolete && !Held.Obsolete)
        return false;
    const int Has = Worth(Held), Brings = Worth(Copy);
    // An old translation made live again is not newer than one the file uses.
    if (Was_Obsolete && !Held.Obsolete && Has >= 3)
        return false;
    if (Brings != Has)
        return Brings > Has;
    return Brings >= 3 && !Was_Obsolete && Translation_Of(Held) != Translation_Of(Copy);
}

// Qualifies: which entries of Source are written. Adjust: changes a copy before it is added.
// A message the target holds already (by its key, obsolete or not) is never repeated: the copy
// takes its place by Copy_Replaces, or it stays and counts in Kept when the copy differs. Without
// Replace, one whose source and translation the target holds is left out first.
bool Write_Side_File(const TPoList &Source, const QString &FileName, bool Keep_Existing, bool Replace,
                     const std::function<bool(const TPoEntry &)> &Qualifies,
                     const std::function<void(TPoEntry &)> &Adjust, QString *Error, qint64 *Kept)
{
    if (Kept)
        *Kept = 0;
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
    const qint64 Held_Before = Target.Count();  // the file's own messages, before any copy
    qint64 Kept_Count = 0;
    bool Added_Plural = false;
    for (qint64 i = 1; i < Source.Count(); ++i) {
        const TPoEntry &E = Source.Entry(i);
        if (!Qualifies(E) || (!Replace && Lookup.Find_Pair(MsgId_Text(E), MsgStr_Text(E)) >= 0))
            continue;
        TPoEntry Copy = E;
        Adjust(Copy);
        const QString Key = Message_Key(Copy);
        if (const auto It = By_Key.constFind(Key); It != By_Key.cend()) {
            TPoEntry &Held = Target.Entry(*It);
            if (Copy_Replaces(Held, Copy, E.Obsolete)) {
                Added_Plural = Added_Plural || (!Copy.Obsolete && !Copy.Msgstr_Forms.isEmpty());
                const qint64 Place = Held.Index;
                Held = Copy;
                Held.Index = Place;
            } else if (*It < Held_Before && !Same_Message(Held, Copy)) {
                ++Kept_Count;
            }
            continue;
        }
        Added_Plural = Added_Plural || (!Copy.Obsolete && !Copy.Msgstr_Forms.isEmpty());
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
    // A copy added or made live after the file's obsolete messages is written before them.
    Target.Move_Obsolete_To_End();
    if (!Target.Save(nullptr, true, Error))
        return false;
    if (Kept)
        *Kept = Kept_Count;
    return true;
}

}  // namespace

bool Save_Obsolete(const TPoList &Source, const QString &FileName, bool AsObsolete, bool Merge, QString *Error,
                   qint64 *Kept)
{
    return Write_Side_File(
        Source, FileName, Merge, false, [](const TPoEntry &E) { return E.Obsolete; },
        [AsObsolete](TPoEntry &Copy) {
            if (!AsObsolete)
                Copy.Obsolete = false;
        },
        Error, Kept);
}

bool Export_Selected_Messages(const TPoList &Catalog, const QString &FileName, bool AddToExisting, QString *Error,
                              qint64 *Kept)
{
    return Write_Side_File(
        Catalog, FileName, AddToExisting, true, [](const TPoEntry &E) { return E.Selected; }, [](TPoEntry &) {}, Error,
        Kept);
}
