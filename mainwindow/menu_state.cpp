// The menus' enable, tick and visibility rules and the File menu's recent-file items.
#include "mainwindow/menu_state.h"

#include "catalog/validate.h"

namespace {
// Only the enabled state is set. Checked and Visible stay unset, so the item keeps its tick and
// its visibility.
TMenu_Item_State On(bool Enabled) { return {Enabled, std::nullopt, std::nullopt}; }
TMenu_Item_State Ticked(bool Enabled, bool Checked) { return {Enabled, Checked, std::nullopt}; }

// insert replaces a state already stored under the same name, so a later call wins.
void Enable_All(TMenu_States &S, std::initializer_list<const char *> Names, bool Enabled)
{
    for (const char *Name : Names)
        S.insert(QString::fromLatin1(Name), On(Enabled));
}
}

TMenu_Facts Menu_Facts(const TPoList *Catalog)
{
    TMenu_Facts F;
    // With no catalog every fact keeps its default: false or 0.
    if (!Catalog)
        return F;
    F.Has_Catalog = true;
    F.Translated = Catalog->Stat.Translated;
    F.Untranslated = Catalog->Stat.Untranslated;
    F.Fuzzy = Catalog->Stat.Fuzzy;
    F.Plural = Catalog->Stat.Plural;
    F.Obsolete = Catalog->Stat.Obsolete;
    // msgfmt's warnings leave the catalog accepted: nothing for the error view to show.
    F.Has_Loaded_Errors = Msgfmt_Error_Count(Catalog->Loaded_Errors) > 0;
    F.Has_Warnings = !Catalog->Check_Warnings.isEmpty();
    F.Modified = Catalog->Modified;
    F.Has_References = !Catalog->References.isEmpty();
    F.Has_Domains = !Catalog->Domains.isEmpty();
    F.Is_Pot = Catalog->Is_Pot();
    return F;
}

TMenu_States Editor_Popup_States(const TEditor_Popup_Facts &F)
{
    TMenu_States S;
    // Entry needs a catalog too, so a current entry left over without a catalog counts as none.
    const bool Entry = F.Has_Catalog && F.Has_Entry;
    for (const char *Name : {"mnu_Fuzzy", "mnu_Approved", "mnu_Rejected"}) {
        const QString Key = QString::fromLatin1(Name);
        bool Mark = false;
        // Without an entry all three marks are shown unticked.
        if (Entry)
            Mark = Key == QLatin1String("mnu_Fuzzy")      ? F.Fuzzy
                   : Key == QLatin1String("mnu_Approved") ? F.Approved
                                                          : F.Rejected;
        // The three marks can be changed only on a translated current entry.
        S.insert(Key, Ticked(Entry && F.Translated, Mark));
    }
    S.insert(QStringLiteral("mnu_Show_Pretty_Text"), On(Entry));
    // Enabled with a catalog unless the current entry is obsolete. With no current entry it stays
    // enabled.
    S.insert(QStringLiteral("mnu_Message_Editor_Str"), On(F.Has_Catalog && !(Entry && F.Obsolete)));
    // Without an entry mnu_Rtl gets no state and keeps what it had.
    if (Entry)
        S.insert(QStringLiteral("mnu_Rtl"), Ticked(true, F.Translation_Rtl));
    // Outside the rich editors Visible stays unset, so the item's visibility is left as it is.
    TMenu_Item_State Tag = On(F.Has_Catalog && F.Has_Tokens);
    if (F.On_Rich_Edit) {
        S.insert(QStringLiteral("mnu_WordWrap"), Ticked(true, F.Word_Wrap));
        // The source editor is read-only: only the translation editor takes changes.
        Enable_All(S, {"mnu_Paste", "mnu_Undo", "mnu_Cut", "mnu_Delete"}, F.On_Translation);
        Tag.Visible = F.On_Translation;
    }
    S.insert(QStringLiteral("mnu_Insert_Tag"), Tag);
    return S;
}

// Tab_Number counts from 1. With NPlurals 2, Tab 3 gives true and Tab 2 false. With NPlurals 1 the
// result is always false.
bool Remove_Translation_Visible(qint64 NPlurals, qint64 Tab_Number) { return NPlurals > 1 && Tab_Number > NPlurals; }

QString Recent_Line_File(const QString &Line)
{
    // For "a.po" followed by a TAB and more text this gives "a.po". A line without a TAB is
    // returned whole.
    const qsizetype Tab = Line.indexOf(u'\t');
    return Tab < 0 ? Line : Line.left(Tab);
}

QList<TRecent_Item> Recent_Menu_Items(const QStringList &Recent, const std::function<bool(const QString &)> &Exists)
{
    QList<TRecent_Item> Items;
    // At most Recent_Menu_Size items. Tag keeps each line's index in Recent, and Exists is called
    // once per listed name.
    for (qsizetype i = 0; i < Recent.size() && i < Recent_Menu_Size; ++i) {
        const QString Name = Recent_Line_File(Recent[i]);
        Items.append({i, Name, Exists(Name)});
    }
    return Items;
}
