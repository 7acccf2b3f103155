// Tfrm_Local_Test: sample lookups through a developer's localization file, and the two extractors
// that turn form descriptions and source files into text for translators.
#include "mainwindow/frm_local_test.h"

#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/sml_local.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "mainwindow/app_local.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString Crlf = QStringLiteral("\r\n");

// Each "%s" or "%d" of a decoded text takes the next argument.
QString Fill(QString Text, const QStringList &Args)
{
    // From moves past each inserted argument, so a "%s" inside an argument is never replaced.
    // Example: "%d of %s" with {"3", "x"}: %d at 0 comes first, giving "3 of %s" and From = 1,
    // then "3 of x". Surplus arguments are ignored, and surplus placeholders stay.
    qsizetype From = 0;
    for (const QString &Arg : Args) {
        qsizetype S = Text.indexOf(QLatin1String("%s"), From);
        const qsizetype D = Text.indexOf(QLatin1String("%d"), From);
        if (S < 0 || (D >= 0 && D < S))
            S = D;
        if (S < 0)
            break;
        Text.replace(S, 2, Arg);
        From = S + Arg.size();
    }
    return Text;
}

bool Starts_Word(const QString &Line, QLatin1String Word)
{
    // "object Foo" and "OBJECT" alone match; "objects" does not.
    return Line.startsWith(Word, Qt::CaseInsensitive) && (Line.size() == Word.size() || Line.at(Word.size()).isSpace());
}

// How a property value goes on over the next lines.
enum class TGoes_On { No, Plus, Until };

struct TValue_Start {
    TGoes_On Goes_On = TGoes_On::No;
    QChar Closer;
};

TValue_Start Value_Start(const QString &Value)
{
    // An empty value or a trailing "+" means the text goes on in the following lines.
    if (Value.isEmpty() || Value.endsWith(u'+'))
        return {TGoes_On::Plus, {}};
    const QChar Open = Value.at(0);
    const QString Pairs = QStringLiteral("({<");
    const QString Closers = QStringLiteral(")}>");
    // A value opening with "(", "{" or "<" and lacking its closer goes on until a line ends with
    // that closer. Example: "(" gives Until with ")", while "('a')" gives No.
    if (Pairs.contains(Open) && !Value.endsWith(Closers.at(Pairs.indexOf(Open))))
        return {TGoes_On::Until, Closers.at(Pairs.indexOf(Open))};
    return {};
}

// A value piece without the joining "+" and the list brackets.
QString Piece(QString Text)
{
    // Example: "('abc' +" becomes "'abc'". The quotes stay, because they become the literal inside
    // _().
    Text = uCommon::Trim_Text(Text);
    if (Text.endsWith(u'+'))
        Text = uCommon::Trim_Text(Text.chopped(1));
    if (Text.startsWith(u'('))
        Text = uCommon::Trim_Text(Text.mid(1));
    if (Text.endsWith(u')'))
        Text = uCommon::Trim_Text(Text.chopped(1));
    return Text;
}

// The text of a Pascal string literal that starts at From ('' stands for one quote).
QString Pascal_String(const QString &Line, qsizetype From)
{
    // Example: from the character after the opening quote of "'it''s' x", the result is "it's".
    // Reading stops at the closing quote, or at the end of the line if there is none.
    QString Text;
    for (qsizetype i = From; i < Line.size(); ++i) {
        if (Line.at(i) == u'\'') {
            if (i + 1 < Line.size() && Line.at(i + 1) == u'\'') {
                Text += u'\'';
                ++i;
                continue;
            }
            break;
        }
        Text += Line.at(i);
    }
    return Text;
}

// A value as a .local file must hold it: quoted when it has blanks at an end.
QString Local_Value(const QString &Value) { return Value != uCommon::Trim_Text(Value) ? u'"' + Value + u'"' : Value; }
}

// Objects is a stack of the nested object names: "object" pushes a name and "end" pops one.
// Property lines count only inside an object and only when "=" is not the first character.
QString Form_Strings_To_Source(const QStringList &Lines)
{
    QStringList Out;
    QStringList Objects;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QString Line = uCommon::Trim_Text(Lines.at(i));
        if (Starts_Word(Line, QLatin1String("object"))) {
            const QString Rest = uCommon::Trim_Text(Line.mid(6));
            const qsizetype Colon = Rest.indexOf(u':');
            Objects.append(uCommon::Trim_Text(Colon < 0 ? Rest : Rest.left(Colon)));
            continue;
        }
        if (Line.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
            if (!Objects.isEmpty())
                Objects.removeLast();
            continue;
        }
        const qsizetype Eq = Line.indexOf(u'=');
        if (Eq <= 0 || Objects.isEmpty())
            continue;
        QString Property = uCommon::Trim_Text(Line.left(Eq));
        const QString Value = uCommon::Trim_Text(Line.mid(Eq + 1));

        // The value's further lines, whether the property is wanted or not.
        QStringList Pieces{Value};
        const TValue_Start Start = Value_Start(Value);
        if (Start.Goes_On == TGoes_On::Plus) {
            bool More = true;
            // In the Plus case, reading continues while each new line ends with "+" or until the
            // lines run out.
            while (More && i + 1 < Lines.size()) {
                const QString Next = uCommon::Trim_Text(Lines.at(i + 1));
                Pieces.append(Next);
                ++i;
                More = Next.endsWith(u'+');
            }
        } else if (Start.Goes_On == TGoes_On::Until) {
            while (i + 1 < Lines.size()) {
                const QString Next = uCommon::Trim_Text(Lines.at(++i));
                Pieces.append(Next);
                if (Next.endsWith(Start.Closer))
                    break;
            }
        }

        const QString Upper = Property.toUpper();
        const bool Wanted = Upper == u"CAPTION" || Upper == u"TEXT" || Upper == u"HINT" || Upper == u"TITLE";
        // A Lines.Strings list is written as a Text assignment.
        if (Upper == u"LINES.STRINGS")
            Property = QStringLiteral("Text");
        else if (!Wanted)
            continue;
        QStringList Values;
        // Pieces that are empty after Piece, such as a lone "(", are dropped.
        for (const QString &P : std::as_const(Pieces))
            if (!Piece(P).isEmpty())
                Values.append(Piece(P));
        if (Values.isEmpty())
            continue;
        // Example: Caption = 'Ok' inside object Button1 gives "  Button1.Caption := _('Ok');".
        // Each further value goes on its own line as " +  _('...');".
        QString Source = QStringLiteral("  ") + Objects.last() + u'.' + Property + QStringLiteral(" := _(") +
                         Values.first() + QStringLiteral(");");
        for (qsizetype k = 1; k < Values.size(); ++k)
            Source += Crlf + QStringLiteral(" +  _(") + Values.at(k) + QStringLiteral(");");
        Out.append(Source);
    }
    // The result ends with CRLF, or is empty when nothing was found.
    return Out.isEmpty() ? QString() : Out.join(Crlf) + Crlf;
}

// Each non-comment line containing "_('" yields one unit from its first call only; repeats are not
// merged. Example: "Caption := _('Save');" gives source = Save with an empty target.
QString Source_To_Translation_Units(const QStringList &Lines)
{
    QString Out;
    for (const QString &Line : Lines) {
        const QString Code = uCommon::Trim_Text(Line);
        const qsizetype Call = Code.indexOf(QLatin1String("_('"));
        if (Code.startsWith(QLatin1String("//")) || Call < 0)
            continue;
        Out += QStringLiteral("      unit") + Crlf;
        Out += QStringLiteral("        source = ") + Local_Value(Pascal_String(Code, Call + 3)) + Crlf;
        Out += QStringLiteral("        target = ") + Crlf;
    }
    return Out;
}

Tfrm_Local_Test::Tfrm_Local_Test(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Local_Test"));
    setWindowTitle(QStringLiteral("Localization Test"));
    // A developer's window in English whose output is source code and translation units: it keeps
    // its left-to-right layout in any interface language.
    setLayoutDirection(Qt::LeftToRight);
    resize(640, 480);
    auto *L = new QVBoxLayout(this);
    txt = new QPlainTextEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setAccessibleName(QStringLiteral("Localization Test"));
    txt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt->setTabChangesFocus(false);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Output of developers' tools: file names and source code.
    txt->setLayoutDirection(Qt::LeftToRight);
    L->addWidget(txt, 1);
    auto *Buttons = new QHBoxLayout();
    Button1 = new QPushButton(QStringLiteral("test calls"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("extact strings from Controls for source"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Extract Translation Units"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    for (QPushButton *B : {Button1, Button2, Button3}) {
        B->setAutoDefault(false);
        Buttons->addWidget(B);
    }
    L->addLayout(Buttons);
    connect(Button1, &QPushButton::clicked, this, &Tfrm_Local_Test::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfrm_Local_Test::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tfrm_Local_Test::Button3Click);
}

void Tfrm_Local_Test::Show()
{
    show();
    raise();
}

int Tfrm_Local_Test::ShowModal() { return exec(); }

void Tfrm_Local_Test::showEvent(QShowEvent *Event)
{
    // The application is initialized before the first showing if the start-up has not done it.
    if (!App_Initialized)
        Initialize_App();
    QDialog::showEvent(Event);
}

void Tfrm_Local_Test::Button1Click()
{
    // Applies Local_Use.txt from the application folder, so every lookup below goes through that
    // file.
    Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("Local_Use.txt"));
    txt->clear();
    QStringList Out;
    for (const uLocal::TTranslator &T : std::as_const(Localization.Target_Language.Translators)) {
        Out.append(T.Name);
        if (uCommon::Not_Blank(T.Email))
            Out.append(QStringLiteral("     ") + T.Email);
    }
    // The samples are looked up by name: they belong to the developer's file, not to the program.
    const QString Description = QStringLiteral("[Intro description 2]");
    const QString Plain[] = {QStringLiteral("||") + Description, Description, QStringLiteral("Update a catalog file"),
                             QStringLiteral("File")};
    for (const QString &Source : Plain)
        Out.append(Local_Text(Source));
    const QString Dear = QStringLiteral("Dear %*");
    const QString Hi = QStringLiteral("Hi to %* and %*");
    const QString Of = QStringLiteral("%# of %#");
    const QString Spouse = QStringLiteral("Spouse");
    const QString Desk = QStringLiteral("[from_Counsellor's_desk]");
    const QString Horse = QStringLiteral("horse");
    const QString Horses = QStringLiteral("I have %# horses");
    const QString Date = QStringLiteral("I have a date");
    const QStringList Two{QStringLiteral("Zaid"), QStringLiteral("Amal")};
    // Fill replaces only %s and %d, so these lines show the looked-up text with any other
    // placeholders left as they are. The _Fmt lines leave filling to Local_Text_Fmt.
    Out.append(Fill(Local_Text(Dear), {Two.first()}));
    Out.append(Local_Text_Fmt(Dear, {Two.first()}));
    Out.append(Local_Text_Fmt(Hi, Two));
    Out.append(Fill(Local_Text(Of), {QStringLiteral("32"), QStringLiteral("44")}));
    Out.append(Local_Text(Spouse));
    Out.append(Local_Text_Fmt(Desk, Two));
    // The counts 0, 1, 3 and 4 show which plural form the file gives for each.
    for (int N : {0, 1, 3, 4})
        Out.append(Local_Text_Plural(Horse, N));
    Out.append(Fill(Local_Text_Plural(Horses, 5), {QStringLiteral("5")}));
    Out.append(Local_Text_Ctx(Date, QStringLiteral("Frute")));
    Out.append(Local_Text_Ctx(Date, QStringLiteral("Relationship")));
    txt->setPlainText(Out.join(u'\n'));
    QTextCursor C = txt->textCursor();
    // The cursor moves to the start so the output is shown from its first line.
    C.movePosition(QTextCursor::Start);
    txt->setTextCursor(C);
}

void Tfrm_Local_Test::Button2Click()
{
    const QString FileName = uCommon::Select_File(QStringLiteral("Form descriptions|*.fdm"));
    QStringList Lines;
    // A cancelled selection or an unreadable file leaves the text and the disk unchanged.
    if (FileName.isEmpty() || !uSML::Read_Text_Lines(FileName, Lines))
        return;
    const QString Source = Form_Strings_To_Source(Lines);
    txt->setPlainText(Source);
    // The output is written next to the input, as its name with "_Pas.local" appended.
    uCommon::Write_File(FileName + QStringLiteral("_Pas.local"), uWrite_Door::TKind::Other,
                        uCommon::TBase::Unread(uCommon::TBase::TUnread::Made_From_Other_Input), Source.toUtf8());
}

void Tfrm_Local_Test::Button3Click()
{
    const QString FileName = uCommon::Select_File(QStringLiteral("Source files|*.pas"));
    QStringList Lines;
    if (FileName.isEmpty() || !uSML::Read_Text_Lines(FileName, Lines))
        return;
    // The units are only shown; nothing is written to disk.
    txt->setPlainText(Source_To_Translation_Units(Lines));
}
