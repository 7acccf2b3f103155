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
    // "?": a load that failed before it knew a name.
    if (!Incomplete_Source.isEmpty() && Incomplete_Source != u"?")
        Files.append({Incomplete_Source, Held_As,
                      Local_Text(QStringLiteral("The catalog was not read completely.|Can not save the file:"))});
    if (!Invalid_Text_Source.isEmpty())
        Files.append({Invalid_Text_Source, Held_As,
                      Local_Text(QStringLiteral(
                          "The file holds bytes that are not valid in its encoding; use Save As.|Can not save the file:"))});
    Held->Set(Files);
}

bool TPoList::Is_Pot() const
{
    return QFileInfo(FileName).suffix().compare(QLatin1String("pot"), Qt::CaseInsensitive) == 0;
}
