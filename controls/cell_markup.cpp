// The cell markup reader shared by cell painting and copying.
#include "controls/cell_markup.h"

#include <array>
#include <limits>

namespace zelGrid {

using namespace Graphics;

namespace {

enum class TTag {
    Bold,
    Italic,
    Font_Size,
    Font_Color,
    Font_Name,
    Frame_Color,
    Frame_Size,
    Back_Color,
    Center,
    V_Center,
    Right
};

struct TTag_Info {
    TTag Tag;
    const char *Text;  // upper case
};

// The order in which the tags are processed: it decides which of two frame tags wins.
const std::array<TTag_Info, 11> Tags = {{
    {TTag::Bold, "<B>"},
    {TTag::Italic, "<I>"},
    {TTag::Font_Size, "<F_SIZE"},
    {TTag::Font_Color, "<F_COLOR"},
    {TTag::Font_Name, "<F_NAME"},
    {TTag::Frame_Color, "<FR_COLOR"},
    {TTag::Frame_Size, "<FR_SIZE"},
    {TTag::Back_Color, "<B_COLOR"},
    {TTag::Center, "<CENTER"},
    {TTag::V_Center, "<V_CENTER"},
    {TTag::Right, "<RIGHT"},
}};

// The 1-based position of the first Tag (upper case) in Text with ASCII letters compared without
// case, 0 when none. Read in place: a long text is not copied once per tag.
int Tag_Pos(const QString &Text, QLatin1StringView Tag)
{
    const auto Upper = [](char16_t C) { return C >= u'a' && C <= u'z' ? char16_t(C - 32) : C; };
    for (qsizetype At = Text.indexOf(u'<'); At >= 0 && At + Tag.size() <= Text.size();
         At = Text.indexOf(u'<', At + 1)) {
        qsizetype I = 1;
        while (I < Tag.size() && Upper(Text[At + I].unicode()) == char16_t(Tag[I].unicode()))
            ++I;
        if (I == Tag.size())
            return int(At) + 1;
    }
    return 0;
}

struct TFound {
    TTag Tag;
    QString Value;  // digit tags: the tag with its value; colour and name tags: the value alone
    bool Closed = false;
};

// Removes the tag from Text when it is there; nullopt when it is not.
std::optional<TFound> Take_Tag(QString &Text, const TTag_Info &Info)
{
    const QLatin1StringView Tag(Info.Text);
    const int P = Tag_Pos(Text, Tag);
    if (P == 0)
        return std::nullopt;
    TFound Found{Info.Tag, QString(), false};
    if (Info.Tag == TTag::Bold || Info.Tag == TTag::Italic) {
        Text.remove(P - 1, 3);
        Found.Closed = true;
        return Found;
    }
    const int Q = Pos_From(QStringLiteral(">"), Text, P);
    if (Q == 0)
        return Found;  // no closing ">": the tag stays visible and its value is empty
    if (Info.Tag == TTag::Font_Size || Info.Tag == TTag::Frame_Size)
        Found.Value = Text.mid(P - 1, Q - P);
    else {
        const int From = P - 1 + Tag.size();
        Found.Value = Text.mid(From, qMax(0, Q - 1 - From));
    }
    Found.Closed = true;
    Text.remove(P - 1, Q - P + 1);
    return Found;
}

}  // namespace

int Pos_From(const QString &SubText, const QString &Text, int Offset)
{
    if (SubText.isEmpty())
        return 0;
    return int(Text.indexOf(SubText, qMax(0, Offset - 1))) + 1;
}

int First_Number(const QString &Text)
{
    qint64 Value = 0;
    bool In_Digits = false;
    for (const QChar C : Text) {
        if (C >= QLatin1Char('0') && C <= QLatin1Char('9')) {
            In_Digits = true;
            Value = qMin<qint64>(Value * 10 + (C.unicode() - '0'), std::numeric_limits<int>::max());
        } else if (In_Digits)
            break;
    }
    return int(Value);
}

std::optional<TColor> Markup_Color(const QString &Text)
{
    const QString T = Text.trimmed();
    if (T.compare(QLatin1String("CLBLACK"), Qt::CaseInsensitive) == 0)
        return clBlack;
    const std::optional<TColor> Color = String_To_Color(T);
    if (Color && *Color >= 1)
        return Color;
    // Black and system colour names fall back to a plain integer, which a name never is.
    return Text_To_Int_Color(T);
}

void Apply_Markup(TCanvas &Canvas, QString &Text, int &Flags, const QRect &Rect, bool &FrameOn, TColor &FrameColor,
                  int &FrameWidth)
{
    FrameOn = false;
    FrameColor = clBlack;
    for (const TTag_Info &Info : Tags) {
        const std::optional<TFound> Found = Take_Tag(Text, Info);
        if (!Found)
            continue;
        switch (Found->Tag) {
        case TTag::Bold:
            Canvas.Font.setBold(true);
            break;
        case TTag::Italic:
            Canvas.Font.setItalic(true);
            break;
        case TTag::Font_Size:
            Canvas.Font.setPointSize(qBound(Least_Markup_Points, First_Number(Found->Value), Most_Markup_Points));
            break;
        case TTag::Font_Color:
            if (const auto Color = Markup_Color(Found->Value))
                Canvas.Font.Color = *Color;
            break;
        case TTag::Font_Name:
            if (Found->Closed)
                Canvas.Font.setFamily(Found->Value);
            break;
        case TTag::Frame_Color:
            if (const auto Color = Markup_Color(Found->Value)) {
                FrameOn = true;
                FrameColor = *Color;
                FrameWidth = 1;
            }
            break;
        case TTag::Frame_Size:
            FrameOn = true;
            FrameWidth = qBound(1, First_Number(Found->Value), 10);
            break;
        case TTag::Back_Color:
            if (const auto Color = Markup_Color(Found->Value)) {
                Canvas.Brush.Color = *Color;
                Canvas.Brush.Style = bsSolid;
                Canvas.Fill_Rect(Rect);
            }
            break;
        case TTag::Center:
            Flags |= DT_CENTER;
            break;
        case TTag::V_Center:
            Flags |= DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
            break;
        case TTag::Right:
            Flags |= DT_RIGHT;
            break;
        }
    }
}

QString Strip_Markup(const QString &Text)
{
    QString Result = Text;
    for (const TTag_Info &Info : Tags)
        Take_Tag(Result, Info);
    return Result;
}

}  // namespace zelGrid
