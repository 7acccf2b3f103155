// The HTML entity table, its decoder, and the splitter of tagged texts into tag and text runs.
#include "catalog/html_text.h"

namespace {

struct TEntity_Row {
    const char *Named;  // empty: the row has only a numeric form
    char16_t Code;
};

// The rows in their fixed order; the exceptions to "one character, its own code" are patched below.
constexpr TEntity_Row Entity_Rows[Html_Entity_Count] = {
    {"&ndash;", 8211}, {"&mdash;", 8212}, {"&iexcl;", 161},  {"&iquest;", 191},  {"&quot;", 34},    {"&ldquo;", 8220},
    {"&rdquo;", 8221}, {"", 39},          {"&lsquo;", 8216}, {"&rsquo;", 8217},  {"&laquo;", 171},  {"&raquo;", 187},
    {"&nbsp;", 160},   {"&amp;", 38},     {"&cent;", 162},   {"&copy;", 169},    {"&divide;", 247}, {"&gt;", 62},
    {"&lt;", 60},      {"&micro;", 181},  {"&middot;", 183}, {"&para;", 182},    {"&plusmn;", 177}, {"&euro;", 8364},
    {"&pound;", 163},  {"&reg;", 174},    {"&sect;", 167},   {"&trade;", 8482},  {"&yen;", 165},    {"&aacute;", 225},
    {"&Aacute;", 193}, {"&agrave;", 224}, {"&Agrave;", 192}, {"&acirc;", 226},   {"&Acirc;", 194},  {"&aring;", 229},
    {"&Aring;", 197},  {"&atilde;", 227}, {"&Atilde;", 195}, {"&auml;", 228},    {"&Auml;", 196},   {"&aelig;", 230},
    {"&AElig;", 198},  {"&ccedil;", 231}, {"&Ccedil;", 199}, {"&eacute;", 233},  {"&Eacute;", 201}, {"&egrave;", 232},
    {"&Egrave;", 200}, {"&ecirc;", 234},  {"&Ecirc;", 202},  {"&euml;", 235},    {"&Euml;", 203},   {"&iacute;", 237},
    {"&Iacute;", 205}, {"&igrave;", 236}, {"&Igrave;", 204}, {"&icirc;", 238},   {"&Icirc;", 206},  {"&iuml;", 239},
    {"&Iuml;", 207},   {"&ntilde;", 241}, {"&Ntilde;", 209}, {"&oacute;", 243},  {"&Oacute;", 211}, {"&ograve;", 242},
    {"&Ograve;", 210}, {"&ocirc;", 244},  {"&Ocirc;", 212},  {"&oslash;", 248},  {"&Oslash;", 216}, {"&otilde;", 245},
    {"&Otilde;", 213}, {"&ouml;", 246},   {"&Ouml;", 214},   {"&szlig;", 223},   {"&uacute;", 250}, {"&Uacute;", 218},
    {"&ugrave;", 249}, {"&Ugrave;", 217}, {"&ucirc;", 251},  {"&Ucirc;", 219},   {"&uuml;", 252},   {"&Uuml;", 220},
    {"&yuml;", 255},   {"", 180},         {"", 96},          {"&hellip;", 8230},
};

THtml_Entity_Table Build_Table()
{
    THtml_Entity_Table table;
    for (int i = 0; i < Html_Entity_Count; ++i) {
        const TEntity_Row &row = Entity_Rows[i];
        table[i].Character = QString(QChar(row.Code));
        table[i].Named = QString::fromLatin1(row.Named);
        table[i].Numeric = QStringLiteral("&#%1;").arg(int(row.Code));
    }
    // The rows whose text is not simply the character of their own code.
    table[12].Character = QString(2, QChar(0x00A0));
    table[27].Numeric = QStringLiteral("&#153;");
    table[87].Character = QStringLiteral("...");
    return table;
}

void Append_Text(THTML_Element_List &List, QString &Run, bool Decode)
{
    if (Run.isEmpty())
        return;
    List.append(THTML_Element{Decode ? Decode_Html_Entities(Run) : Run, true});
    Run.clear();
}

}  // namespace

const THtml_Entity_Table &Html_Entities()
{
    static const THtml_Entity_Table table = Build_Table();
    return table;
}

void Init_Html_Entities() { Html_Entities(); }

QString Decode_Html_Entities(const QString &S)
{
    // Every entity starts with "&", and only the "&amp;" row ever brings one in.
    if (!S.contains(u'&'))
        return S;
    QString result = S;
    for (const THtml_Entity &row : Html_Entities()) {
        if (!row.Named.isEmpty())
            result.replace(row.Named, row.Character, Qt::CaseSensitive);
        result.replace(row.Numeric, row.Character, Qt::CaseSensitive);
    }
    return result;
}

QString Split_Html(THTML_Element_List &List, const QString &S, bool Decode)
{
    QString run;
    QString tag;
    QString plain;
    bool in_tag = false;
    for (const QChar c : S) {
        if (c.isNull())
            break;
        if (c == u'<') {
            Append_Text(List, run, Decode);
            in_tag = true;
            // An earlier "<" that was never closed stays part of this tag.
            tag += c;
        } else if (c == u'>') {
            // A lone ">" is a tag of its own; the text before it keeps its place in front of it.
            Append_Text(List, run, Decode);
            in_tag = false;
            tag += c;
            List.append(THTML_Element{tag, false});
            tag.clear();
        } else if (in_tag) {
            tag += c;
        } else {
            run += c;
            plain += c;
        }
    }
    Append_Text(List, run, Decode);
    if (!tag.isEmpty())
        List.append(THTML_Element{tag, false});
    return Decode ? Decode_Html_Entities(plain) : plain;
}
