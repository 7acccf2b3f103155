// The catalog source view.
#include "dialogs/frm_view_source.h"
#include "foundation/file_utils.h"
#include "foundation/ui/form_utils.h"

#include "catalog/message_text.h"
#include "catalog/text_decoding.h"
#include "foundation/local_text.h"
#include "workspace/workspace_state.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>

namespace {
// A file beyond this is not shown: the grid holds every line several times over.
constexpr qint64 Max_Source_Bytes = qint64(512) * 1024 * 1024;

// The busy cursor for as long as it lives.
}  // namespace

Tfrm_View_Source::Tfrm_View_Source(QWidget *Owner) : TPo_Lines_View(false, Owner)
{
    setObjectName(QStringLiteral("frm_View_Source"));
    Localize();
}

QString Tfrm_View_Source::Caption() const { return Local_Text(QStringLiteral("View catalog file source")); }

void Tfrm_View_Source::Load_Source()
{
    if (!Po_List)
        return;
    TBusy_Cursor Busy;
    QFile File(Po_List->FileName);
    // A pipe put in the catalog's place is not waited on.
    if (!uCommon::Open_Regular_File(File) || File.size() > Max_Source_Bytes)
        return;
    const QByteArray Data = File.readAll();
    QList<TPo_View_Line> Lines;
    Lines.reserve(Data.size() / 32);
    const QByteArrayView Utf8 = Plain_Utf8(Data);
    if (!Utf8.isNull()) {
        // Cut as it goes: the file's lines are never held a second time.
        TLine_Views Views = TLine_Views::From_Utf8(Utf8);
        for (qsizetype i = 0; Views.Has(i); ++i) {
            Lines.append(Split_Po_View_Line(Views[i], true));
            Views.Forget_Before(i + 1);
        }
    } else {
        QStringList Text_Lines;
        if (!Decode_Text_Lines(Data, Text_Lines))
            return;
        if (!Text_Lines.isEmpty() && Text_Lines.first().startsWith(QChar(0xFEFF)))
            Text_Lines.first().remove(0, 1);
        Lines.reserve(Text_Lines.size());
        for (const QString &L : std::as_const(Text_Lines))
            Lines.append(Split_Po_View_Line(L, true));
    }
    Fill(Lines, Number_Source_Lines(Lines), true);
}
