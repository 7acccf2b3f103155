// The interface text lookup over the global Localization record.
#include "foundation/local_text.h"
#include "foundation/local_error_scope.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/qt_translations.h"
#include "foundation/sml_local.h"
#include "foundation/text_utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The one interface localization record. Reset_Local replaces it whole, and every lookup below
// scans its Units in file order, so the first matching unit decides.
uLocal::TLocal Localization;

namespace uLocal {
namespace {
using uCommon::Is_Blank;
using uCommon::Trim_Text;
using uCommon::Upper_Text;

// The key a text is matched by: without its accelerator marks and surrounding blanks.
QString key_of(const QString &text) { return Trim_Text(Remove_Ampersands(text)); }

// A letter whose underline no reader takes for a key: one of a script whose letters join.
bool mark_unseen_on(QChar c)
{
    // A letter of the Arabic script, or one that joins on both sides, on the right, or causes
    // joining. A Latin letter gives false, so its mark stays in place.
    return c.isLetter() && (c.script() == QChar::Script_Arabic || c.joiningType() == QChar::Joining_Dual ||
                            c.joiningType() == QChar::Joining_Right || c.joiningType() == QChar::Joining_Causing);
}

// Commas part the captions of a list ("&Save, &Don't save, &Cancel").
bool caption_separator(QChar c) { return c == u',' || c == QChar(0x060C); }

// What closes a caption after its words: the dots of a command that asks more, a colon.
bool caption_ending(QChar c) { return c == u'.' || c == QChar(0x2026) || c == u':'; }

// The length of a shown key " (&X)" (its blank optional) that starts at i; 0 when none does.
qsizetype shown_key_at(const QString &text, qsizetype i)
{
    // Example: in "Save (&S)" at i = 4 (the blank), j becomes 5, and the characters 5 to 8 are
    // "(", "&", "S", ")". The result is 5 + 4 - 4 = 5, the length of " (&S)". "(&&)" is no key
    // because the third character must not be "&".
    qsizetype j = i;
    if (j < text.size() && text.at(j) == u' ')
        ++j;
    if (j + 3 < text.size() && text.at(j) == u'(' && text.at(j + 1) == u'&' && text.at(j + 2) != u'&' &&
        text.at(j + 3) == u')')
        return j + 4 - i;
    return 0;
}

QString without_shown_keys(const QString &text)
{
    // Without "(&" no key can be present, so the text comes back untouched.
    if (!text.contains(QLatin1String("(&")))
        return text;
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype key = shown_key_at(text, i); key > 0) {
            // Together with the loop's own ++i, this moves past every character of the key.
            i += key - 1;
            continue;
        }
        result += text.at(i);
    }
    return result;
}

// One caption of a list: a mark no reader sees leaves its letter in the word and shows it after the
// caption's words, before its closing dots or colon.
QString visible_in_caption(const QString &caption)
{
    // The letters whose marks are taken out are collected in keys, while shown keeps the rest of
    // the caption.
    QString shown;
    QString keys;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // A lone "&" at the very end has no letter to mark and is copied as it is.
        if (c != u'&' || i + 1 == caption.size()) {
            shown += c;
            continue;
        }
        const QChar next = caption.at(i + 1);
        // A mark already inside "(&X)" is a shown key, so the caption does not get a second one.
        const bool already_shown = i > 0 && caption.at(i - 1) == u'(' && i + 2 < caption.size() && caption.at(i + 2) == u')';
        // "&&" is copied as a pair and both characters are skipped, so the second "&" is never
        // read as a mark.
        if (next == u'&' || already_shown || !mark_unseen_on(next)) {
            shown += c;
            shown += next;
            ++i;
            continue;
        }
        keys += next;
    }
    // No hidden mark: the caption comes back unchanged, keeping its original spacing.
    if (keys.isEmpty())
        return caption;
    // The end is trimmed in three steps: blanks, then dots, "…" or colons, then blanks again. So
    // the keys go after the words and before "...", ":" or trailing blanks.
    qsizetype end = shown.size();
    while (end > 0 && shown.at(end - 1).isSpace())
        --end;
    while (end > 0 && caption_ending(shown.at(end - 1)))
        --end;
    while (end > 0 && shown.at(end - 1).isSpace())
        --end;
    QString added;
    // Each hidden mark gets its own " (&X)", in the order the marks appeared.
    for (const QChar key : std::as_const(keys))
        added += QStringLiteral(" (&") + key + u')';
    return shown.insert(end, added);
}

// The text without its accelerator marks; a doubled "&", which shows one, stays.
QString without_marks(const QString &text)
{
    // Example: "Save && &Close&" gives "Save && Close"; the single marks, including a trailing
    // one, are dropped.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            result += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            result += QStringLiteral("&&");
            ++i;
        }
    }
    return result;
}

// A unit's translation as the English text asks for it: one unit serves a button ("&Close") and a
// hint or a title ("Close"), so its accelerator marks show only where the English has one.
QString target_for(const QString &source, const QString &target)
{
    const QString decoded = Decode_Local_Text(target);
    // Example: for the source "Close" and the target "&Fermer", the English has no single mark, so
    // the result is "Fermer". For the source "&Close" the mark stays and then passes through
    // Visible_Accelerators.
    return Visible_Accelerators(without_marks(source) == source ? without_marks(decoded) : decoded);
}

// Start of Local_Text and Local_Text_Fmt: a "[key]" shows nothing unless a unit carries it.
QString initial_text(const QString &source)
{
    // The empty result is only replaced when a unit with a translation matches below.
    if (Trim_Text(source).contains(u'['))
        return {};
    return Decode_Local_Text(source);
}

TLocal_Error_Reporter &error_reporter()
{
    // Empty until Set_Local_Error_Reporter or Exchange_Local_Error_Reporter installs one.
    static TLocal_Error_Reporter reporter;
    return reporter;
}
}

QString Remove_Ampersands(const QString &Text)
{
    // Shown keys are removed before the marks; otherwise "حفظ (&ح)" would leave "حفظ (ح)".
    QString result = without_shown_keys(Text);
    result.remove(u'&');
    return result;
}

QString Visible_Accelerators(const QString &Text)
{
    if (!Text.contains(u'&'))
        return Text;
    QString result;
    qsizetype start = 0;
    // The loop runs up to i == size so that the last caption is flushed. Each comma is copied back
    // between the converted captions.
    for (qsizetype i = 0; i <= Text.size(); ++i) {
        if (i < Text.size() && !caption_separator(Text.at(i)))
            continue;
        result += visible_in_caption(Text.mid(start, i - start));
        if (i < Text.size())
            result += Text.at(i);
        start = i + 1;
    }
    return result;
}

QString Caption_Text(const QString &Text)
{
    const QString text = without_shown_keys(Text);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a "&" is copied without being tested, so "Save && &Exit" reads "Save
        // & Exit"; a trailing "&" is dropped.
        if (text.at(i) == u'&' && ++i == text.size())
            break;
        result += text.at(i);
    }
    return result;
}

QString Decode_Local_Text(const QString &Text)
{
    QString s = Text;
    // A text holding "<list>" or starting with CR LF keeps its raw line breaks. Any other text
    // loses them first, so only "\n" and "||" make breaks, and the ones they make survive.
    const bool keep_breaks = s.contains(QLatin1String("<list>")) || s.startsWith(QLatin1String("\r\n"));
    if (!keep_breaks) {
        s.remove(QLatin1String("\r\n"));
        s.remove(u'\r');
    }
    s.replace(QLatin1String("%*"), QLatin1String("%s"));
    s.replace(QLatin1String("%#"), QLatin1String("%d"));
    s.replace(QLatin1String("\\n"), QLatin1String("\r"));
    s.replace(QLatin1String("||"), QLatin1String("\r\n"));
    s.replace(QLatin1String("\\t"), QLatin1String("\t"));
    s.replace(QLatin1String("--"), QLatin1String("\t"));
    if (keep_breaks) {
        // "<list>" is removed together with its following CR LF before a bare "<list>", so a list
        // marker leaves no empty line.
        s.remove(QLatin1String("<list>\r\n"));
        s.remove(QLatin1String("<list>"));
    }
    return s;
}

QString Ltr_Isolate(const QString &Value)
{
    // An empty value gets no isolate marks even in a right-to-left interface.
    if (!Localization.Is_Rtl || Value.isEmpty())
        return Value;
    return QChar(0x2066) + Value + QChar(0x2069);
}

QString Caret_Text(int Line, int Col)
{
    // The ", " also passes through Local_Text, so the interface language's comma is used.
    return u' ' + Local_Text(QStringLiteral("Line")) + u' ' + QString::number(Line) + Local_Text(QStringLiteral(", ")) +
           Local_Text(QStringLiteral("Col")) + u' ' + QString::number(Col);
}

QString Local_Text(const QString &Source)
{
    // Example: with the unit {"Open","Ouvrir"}, the source "Ouvrir" matches no unit source but
    // equals the target, so the result is "Open". The case-insensitive pass then finds no "OUVRIR"
    // source, and "Open" stays.
    QString result = initial_text(Source);
    if (Is_Blank(Source))
        return result;
    const QString key = key_of(Source);
    for (const TTransUnit &unit : std::as_const(Localization.Units)) {
        if (key_of(unit.Source) == key) {
            // The first unit with an equal key ends the search even when its target is blank; the
            // result then stays the decoded source.
            if (!Is_Blank(unit.Target))
                result = target_for(Source, unit.Target);
            break;
        }
        // The source is already a translated text: show the English it came from.
        if (Trim_Text(unit.Target) == key) {
            result = Decode_Local_Text(unit.Source);
            break;
        }
    }
    // A unit that differs only in letter case wins when it has a translation, also after a match above.
    const QString upper_key = Upper_Text(key);
    // Example: the source "Save" with only {"save","Enregistrer"} fails the exact pass, and this
    // pass gives "Enregistrer". A blank target here keeps the earlier result.
    for (const TTransUnit &unit : std::as_const(Localization.Units)) {
        if (Upper_Text(key_of(unit.Source)) == upper_key) {
            if (!Is_Blank(unit.Target))
                result = target_for(Source, unit.Target);
            break;
        }
    }
    return result;
}

QString Local_Text_Ctx(const QString &Source, const QString &Context)
{
    // Unlike Local_Text, a "[key]" source is shown decoded here. The context must match exactly
    // after trimming, letter case included.
    QString result = Decode_Local_Text(Source);
    if (Is_Blank(Source))
        return result;
    const QString key = key_of(Source);
    const QString context = Trim_Text(Context);
    for (const TTransUnit &unit : std::as_const(Localization.Units)) {
        if (key_of(unit.Source) == key && Trim_Text(unit.Context) == context) {
            if (!Is_Blank(unit.Target))
                result = target_for(Source, unit.Target);
            break;
        }
    }
    return result;
}

QString Local_Text_Plural(const QString &Source, int Count)
{
    QString result = Decode_Local_Text(Source);
    if (Is_Blank(Source))
        return result;
    const QString key = key_of(Source);
    for (const TTransUnit &unit : std::as_const(Localization.Units)) {
        if (key_of(unit.Source) == key) {
            // Counts 0 and 1 take Target. A blank plural target gives the decoded English source,
            // not the singular target.
            const QString &chosen = Count > 1 ? unit.Target_P : unit.Target;
            if (!Is_Blank(chosen))
                result = target_for(Source, chosen);
            break;
        }
    }
    return result;
}

bool Has_Plural_Form(const QString &Source)
{
    if (Is_Blank(Source))
        return false;
    const QString key = key_of(Source);
    // Only the first unit with an equal key is asked.
    for (const TTransUnit &unit : std::as_const(Localization.Units))
        if (key_of(unit.Source) == key)
            return !Is_Blank(unit.Target_P);
    return false;
}

QString Local_Text_Fmt(const QString &Source, const QStringList &Args)
{
    QString result = initial_text(Source);
    if (Is_Blank(Source))
        return result;
    const QString key = key_of(Source);
    for (const TTransUnit &unit : std::as_const(Localization.Units)) {
        if (key_of(unit.Source) == key) {
            if (!Is_Blank(unit.Target))
                result = target_for(Source, unit.Target);
            break;
        }
    }
    // The search goes on after each inserted argument, so a "%s" inside an argument stays as typed.
    qsizetype from = 0;
    // Example: "%s of %s" with the arguments "a%s" and "b" gives "a%s of b", because the second
    // search starts at 3, after the inserted "a%s". Arguments with no "%s" left are prepended one
    // by one, so the later one ends up in front.
    for (const QString &arg : Args) {
        const qsizetype at = result.indexOf(QLatin1String("%s"), from);
        if (at < 0) {
            result.prepend(arg);
            from += arg.size();
        } else {
            result.replace(at, 2, arg);
            from = at + arg.size();
        }
    }
    return result;
}

void Reset_Local()
{
    // A fresh record drops the units and leaves Is_Rtl false, then the English defaults are set.
    Localization = TLocal();
    Localization.Source_Lang = QStringLiteral("English");
    Localization.Target_Language.Target_Lang = QStringLiteral("Default");
    Localization.Target_Language.Native_Name = QStringLiteral("English");
    Localization.Target_Language.Orientation = QStringLiteral("ltr");
    Localization.Target_Language.Keyboard_Layout = QStringLiteral("English");
}

void Set_Local_Error_Reporter(TLocal_Error_Reporter Reporter) { error_reporter() = std::move(Reporter); }

TLocal_Error_Reporter Exchange_Local_Error_Reporter(TLocal_Error_Reporter Reporter)
{
    return std::exchange(error_reporter(), std::move(Reporter));
}

void Report_Local_Error(const QString &Text, const QString &Caption)
{
    // Without a reporter the message goes out as "Caption : Text".
    if (error_reporter())
        error_reporter()(Text, Caption);
    else
        qWarning().noquote() << Caption << ":" << Text;
}
}

// Resources of a static library must be registered by name, outside any namespace.
static void init_local_resources() { Q_INIT_RESOURCE(langs); }

namespace u_Localize {
namespace {
// The two built-in files; the same names are read from the ":/langs/" resources.
const QString english_file = QStringLiteral("tarnelo.english.local");
const QString arabic_file = QStringLiteral("tarnelo.arabic.local");

QString langs_folder() { return Foundation::Get_App_Path() + QStringLiteral("langs/"); }

}

bool Apply_Localization(const QString &FileName)
{
    bool Applied = true;
    // A blank name or something that is no file resets to English and still counts as applied.
    if (!uCommon::Is_Blank(FileName) && QFileInfo(FileName).isFile())
        Applied = uSML::Load_Local_File(FileName);
    else
        uLocal::Reset_Local();
    // Qt's own translations follow in both cases; after a reset Target_Lang is "Default".
    Apply_Qt_Translations(Localization.Target_Language.Target_Lang);
    return Applied;
}

TLocal_Language Read_Local_Language(const QString &FileName)
{
    TLocal_Language result;
    result.File_Name = FileName;
    QStringList lines;
    // An unreadable file gives a record with only File_Name set.
    if (!uSML::Read_Text_Lines(FileName, lines))
        return result;
    // The trimmed text after the first "="; a line without "=" leaves out as it was.
    auto after_equals = [](const QString &line, QString &out) {
        const QString trimmed = uCommon::Trim_Text(line);
        const qsizetype eq = trimmed.indexOf(u'=');
        if (eq >= 0)
            out = uCommon::Trim_Text(trimmed.mid(eq + 1));
    };
    // Keys are found as substrings anywhere in a line. A later target_lang line overwrites an
    // earlier one, and the scan stops at the first native_name line.
    for (const QString &line : std::as_const(lines)) {
        if (line.contains(QLatin1String("target_lang")))
            after_equals(line, result.Language);
        if (line.contains(QLatin1String("native_name"))) {
            after_equals(line, result.Native_Name);
            break;
        }
    }
    return result;
}

TLanguagesArray Get_Local_Languages(const QString &Folder)
{
    const QString folder = uCommon::Is_Blank(Folder) ? langs_folder() : Folder;
    QStringList files;
    uCommon::Find_Files(files, folder, QStringLiteral("*.local"), false);
    TLanguagesArray result;
    result.append({QStringLiteral("Default"), QStringLiteral("English"), QString()});
    for (const QString &file : std::as_const(files)) {
        TLocal_Language entry = Read_Local_Language(file);
        entry.File_Name = file;
        // A file naming no language is still listed, under "<Unknown>".
        if (uCommon::Is_Blank(entry.Language))
            entry.Language = QStringLiteral("<Unknown>");
        result.append(entry);
    }
    return result;
}

bool Local_Files_Exist()
{
    return QFileInfo::exists(langs_folder() + arabic_file) && QFileInfo::exists(langs_folder() + english_file);
}

QByteArray Built_In_Local_File(const QString &Name)
{
    // The resources are registered before the open; a name not among them gives an empty array.
    init_local_resources();
    QFile resource(QStringLiteral(":/langs/") + Name);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

bool Extract_Local_Files(bool Force)
{
    const QString folder = langs_folder();
    // Nothing is written when the folder cannot be made.
    if (!QDir().mkpath(folder))
        return false;
    bool ok = true;
    // A translator's edits to a written file survive: only a missing file is written.
    for (const QString &name : {arabic_file, english_file}) {
        const QString path = folder + name;
        // The write comes before "&& ok", so a failure on the first file does not skip writing the
        // second.
        if (Force || !QFileInfo::exists(path))
            ok = uCommon::Write_File(path, uWrite_Door::TKind::Other,
                                     uCommon::TBase::Unread(uCommon::TBase::TUnread::Program_Resource),
                                     Built_In_Local_File(name)) &&
                 ok;
    }
    return ok;
}
}
