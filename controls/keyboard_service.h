// The keyboard layouts of the desktop: list them in order, read and change the active one, and hear
// about changes made elsewhere. One service serves the whole program; tests install a fake.
#pragma once
#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

struct TKeyboard_Layout_Entry {
    QString Code;    // the platform's name of the layout ("us", "ara")
    QString Locale;  // the language it types as a locale name ("en_US", "ar_SA")

    bool operator==(const TKeyboard_Layout_Entry &) const = default;
};
using TKeyboard_Layout_List = QList<TKeyboard_Layout_Entry>;

class TKeyboard_Service : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Installed layouts in the desktop's order.
    virtual TKeyboard_Layout_List Layouts() = 0;
    // Position of the active layout in Layouts(); -1 when there is none.
    virtual int Active_Index() = 0;
    // Makes layout Index the active one; false when it does not exist or the desktop refused.
    virtual bool Activate(int Index) = 0;

signals:
    // The active layout or the list changed outside this program's own Activate calls.
    void Layout_Changed();

protected:
    // Emits Layout_Changed and sends Keyboard_Layout_Change_Event() to this object, so that the
    // application-wide event filters of the keyboard components see it.
    void Notify_Layout_Change();
};

// The event sent on every change made outside the program.
QEvent::Type Keyboard_Layout_Change_Event();

// The service in use: the one installed by Set_Keyboard_Service, else the platform's (XKB on X11,
// otherwise one that keeps the choice without switching), created on first use.
TKeyboard_Service &Keyboard_Service();
// Installs a service and takes it over (the application owns it); nullptr goes back to the platform's.
void Set_Keyboard_Service(TKeyboard_Service *Service);

// Installs a service (taken over as above) for one scope; at its end the service in use then is
// deleted and the one in use before comes back.
class TKeyboard_Service_Scope {
public:
    explicit TKeyboard_Service_Scope(TKeyboard_Service *Service);
    ~TKeyboard_Service_Scope();
    TKeyboard_Service_Scope(const TKeyboard_Service_Scope &) = delete;
    TKeyboard_Service_Scope &operator=(const TKeyboard_Service_Scope &) = delete;

private:
    QPointer<TKeyboard_Service> FPrevious;
};

// Where the desktop cannot be asked or told (Wayland, offscreen): the layouts are the configured
// ones, and activating only remembers the choice.
class TKept_Keyboard_Service : public TKeyboard_Service {
    Q_OBJECT
public:
    explicit TKept_Keyboard_Service(TKeyboard_Layout_List Layouts, QObject *Parent = nullptr);
    // The layouts configured for the system: XKB_DEFAULT_LAYOUT, else /etc/default/keyboard, else
    // the system locale's language (and English beside it).
    static TKeyboard_Layout_List Configured_Layouts();

    TKeyboard_Layout_List Layouts() override;
    int Active_Index() override;
    bool Activate(int Index) override;

protected:
    TKeyboard_Layout_List The_Layouts;
    int The_Active = 0;
};

// Layouts given by the test, with a way to act as the desktop does.
class TFake_Keyboard_Service : public TKept_Keyboard_Service {
    Q_OBJECT
public:
    // Each locale name becomes one layout; the first is active.
    explicit TFake_Keyboard_Service(const QStringList &Locales, QObject *Parent = nullptr);

    bool Activate(int Index) override;
    // The user switched layouts elsewhere: the active layout changes and the change is announced.
    void Switch_Outside(int Index);
    void Set_Layouts(const QStringList &Locales);

    int Activations = 0;
};

// XKB groups of an X display. The service keeps its own connection, so it works whatever Qt's
// platform is, and hears group changes through that connection.
class TXkb_Keyboard_Service : public TKeyboard_Service {
    Q_OBJECT
public:
    // Nullptr when the display cannot be opened or has no XKB.
    static std::unique_ptr<TXkb_Keyboard_Service> Open(const QByteArray &Display_Name);
    ~TXkb_Keyboard_Service() override;

    TKeyboard_Layout_List Layouts() override;
    int Active_Index() override;
    bool Activate(int Index) override;

    // XKB names of the layout groups as the rules or the keymap tell them ("us", "ara").
    QStringList Group_Codes();

private:
    struct TX_Data;
    explicit TXkb_Keyboard_Service(std::unique_ptr<TX_Data> Data);
    void Read_Events();
    void Read_Events_Later();

    std::unique_ptr<TX_Data> X;
    int Known_Group = -1;
};

// Parses the XKB symbols name of a keymap ("pc+us+ara:2+inet(evdev)") into the layout of each group.
QStringList Xkb_Symbols_Groups(const QString &Symbols);
