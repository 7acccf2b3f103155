// The interface text lookup: every caption and message passes through Local_Text by its English text,
// and the one global Localization record holds the loaded .local file.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace uLocal {
struct TTranslator {
    QString Name;
    QString Email;
};
using TTranslator_Array = QList<TTranslator>;

struct TTarget_Lang {
    QString Target_Lang;
    QString Native_Name;
    QString Orientation;  // "ltr" or "rtl"
    QString Keyboard_Layout;
    bool Rtl = false;
    TTranslator_Array Translators;
};

// One translated text of a .local file; Number is its 1-based position (0 for a slot that holds no unit).
struct TTransUnit {
    qint64 Number = 0;
    QString Author_Note;
    QString Translator_Note;
    QString Context;
    QString Source;
    QString Orientation;
    QString Target;
    QString Target_F;
    QString Target_P;
    QString Target_PF;
};

struct TLocal {
    QString File_Name;
    QString Author_Note;
    QString Source_Lang;
    TTarget_Lang Target_Language;
    bool Is_Rtl = false;  // passed to the message boxes as their right-to-left flag
    QList<TTransUnit> Units;
};

// Text as written in code or in a .local file -> display text ("%*" -> "%s", "%#" -> "%d", "||" -> CR LF ...).
QString Decode_Local_Text(const QString &Text);
// Text without any "&", and without the keys Visible_Accelerators shows after a caption.
QString Remove_Ampersands(const QString &Text);
// A mark on a letter of a joining script (Arabic) cannot be seen: an underline under a joined letter
// would cut its word and is left out, under an alef it reads as a hamza. Such a caption shows its key
// after its words, on the letter in parentheses, as right-to-left programs do: "&حفظ" -> "حفظ (&ح)",
// "حفظ &باسم..." -> "حفظ باسم (&ب)...". In a list of captions separated by commas each caption
// gets its own. Alt and the letter reach the control as before; every other mark stays in place.
QString Visible_Accelerators(const QString &Text);
// A caption as it reads without its key, for a title or a name: marks and shown keys dropped,
// "&&" read as "&".
QString Caption_Text(const QString &Text);

// The translation of an English source text, or the decoded source when there is none.
// A source holding "[" is a key of a long text and shows empty without a unit.
QString Local_Text(const QString &Source);
// Only a unit with this context counts.
QString Local_Text_Ctx(const QString &Source, const QString &Context);
// Count above 1 takes the unit's plural target.
QString Local_Text_Plural(const QString &Source, int Count);
// The unit Local_Text_Plural reads for Source has a plural target.
bool Has_Plural_Form(const QString &Source);
// Each argument fills the next "%s" (written "%*" in code); an argument with no place left goes in front.
QString Local_Text_Fmt(const QString &Source, const QStringList &Args);
// A path, file name, command, code or tool output placed into an interface text: in a right-to-left
// interface it is isolated as left to right (U+2066 ... U+2069), so its slashes and punctuation stay
// where they belong; in a left-to-right interface it comes back unchanged.
QString Ltr_Isolate(const QString &Value);
// " Line N, Col M" of a caret, its comma the interface language's.
QString Caret_Text(int Line, int Col);

// The built-in English state: no units, left to right.
void Reset_Local();

// Where the loader's messages go (text, caption). The window layer installs a message box;
// without one they are written as warnings.
using TLocal_Error_Reporter = std::function<void(const QString &Text, const QString &Caption)>;
void Set_Local_Error_Reporter(TLocal_Error_Reporter Reporter);
void Report_Local_Error(const QString &Text, const QString &Caption);
}

// The localization files: the two built-in ones written to langs/, applying one, listing them.
namespace u_Localize {
struct TLocal_Language {
    QString Language;
    QString Native_Name;
    QString File_Name;
};
using TLanguagesArray = QList<TLocal_Language>;

// Loads that .local file into Localization; a missing file (or an empty name) gives the built-in English.
// False when the file was there but could not be loaded (the loader has reported why).
bool Apply_Localization(const QString &FileName);
// Entry 0 is the built-in English ("Default", "English", no file), then one entry per *.local file
// of Folder (blank: langs/ beside the program), by file name.
TLanguagesArray Get_Local_Languages(const QString &Folder);
// The target language and native name of a .local file, by a scan of its header lines.
TLocal_Language Read_Local_Language(const QString &FileName);
// True when both built-in files are in langs/.
bool Local_Files_Exist();
// Writes the built-in English and Arabic files to langs/ where they are missing (or always, with Force),
// byte for byte. False when a file could not be written.
bool Extract_Local_Files(bool Force);
// The bytes of a built-in file: "tarnelo.english.local" or "tarnelo.arabic.local".
QByteArray Built_In_Local_File(const QString &Name);
}

// The loaded interface localization; empty units mean English.
extern uLocal::TLocal Localization;

using u_Localize::Apply_Localization;
using uLocal::Local_Text;
using uLocal::Local_Text_Ctx;
using uLocal::Local_Text_Fmt;
using uLocal::Local_Text_Plural;
using uLocal::Caret_Text;
using uLocal::Ltr_Isolate;
