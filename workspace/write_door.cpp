// The watched file belongs to the main window; the question about a changed document is the user's.
#include "workspace/write_door.h"

#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"

#include <QApplication>

void Write_Door_Written(const QString &Target, const QByteArray &Written_Hash)
{
    Main_Window().Own_File_Written(Target, Written_Hash);
}

TOutside_Answer Ask_Outside_Change(const QString &FileName, uCommon::TBase &As_Asked, const QString &Reload_Loses,
                                   const QString &Changed)
{
    // Taken before the question: a change while it is shown is not one the user chose to replace.
    As_Asked = uCommon::TBase::Of_File(FileName);
    QApplication::beep();
    const QString Text =
        Ltr_Isolate(FileName) + QStringLiteral("\r\n\r\n") +
        (Changed.isEmpty() ? Local_Text(QStringLiteral("The file has been changed by another program since it was read"))
                           : Changed) +
        QStringLiteral(".|") + Local_Text(QStringLiteral("Do you want to reload it?")) +
        (Reload_Loses.isEmpty() ? QString() : QStringLiteral("\r\n") + Reload_Loses);
    const int Answer = uMsgBox::Warn_Outside_Yes_No_Cancel_Buttons(
        Text, Local_Text(QStringLiteral("Reload file")), Local_Text(QStringLiteral("&Reload, &Overwrite, &Cancel")),
        Localization.Is_Rtl, uMsgBox::MB_DEFBUTTON3);
    if (Answer == uMsgBox::IDYES)
        return TOutside_Answer::Reload;
    if (Answer == uMsgBox::IDNO)
        return TOutside_Answer::Overwrite;
    return TOutside_Answer::Cancel;
}
