// The catalog object: creation, clearing, adding and inserting entries, the modified state.
#include "catalog/po_list.h"

#include "foundation/local_text.h"

#include <QFileInfo>

TPoList::TPoList() = default;

TPoList::~TPoList() = default;

void TPoList::Clear()
{
    Entries.clear();
    Taken_Marks.clear();
    Loaded_Errors.clear();
    Check_Warnings.clear();
    Source_Errors.clear();
    Loaded_Output.Clear();
    Source_Output.Clear();
    References.clear();
    Domains.clear();
    Closing_Lines.clear();
    Closing_Line = 0;
}

void TPoList::Append_Raw(const TPoEntry &Entry)
{
    auto Copy = std::make_unique<TPoEntry>(Entry);
    Copy->Index = Count();
    Entries.push_back(std::move(Copy));
}

bool TPoList::Insert_Entry(qint64 Index, const TPoEntry &Entry)
{
    Index = qBound<qint64>(0, Index, Count());
    auto Copy = std::make_unique<TPoEntry>(Entry);
    Copy->Modified = true;
    Copy->Added = true;
    Entries.insert(Entries.begin() + Index, std::move(Copy));
    for (qint64 i = Index; i < Count(); ++i)
        Entries[size_t(i)]->Index = i;
    if (OnEntryInserted)
        OnEntryInserted(this, Index);
    Set_Modified(true);
    return true;
}

void TPoList::Set_Modified(bool Value)
{
    Modified = Value;
    if (Value)
        ++Changes;
    // Fires on every call, also when the value stays: the status bar follows it.
    if (OnChange)
        OnChange(this);
}

void TPoList::Set_FileName(const QString &Name)
{
    if (FileName != Name)
        FileName = Name;
}

void TPoList::Hold_Open(uWrite_Door::TKind Kind)
{
    if (!Held)
        Held = std::make_unique<uWrite_Door::THold>();
    Held_As = Kind;
    Refresh_Hold();
}

uWrite_Door::TKind TPoList::Write_Kind() const { return Held ? Held_As : uWrite_Door::TKind::Other; }

void TPoList::Refresh_Hold()
{
    if (!Held)
        return;
    using uWrite_Door::TKind;
    QList<uWrite_Door::TGuarded> Files{{FileName, Held_As == TKind::Catalog && Is_Pot() ? TKind::Template : Held_As, {}}};
    for (uWrite_Door::TGuarded &Sealed : Sealed_Files()) {
        Sealed.Holds = Held_As;
        Files.append(Sealed);
    }
    Held->Set(Files);
}

QList<uWrite_Door::TGuarded> TPoList::Sealed_Files() const
{
    QList<uWrite_Door::TGuarded> Files;
    // "?": a load that failed before it knew a name.
    if (!Incomplete_Source.isEmpty() && Incomplete_Source != u"?")
        Files.append({Incomplete_Source, uWrite_Door::TKind::Other,
                      Local_Text(QStringLiteral("The catalog was not read completely.|Can not save the file:"))});
    // The way out named is the one of the window that saves this kind: a memory has its manager's.
    const bool Memory = Held_As == uWrite_Door::TKind::Memory;
    // Writing the decoded text back would replace the invalid bytes for good.
    if (!Invalid_Text_Source.isEmpty())
        Files.append(
            {Invalid_Text_Source, uWrite_Door::TKind::Other,
             Memory ? Local_Text(QStringLiteral("The file holds bytes that are not valid in its encoding; save the "
                                                "memory under another name with Save As in the translation memory "
                                                "manager.|Can not save the file:"))
                    : Local_Text(QStringLiteral("The file holds bytes that are not valid in its encoding; use Save "
                                                "As.|Can not save the file:"))});
    // Written back, a message cut short would read as a whole one, and the rest of the file is gone.
    if (!Damaged_Source.isEmpty())
        Files.append({Damaged_Source, uWrite_Door::TKind::Other,
                      Memory ? Local_Text(QStringLiteral("The file was not read whole: it may be cut short. Save the "
                                                         "memory under another name with Save As in the translation "
                                                         "memory manager.|Can not save the file:"))
                             : Local_Text(QStringLiteral("The file was not read whole: it may be cut short. Use Save "
                                                         "As.|Can not save the file:"))});
    return Files;
}

qint64 TPoList::Damaged_Line() const
{
    qint64 Line = 0;
    for (const qint64 At : {Invalid_Line, Unterminated_Line})
        if (At > 0 && (Line == 0 || At < Line))
            Line = At;
    // Where the text itself is damaged says more than the message that damage left incomplete.
    return Line > 0 ? Line : Unread_Line;
}

void TPoList::Overwrite(const uCommon::TBase &As_Asked)
{
    File_Hash = As_Asked.Hash();
    File_Hash_Of = As_Asked.File();
}

uCommon::TBase TPoList::Reading() const
{
    for (const uWrite_Door::TGuarded &Sealed : Sealed_Files())
        if (uWrite_Door::Same_File(Sealed.File, FileName))
            return uCommon::TBase::Read(Sealed.File, {}, Sealed.Sealed);
    if (File_Hash_Of.isEmpty())
        return uCommon::TBase::Unread(uCommon::TBase::TUnread::Catalog_Made_Anew);
    return uCommon::TBase::Read(File_Hash_Of, File_Hash);
}

bool TPoList::Is_Pot() const
{
    return QFileInfo(FileName).suffix().compare(QLatin1String("pot"), Qt::CaseInsensitive) == 0;
}

QString Damaged_Catalog_Text(const QString &FileName, qint64 Line, const QString &What)
{
    return Local_Text_Fmt(QStringLiteral("Line %* of the catalog is damaged or cut short (a string without its closing "
                                         "quote, a message without its translation).|%*"),
                          {QString::number(Line), What}) +
           u'\n' + Ltr_Isolate(FileName);
}
