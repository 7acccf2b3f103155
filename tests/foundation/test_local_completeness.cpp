// Every interface text the code passes to the lookup has its unit in both built-in localizations,
// and the two files hold the same units. Reads the source folders of the repository, never writes.
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "foundation/sml_local.h"
#include "foundation/text_utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
struct TCode_Text {
    QString Kind;  // "", "_Ctx", "_Plural" or "_Fmt"
    QString Source;
    QString Context;
    QString Where;
};

// Blanks out comments, keeping literals and line breaks.
QString strip_comments(const QString &code)
{
    QString out = code;
    qsizetype i = 0;
    const qsizetype n = code.size();
    while (i < n) {
        const QChar c = code.at(i);
        if (c == u'/' && i + 1 < n && code.at(i + 1) == u'/') {
            while (i < n && code.at(i) != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && code.at(i + 1) == u'*') {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                if (code.at(i) != u'\n')
                    out[i] = u' ';
        } else if (c == u'"' || c == u'\'') {
            ++i;
            while (i < n && code.at(i) != c)
                i += code.at(i) == u'\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

void skip_space(const QString &code, qsizetype &i)
{
    while (i < code.size() && code.at(i).isSpace())
        ++i;
}

// One literal ("...", u"...", u8"...", L"...", with _s) at i; false when there is none.
bool read_literal(const QString &code, qsizetype &i, QString &text)
{
    static const QRegularExpression start(QStringLiteral("\\G(u8|u|U|L)?\""));
    const QRegularExpressionMatch m = start.match(code, i);
    if (!m.hasMatch())
        return false;
    qsizetype j = m.capturedEnd();
    while (j < code.size() && code.at(j) != u'"') {
        if (code.at(j) == u'\\' && j + 1 < code.size()) {
            const QChar e = code.at(j + 1);
            const QString plain = QStringLiteral("ntr\\\"'?0");
            const QString meant = QStringLiteral("\n\t\r\\\"'?") + QChar(0);
            text += plain.contains(e) ? meant.at(plain.indexOf(e)) : e;
            j += 2;
        } else {
            text += code.at(j++);
        }
    }
    i = j + 1;
    if (code.mid(i, 2) == u"_s")
        i += 2;
    return true;
}

// A whole argument made of literals, maybe wrapped in QStringLiteral() and the like.
bool read_argument(const QString &code, qsizetype &i, QString &text)
{
    static const QRegularExpression wrapper(QStringLiteral(
        "\\G\\s*(QStringLiteral|QString::fromUtf8|QString|QLatin1String|QLatin1StringView|QStringView)\\s*\\("));
    const QRegularExpressionMatch m = wrapper.match(code, i);
    const bool wrapped = m.hasMatch();
    if (wrapped)
        i = m.capturedEnd();
    bool any = false;
    for (;;) {
        skip_space(code, i);
        if (!read_literal(code, i, text))
            break;
        any = true;
    }
    if (!any)
        return false;
    skip_space(code, i);
    if (wrapped) {
        if (i >= code.size() || code.at(i) != u')')
            return false;
        ++i;
        skip_space(code, i);
    }
    return i < code.size() && (code.at(i) == u',' || code.at(i) == u')');
}

// The index of the literal that starts at i, past its end.
qsizetype past_literal(const QString &code, qsizetype i)
{
    const QChar quote = code.at(i);
    for (++i; i < code.size() && code.at(i) != quote;)
        i += code.at(i) == u'\\' ? 2 : 1;
    return i + 1;
}

// The arguments of the call (or the parameters of the declaration) whose "(" stands at open, each
// trimmed; end is set to its ")". False when it does not close.
bool split_arguments(const QString &code, qsizetype open, QStringList &args, qsizetype *end = nullptr)
{
    int depth = 0;
    QString current;
    for (qsizetype i = open; i < code.size();) {
        const QChar c = code.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype stop = past_literal(code, i);
            current += code.mid(i, stop - i);
            i = stop;
            continue;
        }
        ++i;
        if (c == u'(' || c == u'[' || c == u'{') {
            if (depth++ == 0)
                continue;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                if (!current.trimmed().isEmpty() || !args.isEmpty())
                    args << current.trimmed();
                if (end)
                    *end = i - 1;
                return true;
            }
        } else if (c == u',' && depth == 1) {
            args << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    return false;
}

// The first place of c in text outside literals and brackets, from start; "::" is no ":".
qsizetype top_level_index(const QString &text, QChar c, qsizetype start = 0)
{
    int depth = 0;
    for (qsizetype i = start; i < text.size();) {
        const QChar t = text.at(i);
        if (t == u'"' || t == u'\'') {
            i = past_literal(text, i);
            continue;
        }
        if (t == u':' && text.mid(i, 2) == u"::") {
            i += 2;
            continue;
        }
        if (t == u'(' || t == u'[' || t == u'{')
            ++depth;
        else if (t == u')' || t == u']' || t == u'}')
            --depth;
        else if (t == c && depth == 0)
            return i;
        ++i;
    }
    return -1;
}

// The texts an argument stands for: its literal, or each literal of a choice "Condition ? A : B".
QStringList argument_texts(const QString &arg)
{
    QString text;
    qsizetype i = 0;
    const QString closed = arg + u')';
    if (read_argument(closed, i, text) && i == closed.size() - 1)
        return {text};
    const qsizetype choice = top_level_index(arg, u'?');
    const qsizetype other = choice < 0 ? -1 : top_level_index(arg, u':', choice + 1);
    if (other < 0)
        return {};
    return argument_texts(arg.mid(choice + 1, other - choice - 1).trimmed()) +
           argument_texts(arg.mid(other + 1).trimmed());
}

// The name an argument passes on when it is a bare name, also as QString::fromLatin1(Name) and the like.
QString bare_name(const QString &arg)
{
    static const QRegularExpression name(QStringLiteral(
        "^(?:(?:QString::fromLatin1|QString::fromUtf8|QString|QLatin1String)\\s*\\(\\s*([A-Za-z_]\\w*)\\s*\\)|"
        "([A-Za-z_]\\w*))$"));
    const QRegularExpressionMatch m = name.match(arg);
    return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

// A function or lambda that hands one of its parameters to the lookup: each call of it with a
// literal there is a lookup of that text.
struct TForwarder {
    QString Name;
    int Index;
    QString Kind;
    QString Only_In;  // a lambda is called in its own file only; empty for a function
    bool operator==(const TForwarder &) const = default;
};

// The function or lambda of code whose body holds pos and that takes name as a parameter; false
// when name is none of its parameters (a local, a member, a loop's variable).
bool parameter_of(const QString &code, qsizetype pos, const QString &name, TForwarder &found)
{
    static const QRegularExpression signature(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*(=\\s*\\[[^\\]]*\\]\\s*)?\\("));
    static const QRegularExpression declared(QStringLiteral("^[A-Za-z_][\\w:<>,\\s]*[\\s*&]+([A-Za-z_]\\w*)$"));
    bool any = false;
    for (auto it = signature.globalMatch(code.left(pos)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QStringList params;
        qsizetype close = 0;
        if (!split_arguments(code, m.capturedEnd() - 1, params, &close) || close >= pos)
            continue;
        int index = -1;
        for (qsizetype k = 0; k < params.size(); ++k) {
            QString param = params.at(k);
            const qsizetype assign = top_level_index(param, u'=');
            if (assign >= 0)
                param = param.left(assign).trimmed();
            const QRegularExpressionMatch d = declared.match(param);
            if (d.hasMatch() && d.captured(1) == name)
                index = int(k);
        }
        if (index < 0)
            continue;
        // The body that follows, from its "{" to the matching "}", must hold pos.
        const qsizetype open = code.indexOf(u'{', close);
        QStringList body;
        qsizetype body_end = 0;
        if (open < 0 || open > pos || !split_arguments(code, open, body, &body_end) || body_end < pos)
            continue;
        static const QStringList statements{"if", "for", "while", "switch", "catch", "return"};
        const bool statement = statements.contains(m.captured(1));
        // A lambda is marked here; the caller names its file.
        found = {m.captured(1), index, {}, m.captured(2).isEmpty() ? QString() : QStringLiteral("lambda")};
        any = !statement;
    }
    return any;
}

struct TSource {
    QString Where;
    QString Code;  // comments blanked out
};

// Every text the sources hand to the lookup: as the literal argument of a Local_Text call, or of a
// function or lambda that passes that argument on to one.
QList<TCode_Text> texts_in_sources(QList<TSource> sources)
{
    for (TSource &source : sources)
        source.Code = strip_comments(source.Code);
    // Local_Text_Noop marks a text of a table that is looked up by Local_Text later.
    static const QRegularExpression call(QStringLiteral("\\bLocal_Text(_Ctx|_Plural|_Fmt|_Noop)?\\s*\\("));
    QList<TCode_Text> texts;
    QList<TForwarder> forwarders;
    // A bare name handed on at pos of a source: the function taking it as a parameter forwards too.
    const auto note_forwarder = [&forwarders](const TSource &source, qsizetype pos, const QString &arg,
                                              const QString &kind) {
        const QString name = bare_name(arg);
        TForwarder found;
        if (name.isEmpty() || !parameter_of(source.Code, pos, name, found))
            return;
        found.Kind = kind;
        if (!found.Only_In.isEmpty())
            found.Only_In = source.Where;
        if (!found.Name.startsWith(QLatin1String("Local_Text")) && !forwarders.contains(found))
            forwarders << found;
    };
    for (const TSource &source : std::as_const(sources))
        for (auto it = call.globalMatch(source.Code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString kind = m.captured(1) == u"_Noop" ? QString() : m.captured(1);
            QStringList args;
            if (!split_arguments(source.Code, m.capturedEnd() - 1, args) || args.isEmpty())
                continue;
            QString context;
            if (kind == u"_Ctx") {
                const QStringList contexts = args.size() > 1 ? argument_texts(args.at(1)) : QStringList();
                if (contexts.isEmpty())
                    continue;
                context = contexts.first();
            } else if (kind != u"_Noop") {
                note_forwarder(source, m.capturedStart(), args.first(), kind);
            }
            for (const QString &text : argument_texts(args.first()))
                texts << TCode_Text{kind, text, context, source.Where};
        }
    // Calls of the forwarders, which may pass their own parameter on again.
    for (qsizetype f = 0; f < forwarders.size(); ++f) {
        const TForwarder forwarder = forwarders.at(f);
        const QRegularExpression use(QStringLiteral("\\b%1\\s*\\(").arg(forwarder.Name));
        for (const TSource &source : std::as_const(sources)) {
            if (!forwarder.Only_In.isEmpty() && forwarder.Only_In != source.Where)
                continue;
            for (auto it = use.globalMatch(source.Code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                QStringList args;
                if (!split_arguments(source.Code, m.capturedEnd() - 1, args) || args.size() <= forwarder.Index)
                    continue;
                const QString &arg = args.at(forwarder.Index);
                for (const QString &text : argument_texts(arg))
                    texts << TCode_Text{forwarder.Kind, text, {}, source.Where};
                note_forwarder(source, m.capturedStart(), arg, forwarder.Kind);
            }
        }
    }
    return texts;
}

QList<TCode_Text> texts_in_code(const QString &code, const QString &where) { return texts_in_sources({{where, code}}); }

QString repository_root() { return QDir(QStringLiteral(TARNELO_TEST_DATA "/../..")).canonicalPath() + u'/'; }

QList<TCode_Text> texts_of_repository()
{
    QList<TSource> sources;
    const QString root = repository_root();
    for (const QString folder :
         {"foundation", "catalog", "controls", "mainwindow", "dialogs", "production", "memory"}) {
        QDirIterator it(root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                sources << TSource{path.mid(root.size()), QString::fromUtf8(file.readAll())};
        }
    }
    return texts_in_sources(sources);
}

QList<uLocal::TTransUnit> built_in_units(const QString &name)
{
    const QString path = TestSupport::App_Folder() + name;
    if (!TestSupport::Write_Bytes(path, u_Localize::Built_In_Local_File(name)) || !Load_Local_File(path))
        return {};
    QList<uLocal::TTransUnit> units = Localization.Units;
    uLocal::Reset_Local();
    return units;
}

QString key_of(const QString &text) { return uCommon::Trim_Text(uLocal::Remove_Ampersands(text)); }

// The unit the program's lookup would take for this text, or null.
const uLocal::TTransUnit *unit_for(const QList<uLocal::TTransUnit> &units, const TCode_Text &text)
{
    const QString key = key_of(text.Source);
    for (const uLocal::TTransUnit &unit : units) {
        if (key_of(unit.Source) != key)
            continue;
        if (text.Kind == u"_Ctx" && unit.Context != uCommon::Trim_Text(text.Context))
            continue;
        return &unit;
    }
    if (text.Kind.isEmpty())
        for (const uLocal::TTransUnit &unit : units)
            if (uCommon::Upper_Text(key_of(unit.Source)) == uCommon::Upper_Text(key))
                return &unit;
    return nullptr;
}

std::string describe(const TCode_Text &text)
{
    QString s = text.Where + QStringLiteral(": Local_Text") + text.Kind + QStringLiteral("(\"") + text.Source + u'"';
    if (!text.Context.isEmpty())
        s += QStringLiteral(", \"") + text.Context + u'"';
    return (s + u')').toStdString();
}
}

TEST(LocalCompleteness, TheScannerFindsLiteralTexts)
{
    const QString code =
        QStringLiteral("a = Local_Text(\"&Open\");\n"
                       "b = uLocal::Local_Text(QStringLiteral(\"Save \" \"all\"));\n"
                       "// Local_Text(\"in a comment\")\n"
                       "c = Local_Text_Ctx(u\"Order\"_s, QStringLiteral(\"Noun\"));\n"
                       "d = Local_Text_Plural(\"warning\", n) + Local_Text(name) + Local_Text(\"a\" + b);\n"
                       "e = Local_Text_Fmt(\"Quote \\\"%*\\\"\\n\", {x});\n"
                       "{.Caption = Local_Text_Noop(\"E&xit\"), .Added = \"..\"},\n"
                       "QString Local_Text(const QString &Source);\n");
    QStringList found;
    for (const TCode_Text &t : texts_in_code(code, "x.cpp"))
        found << t.Kind + u'|' + t.Source + u'|' + t.Context;
    EXPECT_EQ(found, QStringList({"|&Open|", "|Save all|", "_Ctx|Order|Noun", "_Plural|warning|",
                                  "_Fmt|Quote \"%*\"\n|", "|E&xit|"}));
}

// A text handed to a helper that looks it up (a question's statement, a status bar panel's text,
// a menu's caption) is a text of the code as much as one written into the lookup itself.
TEST(LocalCompleteness, TheScannerFindsTextsHandedToHelpersThatLookThemUp)
{
    const QString helpers = QStringLiteral(
        "QString Confirm_Text(const QString &Statement)\n"
        "{ return Local_Text(Statement) + QStringLiteral(\".|\"); }\n"
        "void TBar::Set_Local(int Panel, const QString &Source) { Set(Panel, Local_Text(Source)); }\n"
        "void Show_Note(const QString &Note, int Panel = 1) { Bar->Set_Local(Panel, Note); }\n"
        "void Show_Names(const QStringList &Names) { for (const QString &Name : Names) Out << Local_Text(Name); }\n"
        "a = Confirm_Text(QStringLiteral(\"This will delete all fuzzy translations\"));\n"
        "Show_Note(Busy ? QStringLiteral(\"Busy\") : QStringLiteral(\"Idle\"));\n"
        "Show_Note(Name);\n"
        "Show_Names({QStringLiteral(\"not a parameter's text\")});\n"
        "auto Add = [Menu](const char *Caption, int Keys) { Menu->addAction(Local_Text(QString::fromLatin1(Caption))); "
        "};\n"
        "Add(\"&Copy\", 1);\n");
    const QString other = QStringLiteral("b = Confirm_Text(\"Press on\");\n"
                                         "Add(\"another file's Add\", 2);\n");
    QStringList found;
    for (const TCode_Text &t : texts_in_sources({{"a.cpp", helpers}, {"b.cpp", other}}))
        found << t.Where + u'|' + t.Source;
    found.sort();
    EXPECT_EQ(found, QStringList({"a.cpp|&Copy", "a.cpp|Busy", "a.cpp|Idle",
                                  "a.cpp|This will delete all fuzzy translations", "b.cpp|Press on"}));
}

TEST(LocalCompleteness, EveryTextOfTheCodeHasItsUnits)
{
    const QList<uLocal::TTransUnit> english = built_in_units("tarnelo.english.local");
    const QList<uLocal::TTransUnit> arabic = built_in_units("tarnelo.arabic.local");
    ASSERT_FALSE(english.isEmpty());
    ASSERT_FALSE(arabic.isEmpty());
    const QList<TCode_Text> texts = texts_of_repository();
    EXPECT_FALSE(texts.isEmpty()) << "the scan found no text in " << repository_root().toStdString();
    for (const TCode_Text &text : texts) {
        if (uCommon::Is_Blank(text.Source))
            continue;
        EXPECT_FALSE(text.Source.contains(u'~') || text.Source.contains(QLatin1String("(*")))
            << describe(text) << ": \"~\" and \"(*\" cannot be written in a .local file";
        EXPECT_TRUE(unit_for(english, text))
            << describe(text) << ": no unit in the English template (run scripts/gen_local_template.py)";
        const uLocal::TTransUnit *unit = unit_for(arabic, text);
        if (!unit) {
            ADD_FAILURE() << describe(text) << ": no unit in the Arabic file";
            continue;
        }
        EXPECT_TRUE(uCommon::Not_Blank(unit->Target)) << describe(text) << ": no Arabic target";
        if (text.Kind == u"_Plural") {
            EXPECT_TRUE(uCommon::Not_Blank(unit->Target_P)) << describe(text) << ": no Arabic plural";
        }
    }
}

TEST(LocalCompleteness, BothFilesHoldTheSameUnits)
{
    const QList<uLocal::TTransUnit> english = built_in_units("tarnelo.english.local");
    const QList<uLocal::TTransUnit> arabic = built_in_units("tarnelo.arabic.local");
    auto ids = [](const QList<uLocal::TTransUnit> &units) {
        QStringList list;
        for (const uLocal::TTransUnit &unit : units)
            list << unit.Source + QStringLiteral(" | ") + unit.Context;
        list.sort();
        return list;
    };
    EXPECT_EQ(ids(english), ids(arabic));
    for (const uLocal::TTransUnit &unit : arabic) {
        EXPECT_TRUE(uCommon::Not_Blank(unit.Target)) << unit.Source.toStdString();
        EXPECT_FALSE(unit.Target.contains(u'~')) << unit.Source.toStdString();
    }
    for (const uLocal::TTransUnit &unit : english) {
        // Only the key units carry English text; the rest is a template for translators.
        EXPECT_EQ(uCommon::Not_Blank(unit.Target), unit.Source.startsWith(u'[')) << unit.Source.toStdString();
    }
}

// A unit with a plural form gives that form for every count above one: an empty one would show the
// singular there ("9 warning"). Every plural the Arabic file gives has its English form too.
TEST(LocalCompleteness, NoEnglishPluralFormIsEmpty)
{
    const QString english_file =
        QString::fromUtf8(u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.english.local")));
    QString source;
    QStringList plurals;
    for (const QString &line : english_file.split(u'\n')) {
        const QString item = uCommon::Trim_Text(line);
        if (item.startsWith(QLatin1String("source =")))
            source = uCommon::Trim_Text(item.mid(8));
        if (!item.startsWith(QLatin1String("target_p =")))
            continue;
        plurals << source;
        EXPECT_TRUE(uCommon::Not_Blank(item.mid(10))) << source.toStdString() << ": an empty plural form";
    }
    EXPECT_FALSE(plurals.isEmpty());
    for (const uLocal::TTransUnit &unit : built_in_units("tarnelo.arabic.local"))
        if (uCommon::Not_Blank(unit.Target_P)) {
            EXPECT_TRUE(plurals.contains(unit.Source)) << unit.Source.toStdString() << ": no English plural form";
        }
}

// The Arabic texts spell a word one way: an adverb ends in its tanween ("مسبقاً") everywhere, never
// bare in one text and marked in another.
TEST(LocalCompleteness, ArabicSpellsEachWordOneWay)
{
    static const QRegularExpression word(QStringLiteral("[\\x{0621}-\\x{065F}]+"));
    QHash<QString, QString> sources;  // a word -> a source whose text holds it
    for (const uLocal::TTransUnit &unit : built_in_units("tarnelo.arabic.local"))
        for (const QString &target : {unit.Target, unit.Target_P})
            for (auto it = word.globalMatch(target); it.hasNext();)
                sources.insert(it.next().captured(), unit.Source);
    ASSERT_FALSE(sources.isEmpty());
    const QString tanween = QString(QChar(0x064B));
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        if (!it.key().endsWith(tanween))
            continue;
        const QString bare = it.key().chopped(1);
        EXPECT_FALSE(sources.contains(bare)) << bare.toStdString() << " in \"" << sources.value(bare).toStdString()
                                             << "\" beside " << it.key().toStdString() << " in \""
                                             << it.value().toStdString() << "\"";
    }
}

namespace {
bool is_arabic_letter(QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; }

// Letters that never join the letter after them: a mark placed after one of them splits no joining.
bool joins_next(QChar c) { return !QStringLiteral("اأإآدذرزوؤةى").contains(c); }

QStringList targets_of(const uLocal::TTransUnit &unit)
{
    QStringList targets{unit.Target};
    if (uCommon::Not_Blank(unit.Target_P))
        targets << unit.Target_P;
    return targets;
}
}

namespace {
// A "&" that marks the next character as the accelerator; "&&" writes the character itself.
bool has_accelerator(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        // "&&" is a shown ampersand, "& " an ampersand between words (a file type's name).
        if (text.at(i + 1) != u'&' && !text.at(i + 1).isSpace())
            return true;
        ++i;
    }
    return false;
}
}

// A caption whose English gives the keyboard a letter keeps one in Arabic.
TEST(LocalCompleteness, EveryArabicCaptionKeepsTheAcceleratorOfItsEnglish)
{
    const QList<uLocal::TTransUnit> arabic = built_in_units("tarnelo.arabic.local");
    ASSERT_FALSE(arabic.isEmpty());
    int checked = 0;
    for (const uLocal::TTransUnit &unit : arabic) {
        if (!has_accelerator(unit.Source))
            continue;
        ++checked;
        for (const QString &target : targets_of(unit))
            EXPECT_TRUE(has_accelerator(target)) << unit.Source.toStdString() << ": " << target.toStdString();
    }
    EXPECT_GT(checked, 0);
}

TEST(LocalCompleteness, NoArabicAcceleratorSplitsTheJoiningOfAWord)
{
    const QList<uLocal::TTransUnit> arabic = built_in_units("tarnelo.arabic.local");
    ASSERT_FALSE(arabic.isEmpty());
    for (const uLocal::TTransUnit &unit : arabic)
        for (const QString &target : targets_of(unit))
            for (qsizetype i = 1; i + 1 < target.size(); ++i) {
                if (target.at(i) != u'&')
                    continue;
                const QChar before = target.at(i - 1), after = target.at(i + 1);
                EXPECT_FALSE(is_arabic_letter(before) && is_arabic_letter(after) && joins_next(before))
                    << unit.Source.toStdString() << ": " << target.toStdString();
            }
}

// The message boxes take their buttons' captions from one comma-separated unit; each caption there
// reads as the same caption does on its own.
TEST(LocalCompleteness, ArabicButtonListsRepeatTheSingleCaptions)
{
    const QList<uLocal::TTransUnit> arabic = built_in_units("tarnelo.arabic.local");
    QHash<QString, QString> single;
    for (const uLocal::TTransUnit &unit : arabic)
        single.insert(unit.Source, unit.Target);
    static const QRegularExpression commas(QStringLiteral("[,\u060C]"));
    int checked = 0;
    for (const uLocal::TTransUnit &unit : arabic) {
        if (!unit.Source.contains(u',') || !unit.Source.contains(u'&'))
            continue;
        const QStringList sources = unit.Source.split(u',');
        const QStringList targets = unit.Target.split(commas);
        if (sources.size() != targets.size())
            continue;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const auto own = single.constFind(sources.at(i).trimmed());
            if (own == single.constEnd())
                continue;
            EXPECT_EQ(targets.at(i).trimmed().toStdString(), own->toStdString()) << unit.Source.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
