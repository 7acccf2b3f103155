// Values of the options dialog that need no window: editor presets, the stored memory path, language
// codes and the catalog-type icons.
#include "dialogs/options_values.h"

#include "foundation/app_path.h"

#include <QDir>
#include <QRegularExpression>

namespace uOptions_Values {

// Matching is by substring anywhere in the path, case ignored, so "/usr/bin/gvim" gets the vim
// preset; the three names are tried before Notepad++, so a path holding both gets "+%line %file".
QString Editor_Params_For(const QString &Path)
{
    for (const char *Name : {"vim", "Emacs", "Gedit"})
        if (Path.contains(QLatin1String(Name), Qt::CaseInsensitive))
            return QStringLiteral("+%line %file");
    if (Path.contains(QLatin1String("Notepad++"), Qt::CaseInsensitive))
        return QStringLiteral("%file -n%line");
    return QStringLiteral("%file");
}

// For example, with program folder "/opt/app/" and input "tm\main\", P becomes "tm/main/", Full
// "/opt/app/tm/main", Relative "tm/main", and the restored slash gives "tm/main/"; blank input
// gives an empty string.
QString Stored_TM_Path(const QString &Path)
{
    if (Path.trimmed().isEmpty())
        return QString();
    QString P = Path.trimmed();
    // Backslashes become "/" before resolving, so input typed with either separator resolves the
    // same way on any platform.
    P.replace(u'\\', u'/');
    const QDir App(Foundation::Get_App_Path());
    // An absolute P is kept by absoluteFilePath, a relative one joins the program folder;
    // cleanPath folds "." and ".." and drops any trailing "/".
    const QString Full = QDir::cleanPath(App.absoluteFilePath(P));
    const QString Relative = App.relativeFilePath(Full);
    // Paths outside the program folder stay whole.
    QString Result = Relative.startsWith(QLatin1String("..")) ? Full : Relative;
    // cleanPath removed the folder mark, so it comes back when the typed path had one.
    if (P.endsWith(u'/') && !Result.endsWith(u'/'))
        Result += u'/';
    return Result;
}

QString Shown_TM_Path(const QString &Stored)
{
    if (Stored.trimmed().isEmpty())
        return QString();
    // The reverse of Stored_TM_Path: stored "tm/" with program folder "/opt/app/" shows as
    // "/opt/app/tm/", with the platform's own separators.
    QString Full = QDir::cleanPath(QDir(Foundation::Get_App_Path()).absoluteFilePath(Stored.trimmed()));
    if (Stored.trimmed().endsWith(u'/'))
        Full += u'/';
    return QDir::toNativeSeparators(Full);
}

QString First_Code(const QString &Codes)
{
    // Built once; any run of ";", "@" or white space splits, so "pt_BR; pt" gives "pt_BR" and a
    // list of separators alone gives an empty string.
    static const QRegularExpression Separators(QStringLiteral("[;@\\s]+"));
    const QStringList Parts = Codes.split(Separators, Qt::SkipEmptyParts);
    return Parts.isEmpty() ? QString() : Parts.first();
}

}  // namespace uOptions_Values

namespace {

// The catalog-type icons, drawn as small pages with the type's name.
QByteArray Built_In_Icon(const QString &Kind, const char *Colour)
{
    // %1 becomes the band colour and %2 the type name, both in one pass of arg, so a name holding
    // "%1" is not substituted again.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
               "  <path d=\"M8 2h24l10 10v34H8z\" fill=\"#ffffff\" stroke=\"#555555\" stroke-width=\"2\"/>\n"
               "  <path d=\"M32 2v10h10\" fill=\"#dddddd\" stroke=\"#555555\" stroke-width=\"2\"/>\n"
               "  <rect x=\"4\" y=\"24\" width=\"34\" height=\"16\" rx=\"3\" fill=\"%1\"/>\n"
               "  <text x=\"21\" y=\"36.5\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\" "
               "font-weight=\"bold\" fill=\"#ffffff\" text-anchor=\"middle\">%2</text>\n"
               "</svg>\n")
        .arg(QLatin1String(Colour), Kind)
        .toUtf8();
}

}  // namespace

// Names match exactly and in letter case, so "PO.svg" gets an empty result.
QByteArray Catalog_Type_Icon(const QString &File_Name)
{
    if (File_Name == QLatin1String("pot.svg"))
        return Built_In_Icon(QStringLiteral("POT"), "#2e7d32");
    if (File_Name == QLatin1String("po.svg"))
        return Built_In_Icon(QStringLiteral("PO"), "#1565c0");
    if (File_Name == QLatin1String("mo.svg"))
        return Built_In_Icon(QStringLiteral("MO"), "#6a1b9a");
    return QByteArray();
}
