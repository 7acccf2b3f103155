// TKeyboardLayout: a non-visual component that names the installed keyboard layouts by language,
// tells the active one and activates one by name. Translators type translations in one layout and
// the rest in another; the main window, the options and the catalog properties each own one.
#pragma once
#include "controls/layout_names.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Kinds of layout name, numbered as other systems store them.
namespace Layout_Name_Kind {
inline constexpr int Layout = 1;
inline constexpr int Localized = 2;
inline constexpr int Abbreviated = 3;
inline constexpr int Native = 4;
inline constexpr int English = 0x1001;
}

// The five names of the desktop's active layout (empty names when there is none).
TLayout_Names Active_Layout_Names();

// At most this many layouts are taken; the rest are neither listed nor cycled.
inline constexpr int Keyboard_Layout_Slots = 21;

class TKeyboardLayout : public QObject {
    Q_OBJECT
public:
    using TChangeEvent = std::function<void(TKeyboardLayout *Sender)>;

    // Reads the active layout's names and the installed layouts, then listens for layout changes
    // made elsewhere for as long as it lives.
    explicit TKeyboardLayout(QObject *Owner = nullptr);

    // The five names of the active layout.
    QString LayoutName() const { return FLayoutName; }
    QString LocalizedName() const { return FLocalizedName; }
    QString EnglishName() const { return FEnglishName; }
    QString AbbreviatedName() const { return FAbbreviatedName; }
    QString NativeName() const { return FNativeName; }

    // Each setter activates the first installed layout with that name (blanks and letter case
    // ignored) and then fires OnChange.
    void SetLayoutName(const QString &Name);
    void SetLocalizedName(const QString &Name);
    void SetEnglishName(const QString &Name);
    void SetAbbreviatedName(const QString &Name);
    void SetNativeName(const QString &Name);

    // Fired after a name was set and after a layout change made elsewhere.
    TChangeEvent OnChange;

    // Activates the first installed layout whose name of kind Item equals Name, then reads the five
    // names of the active layout. An empty name only reads them.
    void SelectLayout(const QString &Name, int Item);
    // Refills the table of installed layouts shared by every instance.
    void ReadLayouts();
    // Appends the non-blank names of kind Item of the table's layouts (an unknown kind means Layout).
    void List_Layouts(QStringList &Strings, int Item) const;
    // The kind given by a property name ("EnglishName", any case, blanks ignored).
    void List_Layouts_By(QStringList &Strings, const QString &PropName) const;
    // Activates the next language in the table after the active one, going back to the first.
    void Next_Layout();
    // The table slot of the active layout: the last one with its English name; 0 when none.
    int CurrentIndex() const;

private:
    void Set_Name(QString &Field, const QString &Name, int Item);
    // A layout change made elsewhere: read the names and the table again, then OnChange.
    void Layout_Changed_Elsewhere();

    friend class TKeyboard_Layout_Hook;

    QString FLayoutName;
    QString FLocalizedName;
    QString FEnglishName;
    QString FAbbreviatedName;
    QString FNativeName;
    bool Reading = false;
};
