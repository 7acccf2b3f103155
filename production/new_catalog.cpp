// Reading a new catalog's source and preparing its header and messages.
#include "production/new_catalog.h"

#include "catalog/document_text.h"
#include "catalog/entry_operations.h"
#include "catalog/po_header.h"
#include "catalog/text_to_po.h"
#include "foundation/options.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace uNew_Catalog {

namespace {

// The alternation tries "\r\n" first, so a Windows break splits once: "a\r\nb" gives two lines,
// not three with an empty one between.
QStringList Document_Lines(const QString &Text)
{
    static const QRegularExpression Breaks(QStringLiteral("\r\n|\r|\n"));
    return Text.split(Breaks);
}

// Returns a reference into the shared header template, indexed by the same header item numbers as
// a catalog's header.
const QString &Template_Value(int Item) { return Header_Template().Items[size_t(Item)].Value; }

QString Value(const TPoList &Catalog, int Item) { return Catalog.Header.Items[size_t(Item)].Value; }

// Index 0 is skipped here, as in every loop of this file, because entry 0 holds the header.
bool Has_Plural_Messages(const TPoList &Catalog)
{
    for (qint64 I = 1; I < Catalog.Count(); ++I)
        if (Catalog.Entry(I).Plural)
            return true;
    return false;
}

}  // namespace

bool Read_Source(TPoList &Catalog, const QString &FileName, bool Detect_Paragraphs, bool Split_Segments, QString *Error)
{
    // The name is stored before loading because Load_Text_File and Load are given no file name and
    // read the catalog's own.
    Catalog.Clear();
    Catalog.Raw = true;
    Catalog.FileName = FileName;
    const QString Ext = QFileInfo(FileName).suffix().toUpper();
    if (Ext == QLatin1String("TXT")) {
        if (!Catalog.Load_Text_File(Detect_Paragraphs, Error))
            return false;
        Catalog.Source_Text_File = FileName;
    } else if (Ext == QLatin1String("RTF") || Ext == QLatin1String("DOC") || Ext == QLatin1String("DOCX")) {
        QString Text;
        const bool Rtf = Ext == QLatin1String("RTF");
        // RTF and Word sources take separate conversions into one text, which is then split into
        // lines and imported the same way.
        if (!(Rtf ? Rtf_File_To_Text(Text, FileName, Error) : Word_Document_To_Text(Text, FileName, Error)))
            return false;
        QStringList Lines = Document_Lines(Text);
        // Only text converted from Word loses its form-feed characters; RTF lines keep theirs.
        if (!Rtf)
            for (QString &Line : Lines)
                Line.remove(QChar(0x0C));
        Catalog.Source_Text_File = FileName;
        if (Catalog.Import_Text(Lines, false, Split_Segments) == TStep::Stop)
            return false;  // the program is ending: nothing to tell
        // Only a Word source has its project id replaced by the document's file name, extension
        // included.
        if (!Rtf)
            Catalog.Header.Items[Hdr_Project_Id_Version].Value = QFileInfo(FileName).fileName();
    } else {
        if (!Catalog.Load(Error))
            return false;
        // Read as it stands, so the plural marks the normal reading sets are set here.
        for (qint64 I = 1; I < Catalog.Count(); ++I) {
            TPoEntry &E = Catalog.Entry(I);
            // A message counts as plural when it already has plural translation forms or a
            // non-empty msgid_plural.
            E.Plural = !E.Msgstr_Forms.isEmpty() || !E.Msgid_Plural->Value.isEmpty();
        }
    }
    Ensure_Header_Entry(Catalog);
    const QString Title = QStringLiteral("Translation of ") + QFileInfo(Catalog.Source_Text_File).fileName();
    Catalog.Header.Template_Lines[0] = Title;
    // The template's comments replace the catalog's, and their first line becomes the title:
    // template comments ["X", "Y"] give [Title, "Y"], and an empty template gives just [Title].
    Catalog.Header.Comments = Header_Template().Comments;
    if (Catalog.Header.Comments.isEmpty())
        Catalog.Header.Comments.append(Title);
    else
        Catalog.Header.Comments[0] = Title;
    return true;
}

TNew_Catalog_Fields Fields_For(const TPoList &Catalog, qint64 Target, bool Text_Source,
                               const TNew_Catalog_Fields &Current)
{
    const uOptions::TTranslator &Profile = Options.Translator;
    const bool Pot = Target == Target_Pot;
    const auto Catalog_Or = [&](int Item, const QString &Other) {
        const QString V = Value(Catalog, Item);
        return V.isEmpty() ? Other : V;
    };
    TNew_Catalog_Fields F;
    // A template falls back to the template's project id when the catalog has none; a translation
    // catalog takes the catalog's value even when it is empty.
    F.Project_Id = Pot ? Catalog_Or(Hdr_Project_Id_Version, Template_Value(Hdr_Project_Id_Version))
                       : Value(Catalog, Hdr_Project_Id_Version);
    // The bug address comes from the catalog first, then the developer address in the options, and
    // only then from the template (for a template) or what the field already holds (for a
    // translation catalog).
    if (!Value(Catalog, Hdr_Report_Msgid_Bugs_To).isEmpty())
        F.Bug_To = Value(Catalog, Hdr_Report_Msgid_Bugs_To);
    else if (!Options.Developer_Email.isEmpty())
        F.Bug_To = Options.Developer_Email;
    else
        F.Bug_To = Pot ? Template_Value(Hdr_Report_Msgid_Bugs_To) : Current.Bug_To;
    F.Pot_Date = Value(Catalog, Text_Source ? Hdr_Po_Revision_Date : Hdr_Pot_Creation_Date);
    if (Pot) {
        F.Revision_Date = Template_Value(Hdr_Po_Revision_Date);
        F.Last_Translator = Template_Value(Hdr_Last_Translator);
        F.Lang_Team = Template_Value(Hdr_Language_Team);
        F.Lang_Code = Template_Value(Hdr_Language);
        // A template gets the template's plural form only when no message is plural; a translation
        // catalog gets the profile's plural form only when some message is.
        F.Plural_Form = Has_Plural_Messages(Catalog) ? QString() : Template_Value(Hdr_Plural_Forms);
    } else {
        F.Revision_Date = Value(Catalog, Hdr_Po_Revision_Date);
        F.Last_Translator = Name_And_Address(Profile.Name, Profile.Email);
        F.Lang_Team = Name_And_Address(Profile.Language_Team, Profile.Language_Team_Address);
        F.Lang_Code = Profile.Language_Code;
        F.Plural_Form = Has_Plural_Messages(Catalog) ? Profile.Plural_Form : QString();
    }
    // These four fields always come from the template, whatever the target or the catalog holds.
    F.Mime = Template_Value(Hdr_Mime_Version);
    F.Content_Type = Template_Value(Hdr_Content_Type);
    F.Charset = Template_Value(Hdr_Charset);
    F.Encoding = Template_Value(Hdr_Content_Transfer_Encoding);
    return F;
}

void Store_Fields(TPoList &Catalog, const TNew_Catalog_Fields &Fields)
{
    const std::pair<int, const QString *> Items[] = {{Hdr_Project_Id_Version, &Fields.Project_Id},
                                                     {Hdr_Report_Msgid_Bugs_To, &Fields.Bug_To},
                                                     {Hdr_Pot_Creation_Date, &Fields.Pot_Date},
                                                     {Hdr_Po_Revision_Date, &Fields.Revision_Date},
                                                     {Hdr_Last_Translator, &Fields.Last_Translator},
                                                     {Hdr_Language_Team, &Fields.Lang_Team},
                                                     {Hdr_Language, &Fields.Lang_Code},
                                                     {Hdr_Mime_Version, &Fields.Mime},
                                                     {Hdr_Content_Type, &Fields.Content_Type},
                                                     {Hdr_Content_Transfer_Encoding, &Fields.Encoding},
                                                     {Hdr_Charset, &Fields.Charset},
                                                     {Hdr_Plural_Forms, &Fields.Plural_Form}};
    for (const auto &[Index, Text] : Items) {
        THeaderItem &Item = Catalog.Header.Items[size_t(Index)];
        // Each item takes the template's name, so the stored item is named as the template names
        // it, whatever name it had before.
        Item.Name = Header_Template().Items[size_t(Index)].Name;
        Item.Value = Text->trimmed();
        // State becomes 0 for an empty value and 2 for any other.
        Item.State = Item.Value.isEmpty() ? 0 : 2;
    }
    qint64 Forms = Get_NPlurals(Fields.Plural_Form);
    // Any plural count of 0 or less is stored as 1.
    if (Forms <= 0)
        Forms = 1;
    // The messages' form count changes only when it differs from the header's count.
    if (Forms != Header_NPlurals(Catalog))
        Set_Plural_Count(Catalog, Forms);
    // The header entry is rebuilt last, after the items and the plural count are final.
    Build_Header(Catalog);
}

void Prepare_Catalog(TPoList &Catalog, qint64 Target)
{
    // An empty catalog has no header entry to mark fuzzy, so nothing is done.
    if (Catalog.Count() == 0)
        return;
    Set_Fuzzy(Catalog.Entry(0), Target == Target_Pot);
    for (qint64 I = 1; I < Catalog.Count(); ++I) {
        TPoEntry &E = Catalog.Entry(I);
        Clear_Translation(E);
        E.Comments.clear();
        // Existing() gives null when a message has no extras, so none are created just to be
        // cleared.
        if (TPoEntry_Extras *Extras = E.Extras.Existing()) {
            Extras->Previous.clear();
            Extras->Other_Flags.clear();
            Extras->Unparsed_Lines.clear();
        }
    }
    // Applied after the translations are cleared, so plural messages get the header's number of
    // empty forms.
    Catalog.Apply_Plural_Count();
}

QString Proposed_Save_Name(const QString &Source)
{
    const QFileInfo Info(Source);
    const bool Pot = Info.suffix().compare(QLatin1String("pot"), Qt::CaseInsensitive) == 0;
    // completeBaseName keeps inner dots: "/d/x.tar.pot" gives "/d/x.tar.po", and "/d/notes.txt"
    // gives "/d/notes.pot".
    return QDir(Info.path()).filePath(Info.completeBaseName() + (Pot ? QStringLiteral(".po") : QStringLiteral(".pot")));
}

bool Valid_Save_Name(const QString &Name)
{
    const QFileInfo Info(Name.trimmed());
    // A relative name is refused, and so is a name ending in a separator, whose fileName is empty;
    // "/tmp/out.po" passes only while "/tmp" is a folder.
    return Info.isAbsolute() && !Info.fileName().isEmpty() && QFileInfo(Info.path()).isDir();
}

}  // namespace uNew_Catalog
