// TKeyboardLayout over the keyboard service: names by language, selection by name, cycling, and
// re-reading after layout changes made outside the program.
#include "controls/keyboard_layout.h"

#include "controls/keyboard_service.h"
#include "controls/layout_names.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>

namespace {
// The installed layouts, shared by every instance.
std::array<TLayout_Names, Keyboard_Layout_Slots> Layout_Table;

QString Name_Of_Kind(const TLayout_Names &names, int item)
{
    switch (item) {
    case Layout_Name_Kind::Localized:
        return names.Localized;
    case Layout_Name_Kind::English:
        return names.English;
    case Layout_Name_Kind::Abbreviated:
        return names.Abbreviated;
    case Layout_Name_Kind::Native:
        return names.Native;
    default:
        return names.Layout;
    }
}

TKeyboard_Layout_List Taken_Layouts()
{
    TKeyboard_Layout_List layouts = Keyboard_Service().Layouts();
    if (layouts.size() > Keyboard_Layout_Slots)
        layouts.resize(Keyboard_Layout_Slots);
    return layouts;
}

class TReading_Guard {
public:
    explicit TReading_Guard(bool &flag) : Flag(flag) { Flag = true; }
    ~TReading_Guard() { Flag = false; }

private:
    bool &Flag;
};
}

TLayout_Names Active_Layout_Names()
{
    TKeyboard_Service &service = Keyboard_Service();
    const TKeyboard_Layout_List layouts = service.Layouts();
    const int active = service.Active_Index();
    if (active < 0 || active >= layouts.size())
        return {};
    return Layout_Names_For(layouts[active].Locale);
}

// The component's own event filter: it dies with the component, and lets every event through so
// that other components and the rest of the program see layout changes too.
class TKeyboard_Layout_Hook : public QObject {
public:
    explicit TKeyboard_Layout_Hook(TKeyboardLayout *owner) : QObject(owner), Owner(owner) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == Keyboard_Layout_Change_Event())
            Owner->Layout_Changed_Elsewhere();
        return QObject::eventFilter(watched, event);
    }

private:
    TKeyboardLayout *Owner;
};

TKeyboardLayout::TKeyboardLayout(QObject *Owner) : QObject(Owner)
{
    // Right-to-left support needs no switch: every Qt widget can be mirrored.
    SelectLayout(QString(), Layout_Name_Kind::Layout);
    ReadLayouts();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new TKeyboard_Layout_Hook(this));
}

void TKeyboardLayout::Set_Name(QString &Field, const QString &Name, int Item)
{
    Field = Name;
    if (!Reading)
        SelectLayout(Name, Item);
    if (OnChange)
        OnChange(this);
}

void TKeyboardLayout::SetLayoutName(const QString &Name) { Set_Name(FLayoutName, Name, Layout_Name_Kind::Layout); }

void TKeyboardLayout::SetLocalizedName(const QString &Name)
{
    Set_Name(FLocalizedName, Name, Layout_Name_Kind::Localized);
}

void TKeyboardLayout::SetEnglishName(const QString &Name) { Set_Name(FEnglishName, Name, Layout_Name_Kind::English); }

void TKeyboardLayout::SetAbbreviatedName(const QString &Name)
{
    Set_Name(FAbbreviatedName, Name, Layout_Name_Kind::Abbreviated);
}

void TKeyboardLayout::SetNativeName(const QString &Name) { Set_Name(FNativeName, Name, Layout_Name_Kind::Native); }

void TKeyboardLayout::SelectLayout(const QString &Name, int Item)
{
    TReading_Guard guard(Reading);
    TKeyboard_Service &service = Keyboard_Service();
    const TKeyboard_Layout_List layouts = Taken_Layouts();
    int chosen = service.Active_Index();

    const QString wanted = QelUtil::Upper_Text(QelUtil::Trim_Text(Name));
    if (!wanted.isEmpty()) {
        for (int i = 0; i < layouts.size(); ++i) {
            const QString name = Name_Of_Kind(Layout_Names_For(layouts[i].Locale), Item);
            if (QelUtil::Upper_Text(QelUtil::Trim_Text(name)) == wanted) {
                // When the desktop refuses, the names are those of the layout still active.
                if (service.Activate(i))
                    chosen = i;
                else
                    chosen = service.Active_Index();
                break;
            }
        }
    }

    // With no match the active layout stays, and so do its names.
    TLayout_Names names;
    if (chosen >= 0 && chosen < layouts.size())
        names = Layout_Names_For(layouts[chosen].Locale);
    else if (chosen >= 0) {
        const TKeyboard_Layout_List all = service.Layouts();
        if (chosen < all.size())
            names = Layout_Names_For(all[chosen].Locale);
    }
    FLayoutName = names.Layout;
    FLocalizedName = names.Localized;
    FEnglishName = names.English;
    FAbbreviatedName = names.Abbreviated;
    FNativeName = names.Native;
}

void TKeyboardLayout::ReadLayouts()
{
    TReading_Guard guard(Reading);
    Layout_Table.fill(TLayout_Names());
    const TKeyboard_Layout_List layouts = Taken_Layouts();
    for (int i = 0; i < layouts.size(); ++i)
        Layout_Table[i] = Layout_Names_For(layouts[i].Locale);
}

void TKeyboardLayout::List_Layouts(QStringList &Strings, int Item) const
{
    for (const TLayout_Names &slot : Layout_Table) {
        const QString name = Name_Of_Kind(slot, Item);
        if (!QelUtil::Is_Blank(name))
            Strings.append(name);
    }
}

void TKeyboardLayout::List_Layouts_By(QStringList &Strings, const QString &PropName) const
{
    const QString prop = QelUtil::Upper_Text(QelUtil::Trim_Text(PropName));
    int item = Layout_Name_Kind::Layout;
    if (prop == QLatin1String("LOCALIZEDNAME"))
        item = Layout_Name_Kind::Localized;
    else if (prop == QLatin1String("ENGLISHNAME"))
        item = Layout_Name_Kind::English;
    else if (prop == QLatin1String("ABBREVIATEDNAME"))
        item = Layout_Name_Kind::Abbreviated;
    else if (prop == QLatin1String("NATIVENAME"))
        item = Layout_Name_Kind::Native;
    List_Layouts(Strings, item);
}

int TKeyboardLayout::CurrentIndex() const
{
    for (int i = Keyboard_Layout_Slots - 1; i >= 0; --i)
        if (Layout_Table[i].English == FEnglishName)
            return i;
    return 0;
}

void TKeyboardLayout::Next_Layout()
{
    const int i = CurrentIndex();
    // Setting the English name activates the first layout of that language, so two layouts of one
    // language count as one and the cycle goes through the languages.
    if (i + 1 < Keyboard_Layout_Slots && !Layout_Table[i + 1].English.isEmpty())
        SetEnglishName(Layout_Table[i + 1].English);
    else
        SetEnglishName(Layout_Table[0].English);
}

void TKeyboardLayout::Layout_Changed_Elsewhere()
{
    SelectLayout(QString(), Layout_Name_Kind::Layout);
    ReadLayouts();
    if (OnChange)
        OnChange(this);
}
