// The catalog object: creation, clearing, adding and inserting entries, the modified state.
#include "catalog/po_list.h"

#include <QFileInfo>

TPoList::TPoList() = default;

TPoList::~TPoList() = default;

void TPoList::Clear()
{
    Entries.clear();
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

bool TPoList::Is_Pot() const
{
    return QFileInfo(FileName).suffix().compare(QLatin1String("pot"), Qt::CaseInsensitive) == 0;
}
