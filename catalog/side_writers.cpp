// Obsolete and selected messages written into a separate PO file through the normal PO writer.
#include "catalog/side_writers.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_reader.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <functional>

namespace {

using uWrite_Door::Same_File;

// msgfmt knows a message by its domain, its context (none differs from an empty one) and its
// source text: a second message of the same key is a duplicate it rejects.
QString Domain_And_Context(const TPoEntry &E)
{
    const bool Has_Context = !E.Msgctxt->Value.isEmpty() || !E.Msgctxt->Lines.isEmpty();
    return E.Extras->Domain + u'\x01' + (Has_Context ? u'c' + Message_Text(*E.Msgctxt) : QStringLiteral("-"));
}

QString Message_Key(const TPoEntry &E) { return Domain_And_Context(E) + u'\x01' + Message_Text(E.Msgid); }

// The translation of a message form by form (its msgstr alone when it is no plural), as unquoted
// stored text.
QStringList Forms_Of(const TPoEntry &E)
{
    QStringList Forms;
    if (E.Msgstr_Forms.isEmpty())
        return {Message_Text(E.Msgstr)};
    for (const TPoMessage &Form : *E.Msgstr_Forms)
        Forms += Message_Text(Form);
    return Forms;
}

// A message by its domain, context, source and every form of its translation, blanks at the ends of
// the source and of each form aside: a copy the file holds this way is not added again.
QString Pair_Key(const TPoEntry &E)
{
    QStringList Forms = Forms_Of(E);
    for (QString &Form : Forms)
        Form = uCommon::Trim_Text(Form);
    return Domain_And_Context(E) + u'\x01' + uCommon::Trim_Text(Message_Text(E.Msgid)) + u'\x01' + Forms.join(u'\x02');
}

bool Any_Form(const QStringList &Forms)
{
    return std::any_of(Forms.cbegin(), Forms.cend(), [](const QString &F) { return !F.isEmpty(); });
}

// The state a message is in, least first: obsolete, fuzzy live, sure live. Only compared between
// two messages of the same translation.
int State_Rank(const TPoEntry &E) { return E.Obsolete ? 0 : E.Fuzzy ? 1 : 2; }

bool Same_Message(const TPoEntry &A, const TPoEntry &B)
{
    return A.Obsolete == B.Obsolete && A.Fuzzy == B.Fuzzy && Forms_Of(A) == Forms_Of(B);
}

enum class TMerge_Step {
    Same,       // the copy is the file's message
    Keep,       // the file's message stays as it is though the copy differs
    Replace,    // the copy takes the message's place
    Fill,       // the message takes the copy's forms where it has none
    Different   // the copy holds a different translation: it replaces the message only when asked to
};

// The one rule of every merge: what Copy (as it is to be written; Was_Obsolete when it is an obsolete
// message of the catalog) does to Held, the file's message of the same key. A copy brings what Held
// lacks; a different translation replaces Held's only when the translator says so, and never when
// it would lose a form of Held's, come from a guess over a sure translation, or from an old
// translation made live again over one the file uses.
TMerge_Step Merge_Step(const TPoEntry &Held, const TPoEntry &Copy, bool Was_Obsolete)
{
    const TMerge_Step Differs = Same_Message(Held, Copy) ? TMerge_Step::Same : TMerge_Step::Keep;
    // Written obsolete, the copy would take a live message out of the file's catalog.
    if (Copy.Obsolete && !Held.Obsolete)
        return Differs;
    const QStringList Has = Forms_Of(Held), Brings = Forms_Of(Copy);
    // A plural and a singular translation do not mix: only a message without one takes the other.
    if (Held.Msgstr_Forms.isEmpty() != Copy.Msgstr_Forms.isEmpty())
        return !Any_Form(Has) && Any_Form(Brings) ? TMerge_Step::Replace : Differs;
    bool Adds = false, Lacks = false, Conflicts = false;
    for (qsizetype n = 0; n < std::max(Has.size(), Brings.size()); ++n) {
        const QString H = Has.value(n), C = Brings.value(n);
        Conflicts = Conflicts || (!H.isEmpty() && !C.isEmpty() && H != C);
        Adds = Adds || (H.isEmpty() && !C.isEmpty());
        Lacks = Lacks || (!H.isEmpty() && C.isEmpty());
    }
    const bool Old_Over_Live = Was_Obsolete && !Held.Obsolete;
    if (Conflicts)
        return Lacks || Old_Over_Live || State_Rank(Copy) < State_Rank(Held) ? TMerge_Step::Keep
                                                                            : TMerge_Step::Different;
    if (Adds)
        return Lacks ? TMerge_Step::Fill : TMerge_Step::Replace;
    if (Lacks)
        return Differs;
    // The same translation: the copy may bring a better state, but an old translation made live
    // again says nothing about a live one the file uses.
    if (Old_Over_Live)
        return Differs;
    return State_Rank(Copy) > State_Rank(Held) ? TMerge_Step::Replace : Differs;
}

// Held takes Copy's place; the translator comments of the file's message stay, the copy's follow.
void Replace_Message(TPoEntry &Held, const TPoEntry &Copy)
{
    const qint64 Place = Held.Index;
    const QStringList Comments = Held.Comments;
    Held = Copy;
    Held.Index = Place;
    QStringList Merged = Comments;
    for (const QString &C : Copy.Comments)
        if (!Merged.contains(C))
            Merged += C;
    Held.Comments = Merged;
}

// Held takes Copy's forms where its own are empty; what was unsure in either stays unsure.
void Fill_Forms(TPoEntry &Held, const TPoEntry &Copy)
{
    QList<TPoMessage> &Forms = Held.Msgstr_Forms.Edit();
    for (qsizetype n = 0; n < Copy.Msgstr_Forms.size(); ++n) {
        if (n >= Forms.size())
            Forms.append(Copy.Msgstr_Forms[n]);
        else if (Message_Text(Forms[n]).isEmpty())
            Forms[n] = Copy.Msgstr_Forms[n];
    }
    Set_Fuzzy(Held, Held.Fuzzy || Copy.Fuzzy);
    Held.Translated = Is_Translated(Held);
}

// Whether a file may be merged into: empty, or beginning as a catalog does (in any encoding the
// reader takes by its byte-order mark). Notes or a project picked by mistake would become a catalog
// of the copies, every line of them gone.
bool Reads_As_Catalog(const QString &FileName)
{
    QFile File(FileName);
    if (!uCommon::Open_Regular_File(File))
        return true;  // the load tells why it can not be read
    QByteArray Start = File.read(Catalog_Sniff_Bytes);
    if (auto Encoding = QStringConverter::encodingForData(Start);
        Encoding && *Encoding != QStringConverter::Utf8) {
        QStringDecoder Decode(*Encoding);
        Start = QString(Decode(Start)).toUtf8();
    }
    QByteArrayView Text(Start);
    if (Text.startsWith("\xEF\xBB\xBF"))
        Text = Text.sliced(3);
    if (Text.trimmed().isEmpty())
        return File.atEnd();
    return Starts_As_Catalog(Text);
}

// The language a catalog's header names (its Language, else its Language-Team); an empty record
// when it names none the program's list knows.
TLanguag_Iso Named_Language(const TPoList &Catalog)
{
    const auto &Items = Catalog.Header.Items;
    if (const QString Code = uCommon::Trim_Text(Items[Hdr_Language].Value); !Code.isEmpty())
        if (const TLanguag_Iso Found = Lang_List.Find_Language(Code); Found != TLanguag_Iso())
            return Found;
    const QString Team = uCommon::Trim_Text(Items[Hdr_Language_Team].Value.section(u'<', 0, 0));
    return Team.isEmpty() ? TLanguag_Iso() : Lang_List.Find_Language(Team);
}

// Whether a catalog's header names a language at all (its Language, or its Language-Team), not a
// template's placeholder.
bool Says_Language(const TPoList &Catalog)
{
    const auto &Items = Catalog.Header.Items;
    const auto Says = [](const THeaderItem &Item, const QString &Text) {
        return Item.State == 2 && !uCommon::Trim_Text(Text).isEmpty();
    };
    return Says(Items[Hdr_Language], Items[Hdr_Language].Value) ||
           Says(Items[Hdr_Language_Team], Items[Hdr_Language_Team].Value.section(u'<', 0, 0));
}

// Whether two catalogs' headers give the same Language code.
bool Same_Language_Code(const TPoList &A, const TPoList &B)
{
    const QString Code = uCommon::Trim_Text(A.Header.Items[Hdr_Language].Value);
    return !Code.isEmpty() &&
           Code.compare(uCommon::Trim_Text(B.Header.Items[Hdr_Language].Value), Qt::CaseInsensitive) == 0;
}

// The plural rule (a Plural-Forms value) for Target, a file that names none: the catalog's when the
// file is of the catalog's language or does not say, else its language's from the program's list;
// empty when there is none to give, a language the list does not know above all: another
// language's rule would count its forms wrongly.
QString Rule_For(const TPoList &Target, const TPoList &Source)
{
    const TLanguag_Iso Own = Named_Language(Target), Catalogs = Named_Language(Source);
    if (Own == TLanguag_Iso() && Says_Language(Target) && !Same_Language_Code(Target, Source))
        return {};
    if ((Own == TLanguag_Iso() || Own == Catalogs) && Header_NPlurals(Source) >= 1)
        return Plural_Forms_Value(Source.Header.Items[Hdr_Plural_Forms].Value);
    const QString Rule = Plural_Forms_Value(Own == TLanguag_Iso() ? Catalogs.Plural : Own.Plural);
    const qint64 Count = Get_NPlurals(Rule);
    return Count >= 1 && Count <= Max_Plural_Count ? Rule : QString();
}

// Qualifies: which entries of Source are written. Adjust: changes a copy before it is added.
// A message the target holds already (by its key, obsolete or not) is never repeated: the copy
// goes into it by Merge_Step, or it stays and counts as kept when the copy differs. Without
// Replace, one the target holds with the same translation in every form is left out first.
bool Write_Side_File(const TPoList &Source, const QString &FileName, bool Keep_Existing, bool Replace,
                     const std::function<bool(const TPoEntry &)> &Qualifies,
                     const std::function<void(TPoEntry &)> &Adjust, QString *Error, TMerge_Counts *Counts,
                     const TDifferent_Question &Replace_Different)
{
    if (Counts)
        *Counts = TMerge_Counts();
    // Writing into the open catalog's file would replace it behind the editor's back.
    if (Same_File(FileName, Source.FileName)) {
        if (Error)
            *Error =
                Local_Text(QStringLiteral("The file is the open catalog.|Can not save the file:")) + u'\n' + FileName;
        return false;
    }
    // A folder, a pipe or a device is never read as an empty catalog and replaced by a file.
    if (const QString Why = Not_A_Regular_File(FileName); !Why.isEmpty()) {
        if (Error)
            *Error = Local_Text(QStringLiteral("The name is not that of a file: messages are written only into a "
                                               "PO file.|It was left as it was:")) +
                     u'\n' + FileName + u'\n' + Why;
        return false;
    }
    if (Keep_Existing && QFileInfo(FileName).isFile() && !Reads_As_Catalog(FileName)) {
        if (Error)
            *Error = Local_Text(QStringLiteral(
                         "The file is not a catalog: messages are added only to a PO file.|It was left as it was:")) +
                     u'\n' + FileName;
        return false;
    }
    TPoList Target;
    Target.Set_FileName(FileName);
    // A file read keeps its own line ends; a new one takes the catalog's.
    Target.LineBreak = Source.LineBreak;
    if (Keep_Existing && !Target.Load(Error))
        return false;
    // A file cut short or damaged would be written back with its cut message made a comment or a
    // sure translation: it stays as it is, and the user learns where to look.
    if (const qint64 Line = Keep_Existing ? Target.Damaged_Line() : 0; Line > 0) {
        if (Error)
            *Error = Damaged_Catalog_Text(FileName, Line,
                                          Local_Text(QStringLiteral("Nothing was added; it was left as it was:")));
        return false;
    }
    if (Target.Count() == 0) {
        if (Source.Count() > 0) {
            Target.Add_Entry(Source.Entry(0));
        } else {
            Ensure_Header_Entry(Target);
        }
    }
    Set_Revision_Date(Target);
    Build_Header(Target);
    QHash<QString, qint64> By_Key;
    for (qint64 i = Target.Count() - 1; i >= 1; --i)
        By_Key.insert(Message_Key(Target.Entry(i)), i);
    // Without Replace: the messages of the file by source and translation, blanks at the ends aside,
    // and whether the file holds them only obsolete.
    QHash<QString, bool> Held_Pairs;
    const auto Hold_Pair = [&Held_Pairs](const TPoEntry &E) {
        const QString Key = Pair_Key(E);
        Held_Pairs[Key] = Held_Pairs.value(Key, true) && E.Obsolete;
    };
    if (!Replace)
        for (qint64 i = 1; i < Target.Count(); ++i)
            Hold_Pair(Target.Entry(i));
    const qint64 Held_Before = Target.Count();  // the file's own messages, before any copy
    // The file's number of plural forms; one that names none (or a template's placeholder) takes its
    // language's rule with its plurals.
    const bool Names_Forms = Header_NPlurals(Target) >= 1;
    const QString Rule = Names_Forms ? QString() : Rule_For(Target, Source);
    const qint64 Forms_Wanted = Names_Forms ? Header_NPlurals(Target) : Get_NPlurals(Rule);
    const auto Copy_Of = [&](qint64 i, TPoEntry &Copy) {
        const TPoEntry &E = Source.Entry(i);
        if (!Qualifies(E))
            return false;
        Copy = E;
        Adjust(Copy);
        // Left out when the file holds it already, live or as the copy would be written; a copy
        // written live still makes an obsolete one of the file live.
        if (const auto It = Held_Pairs.constFind(Pair_Key(E));
            !Replace && It != Held_Pairs.cend() && (!*It || Copy.Obsolete))
            return false;
        Fit_Plural_Forms(Copy, Forms_Wanted);
        return true;
    };
    // The file's messages a copy would give a different translation: asked about once, before
    // anything changes.
    bool Take_Different = false;
    if (Replace_Different) {
        qint64 Different = 0;
        TPoEntry Copy;
        for (qint64 i = 1; i < Source.Count(); ++i)
            if (Copy_Of(i, Copy))
                if (const auto It = By_Key.constFind(Message_Key(Copy)); It != By_Key.cend())
                    Different += Merge_Step(Target.Entry(*It), Copy, Source.Entry(i).Obsolete) ==
                                 TMerge_Step::Different;
        Take_Different = Different > 0 && Replace_Different(Different);
    }
    TMerge_Counts Done;
    bool Added_Plural = false;
    for (qint64 i = 1; i < Source.Count(); ++i) {
        TPoEntry Copy;
        if (!Copy_Of(i, Copy))
            continue;
        const TPoEntry &E = Source.Entry(i);
        const QString Key = Message_Key(Copy);
        if (const auto It = By_Key.constFind(Key); It != By_Key.cend()) {
            TPoEntry &Held = Target.Entry(*It);
            const bool Own = *It < Held_Before;
            TMerge_Step Step = Merge_Step(Held, Copy, E.Obsolete);
            if (Step == TMerge_Step::Different)
                Step = Take_Different ? TMerge_Step::Replace : TMerge_Step::Keep;
            switch (Step) {
            case TMerge_Step::Replace:
                Replace_Message(Held, Copy);
                break;
            case TMerge_Step::Fill:
                Fill_Forms(Held, Copy);
                break;
            case TMerge_Step::Keep:
                Done.Kept += Own ? 1 : 0;
                continue;
            case TMerge_Step::Same:
            case TMerge_Step::Different:
                continue;
            }
            Done.Replaced += Own ? 1 : 0;
            Added_Plural = Added_Plural || (!Held.Obsolete && !Held.Msgstr_Forms.isEmpty());
            continue;
        }
        Added_Plural = Added_Plural || (!Copy.Obsolete && !Copy.Msgstr_Forms.isEmpty());
        By_Key.insert(Key, Target.Count());
        if (!Replace)
            Hold_Pair(Copy);
        Target.Append_Raw(Copy);
        ++Done.Added;
    }
    // Plural messages in a file whose header names no plural forms would make the file invalid.
    auto &Items = Target.Header.Items;
    if (Added_Plural && !Names_Forms && !Rule.isEmpty()) {
        Items[Hdr_Plural_Forms].Name = Header_Template().Items[Hdr_Plural_Forms].Name;
        Items[Hdr_Plural_Forms].Value = Rule;
        Items[Hdr_Plural_Forms].State = 2;
        Items[Hdr_NPlurals].Name = Header_Template().Items[Hdr_NPlurals].Name;
        Items[Hdr_NPlurals].Value = QString::number(Get_NPlurals(Rule));
        Items[Hdr_NPlurals].State = 2;
        Build_Header(Target);
    }
    Done.No_Plural_Rule = Added_Plural && !Names_Forms && Rule.isEmpty();
    // A copy added or made live after the file's obsolete messages is written before them.
    Target.Move_Obsolete_To_End();
    if (!Target.Save(nullptr, true, Error))
        return false;
    if (Counts)
        *Counts = Done;
    return true;
}

}  // namespace

bool Save_Obsolete(const TPoList &Source, const QString &FileName, bool AsObsolete, bool Merge, QString *Error,
                   TMerge_Counts *Counts, const TDifferent_Question &Replace_Different)
{
    return Write_Side_File(
        Source, FileName, Merge, false, [](const TPoEntry &E) { return E.Obsolete; },
        [AsObsolete](TPoEntry &Copy) {
            if (!AsObsolete)
                Copy.Obsolete = false;
        },
        Error, Counts, Replace_Different);
}

bool Export_Selected_Messages(const TPoList &Catalog, const QString &FileName, bool AddToExisting, QString *Error,
                              TMerge_Counts *Counts, const TDifferent_Question &Replace_Different)
{
    return Write_Side_File(
        Catalog, FileName, AddToExisting, true, [](const TPoEntry &E) { return E.Selected; }, [](TPoEntry &) {}, Error,
        Counts, Replace_Different);
}
