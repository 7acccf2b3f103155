// Opening the catalog file types with Tarnelo the freedesktop way: a desktop entry "tarnelo.desktop"
// in $XDG_DATA_HOME/applications and the defaults in $XDG_CONFIG_HOME/mimeapps.list, edited line by
// line. Associating remembers the default it replaced inside the desktop entry, so giving a type
// back restores the file exactly.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace uRegister {

inline const QString Desktop_Id = QStringLiteral("tarnelo.desktop");

// The three catalog types: ".pot", ".po", ".mo" with their MIME types and icon names.
struct TFile_Type {
    QString Ext;
    QString Mime;
    QString Key;  // "Pot", "Po", "Mo": names the remembered default in the desktop entry
    QString Description;
    QString Icon;  // file name in the program's icons folder
};
const QList<TFile_Type> &File_Types();
// The type of an extension (".po"); null when none.
const TFile_Type *File_Type_Of(const QString &Ext);

QString Data_Home();      // $XDG_DATA_HOME or ~/.local/share
QString Config_Home();    // $XDG_CONFIG_HOME or ~/.config
QString Desktop_File();   // Data_Home()/applications/tarnelo.desktop
QString Mimeapps_File();  // Config_Home()/mimeapps.list

// The default program (desktop id) of an extension's type: the user's mimeapps.list first, then
// the system's lists in XDG order; '' when none names one.
QString Get_Associated_Command(const QString &Ext);
// Desktop ids of the programs that can open the extension's type (its desktop entries and added
// associations), the current default first; no duplicates.
void Get_Open_With_Commands(const QString &Ext, QStringList &List);

// Makes Tarnelo the default of the type: sets the desktop entry's keys (program path ExePath, icon
// IconFile) and the default line, each over its file as it is when written: another program's keys
// and lines stay. False with Error when a file could not be written; what was
// there stays as it was.
bool Register_File_Type(const QString &Ext, const QString &ExePath, const QString &IconFile, QString *Error);
// Gives the type back: to Program when it names another program, else to the default that
// Tarnelo replaced (no default line when there was none). The desktop entry goes when no type is
// left with Tarnelo.
bool Unregister_File_Type(const QString &Program, const QString &Ext, QString *Error);
// Starts update-desktop-database on the applications folder when that program is installed; nothing
// waits for it.
void Notify_Association_Changed();

// The desktop-entry form of a program path in Exec: quoted when it needs quotes, with the
// characters the quotes reserve escaped, and "%" doubled.
QString Quote_Exec_Argument(const QString &Path);

// mimeapps.list as lines: Set_Default replaces or adds the type's line in [Default Applications],
// Remove_Default takes it out (and the group header when nothing is left under it); every other
// line and line end stays as it was.
QByteArray Set_Default(const QByteArray &File, const QString &Mime, const QString &Value);
QByteArray Remove_Default(const QByteArray &File, const QString &Mime);
// The value of the type's line in [Default Applications]; null when there is none.
QString Default_Of(const QByteArray &File, const QString &Mime);
// The same three for any key of any group ("[Desktop Entry]"): the one way the program changes a
// key of the desktop's files, made over the file as it is when written.
QByteArray Set_Key(const QByteArray &File, const QByteArray &Group, const QString &Key, const QString &Value);
QByteArray Remove_Key(const QByteArray &File, const QByteArray &Group, const QString &Key);
std::optional<QString> Key_Of(const QByteArray &File, const QByteArray &Group, const QString &Key);

}  // namespace uRegister
