// One translator for Qt's own texts, replaced whenever the interface language changes.
#include "foundation/qt_translations.h"

#include "foundation/languages.h"
#include "foundation/local_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace {
// Qt's own dialogs show their keys as the program's captions do: a key on an Arabic letter after
// the words, where it can be seen.
class TQt_Translator : public QTranslator {
public:
    QString translate(const char *Context, const char *Source, const char *Disambiguation, int N) const override
    {
        return uLocal::Visible_Accelerators(QTranslator::translate(Context, Source, Disambiguation, N));
    }
};

std::unique_ptr<QTranslator> &Installed()
{
    static std::unique_ptr<QTranslator> Translator;
    return Translator;
}

// The two-letter code of a language name, through the ISO list ("Arabic" -> "ar").
QString Language_Code(const QString &Name)
{
    for (const TLanguag_Iso &L : Lang_List.Items()) {
        if (L.Name.compare(Name, Qt::CaseInsensitive) != 0)
            continue;
        const QString First = L.Code1.split(QRegularExpression(QStringLiteral("[;@\\s]")), Qt::SkipEmptyParts).value(0);
        return First.isEmpty() ? L.Code2 : First;
    }
    return {};
}
}

bool Apply_Qt_Translations(const QString &Language_Name)
{
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    const QString Code = Language_Code(Language_Name.trimmed());
    if (Code.isEmpty() || Code == QLatin1String("en"))
        return false;
    auto Translator = std::make_unique<TQt_Translator>();
    const QString Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!Translator->load(QStringLiteral("qtbase_") + Code, Folder) &&
        !Translator->load(QStringLiteral("qt_") + Code, Folder))
        return false;
    QCoreApplication::installTranslator(Translator.get());
    Installed() = std::move(Translator);
    return true;
}
