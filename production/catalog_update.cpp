// The update from a reference catalog: translations, previous strings and comments taken over from
// the paired base messages, unpaired base messages carried over, the base header.
#include "production/catalog_update.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "production/catalog_compare.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

bool Has_Message(const TLazy<TPoMessage> &Msg) { return !Msg->Value.isEmpty() || !Msg->Lines.isEmpty(); }

// The partner of a mapped reference entry, or null when it is not (or no longer) in Base.
TPoEntry *Partner(TPoList &Base, const TPoEntry &Ref)
{
    const qint64 P = Ref.Merge->Merge_Partner;
    if (!Ref.Merge->Mapped || P < 1 || P >= Base.Count())
        return nullptr;
    return &Base.Entry(P);
}

// A message as "#|" lines: the keyword line and its continuation lines, whole.
void Add_Previous_Message(QStringList &Lines, const QString &Keyword, const TPoMessage &Msg)
{
    Lines += Keyword + u' ' + (Msg.Value.isEmpty() ? QStringLiteral("\"\"") : Msg.Value);
    Lines += Msg.Lines;
}

// The base message a reference message was updated from. It replaces earlier previous strings:
// an entry has one previous message, and two "#| msgid" lines make the entry unreadable.
void Set_Previous(TPoEntry &Ref, const TPoEntry &Base)
{
    QStringList Lines;
    if (Has_Message(Base.Msgctxt))
        Add_Previous_Message(Lines, QStringLiteral("msgctxt"), Base.Msgctxt);
    Add_Previous_Message(Lines, QStringLiteral("msgid"), Base.Msgid);
    if (Has_Message(Base.Msgid_Plural))
        Add_Previous_Message(Lines, QStringLiteral("msgid_plural"), Base.Msgid_Plural);
    Ref.Extras.Edit().Previous = Lines;
}

// The translation of a message form by form, so plural messages differ in any form.
QStringList Translation_Forms(const TPoEntry &E)
{
    if (E.Msgstr_Forms.isEmpty())
        return {Message_Text(E.Msgstr)};
    QStringList Forms;
    for (const TPoMessage &Form : *E.Msgstr_Forms)
        Forms += Message_Text(Form);
    return Forms;
}

void Add_Comment(TPoEntry &E, const QString &Comment)
{
    if (!E.Comments.contains(Comment))
        E.Comments.append(Comment);
}

// A translation copied between a plural and a non-plural message takes the shape of the message it
// now belongs to, so the result stays a valid catalog; such a pair always needs review.
void Fit_Translation_Shape(TPoEntry &E, qint64 NPlurals)
{
    const bool Plural = Has_Message(E.Msgid_Plural);
    if (Plural && E.Msgstr_Forms.isEmpty()) {
        TPoMessage First = E.Msgstr;
        if (First.Value.isEmpty())
            First.Value = QStringLiteral("\"\"");
        E.Msgstr_Forms.append(First);
        TPoMessage Empty;
        Empty.Value = QStringLiteral("\"\"");
        while (E.Msgstr_Forms.size() < qMax<qint64>(NPlurals, 1))
            E.Msgstr_Forms.append(Empty);
        E.Msgstr = TPoMessage{QStringLiteral("\"\""), {}, false};
        if (Is_Translated(E))
            Set_Fuzzy(E, true);
    } else if (!Plural && !E.Msgstr_Forms.isEmpty()) {
        E.Msgstr = E.Msgstr_Forms.first();
        E.Msgstr_Forms.clear();
        if (Is_Translated(E))
            Set_Fuzzy(E, true);
    }
    E.Translated = Is_Translated(E);
}

// A fuzzy translation keeps the previous strings it was made under (a later Set_Previous replaces
// them), as msgmerge --previous keeps them.
void Take_Translation(TPoList &Reference, const TPoEntry &From, TPoEntry &To, qint64 NPlurals)
{
    Reference.Copy_Translation(From, To);
    if (From.Fuzzy && Is_Translated(From) && !From.Extras->Previous.isEmpty())
        To.Extras.Edit().Previous = From.Extras->Previous;
    Fit_Translation_Shape(To, NPlurals);
}

void Update_Translations(TPoList &Base, TPoList &Reference, const TPoUpdat_Option &Options, qint64 NPlurals)
{
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        TPoEntry &R = Reference.Entry(i);
        TPoEntry *P = Partner(Base, R);
        if (!P)
            continue;
        if (!Is_Translated(R)) {
            Take_Translation(Reference, *P, R, NPlurals);
            // A message still without a translation has nothing to review.
            if (!R.Merge->Identical_Mark && Is_Translated(R)) {
                Set_Previous(R, *P);
                Set_Fuzzy(R, true);
            }
        } else if (Is_Translated(*P) && Translation_Forms(*P) != Translation_Forms(R)) {
            if (Options.Keep_Updated) {
                Set_Previous(R, *P);
                if (Options.Add_To_Comment)
                    Add_Comment(R, u'"' + MsgStr_Text(*P) + u'"');
            } else {
                const QString Own = MsgStr_Text(R);
                Take_Translation(Reference, *P, R, NPlurals);
                if (Options.Add_To_Comment)
                    Add_Comment(R, Own);
            }
            if (Options.Mark_Fuzzy)
                Set_Fuzzy(R, true);
        }
        P->Merge.Edit().Mapped = true;
    }
}

void Take_Base_Translations(TPoList &Base, TPoList &Reference, qint64 NPlurals)
{
    TPoEntry Empty;
    Empty.Msgstr.Value = QStringLiteral("\"\"");
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        TPoEntry &R = Reference.Entry(i);
        Reference.Copy_Translation(Empty, R);
        Fit_Translation_Shape(R, NPlurals);
        TPoEntry *P = Partner(Base, R);
        if (!P || !Is_Translated(*P))
            continue;
        Take_Translation(Reference, *P, R, NPlurals);
        if (R.Merge->Merge_Status != Merge_Identical)
            Set_Fuzzy(R, true);
        P->Merge.Edit().Mapped = true;
    }
}

// Base messages without a partner go to the end, live or obsolete, unless the reference already
// has a live message with the same context and msgid. Those the base had made obsolete already stay
// obsolete: they hold the translator's earlier work. An obsolete message of the reference (a
// translated catalog) gives way to the base's of the same key, unless only it holds a translation:
// msgfmt refuses a key written twice, obsolete or not.
void Carry_Unmatched_Base_Entries(TPoList &Base, TPoList &Reference, quint8 Mode)
{
    if (Mode == 2)
        return;
    QSet<QString> Present;
    QHash<QString, qint64> Obsolete_In_Reference;
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        const TPoEntry &R = Reference.Entry(i);
        if (R.Obsolete)
            Obsolete_In_Reference.insert(Merge_Key(R), i);
        else
            Present.insert(Merge_Key(R));
    }
    for (qint64 j = 1; j < Base.Count(); ++j) {
        const TPoEntry &B = Base.Entry(j);
        if (B.Merge->Mapped)
            continue;
        const QString Key = Merge_Key(B);
        if (Present.contains(Key))
            continue;
        Present.insert(Key);
        TPoEntry Copy = B;
        Copy.Merge.Reset();
        Copy.Obsolete = B.Obsolete || Mode == 1;
        const auto It = Obsolete_In_Reference.constFind(Key);
        if (It == Obsolete_In_Reference.cend()) {
            Reference.Append_Raw(Copy);
            continue;
        }
        // In the reference's message's place: no other message moves.
        TPoEntry &Held = Reference.Entry(*It);
        if (!Is_Translated(B) && Is_Translated(Held))
            continue;
        Copy.Index = Held.Index;
        Held = Copy;
    }
}

void Copy_Base_Comments(TPoList &Base, TPoList &Reference)
{
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        TPoEntry &R = Reference.Entry(i);
        if (const TPoEntry *P = Partner(Base, R))
            for (const QString &C : P->Comments)
                Add_Comment(R, C);
    }
}

}  // namespace

QString Merge_Result_Name(const QString &Base_File)
{
    const QString Name = QFileInfo(Base_File).fileName();
    const qsizetype Dot = Name.lastIndexOf(u'.');
    if (Dot < 0)
        return Name + QStringLiteral(".mrg");
    return Name.left(Dot) + QStringLiteral(".mrg") + Name.mid(Dot);
}

QString Merge_Result_Path(const QString &Base_File, const QString &Typed)
{
    const QString Name = QFileInfo(QString(Typed).replace(u'\\', u'/')).fileName();
    if (Name.trimmed().isEmpty())
        return QString();
    return QDir(QFileInfo(Base_File).absolutePath()).filePath(Name);
}

void Apply_Update(TPoList &Base, TPoList &Reference, const TPoUpdat_Option &Options)
{
    const qint64 Base_Forms = Header_NPlurals(Base);
    const qint64 Ref_Forms = Header_NPlurals(Reference);
    const TPoHeader Ref_Header = Reference.Header;
    const qint64 NPlurals = Base_Forms >= 1 ? Base_Forms : 2;
    if (Options.Update_Translation)
        Update_Translations(Base, Reference, Options, NPlurals);
    else
        Take_Base_Translations(Base, Reference, NPlurals);
    Carry_Unmatched_Base_Entries(Base, Reference, Options.Obsolete_Mode);
    if (Options.Update_Translation)
        Copy_Base_Comments(Base, Reference);
    // The result carries the base catalog's header: its values, not the reference's placeholders.
    if (Base.Count() > 0) {
        if (Reference.Count() == 0)
            Reference.Append_Raw(Base.Entry(0));
        else
            Reference.Entries[0] = std::make_unique<TPoEntry>(Base.Entry(0));
        Reference.Entry(0).Index = 0;
        Reference.Entry(0).Merge.Reset();
        Reference.Header = Base.Header;
        Reference.LineBreak = Base.LineBreak;
    }
    // The lines that close the base file close the result; the reference's belonged to its own.
    Reference.Closing_Lines = Base.Closing_Lines;
    Reference.Closing_Line = Base.Closing_Line;
    // A base that names no plural forms (or a template's placeholder) takes the reference's for the
    // plural translations it now holds: without them msgfmt refuses the file.
    const auto Holds_Plural_Translation = [&Reference] {
        for (qint64 i = 1; i < Reference.Count(); ++i)
            if (const TPoEntry &E = Reference.Entry(i); !E.Obsolete && !E.Msgstr_Forms.isEmpty() && Is_Translated(E))
                return true;
        return false;
    };
    auto &Items = Reference.Header.Items;
    if (Base_Forms < 1 && Ref_Forms >= 1 && Holds_Plural_Translation())
        for (const THeader_Item_Index Item : {Hdr_Plural_Forms, Hdr_NPlurals, Hdr_Plural})
            Items[Item] = Ref_Header.Items[Item];
    // A translation kept from a reference of another language has its forms counted for the result.
    const qint64 Wanted = Header_NPlurals(Reference);
    for (qint64 i = 1; i < Reference.Count(); ++i)
        Fit_Plural_Forms(Reference.Entry(i), Wanted);
}
