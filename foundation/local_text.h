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
    QString Orientation; // "ltr" or "rtl"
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
    bool Is_Rtl = false; // passed to the message boxes as their right-to-left flag
    QList<TTransUnit> Units;
};

// Text as written in code or in a .local file -> display text ("%*" -> "%s", "%#" -> "%d", "||" -> CR LF ...).
QString Decode_Local_Text(const QString &Text);
QString Remove_Ampersands(const QString &Text);

// The translation of an English source text, or the decoded source when there is none.
// A source holding "[" is a key of a long text and shows empty without a unit.
QString Local_Text(const QString &Source);
// Only a unit with this context counts.
QString Local_Text_Ctx(const QString &Source, const QString &Context);
// Count above 1 takes the unit's plural target.
QString Local_Text_Plural(const QString &Source, int Count);
// Each argument fills the next "%s" (written "%*" in code); an argument with no place left goes in front.
QString Local_Text_Fmt(const QString &Source, const QStringList &Args);

// The built-in English state: no units, left to right.
void Reset_Local();

// Where the loader's messages go (text, caption). The window layer installs a message box;
// without one they are written as warnings.
using TLocal_Error_Reporter = std::function<void(const QString &Text, const QString &Caption)>;
void Set_Local_Error_Reporter(TLocal_Error_Reporter Reporter);
void Report_Local_Error(const QString &Text, const QString &Caption);
}

// The loaded interface localization; empty units mean English.
extern uLocal::TLocal Localization;

using uLocal::Local_Text;
using uLocal::Local_Text_Ctx;
using uLocal::Local_Text_Fmt;
using uLocal::Local_Text_Plural;
