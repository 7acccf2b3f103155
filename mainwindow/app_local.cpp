// Application start-up localization and the re-localization of open windows.
#include "mainwindow/app_local.h"

#include "catalog/checks.h"
#include "catalog/temp_files.h"

#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"

#include <QDir>

bool App_Initialized = false;

void Initialize_App()
{
    const QString App = Foundation::Get_App_Path();
    QDir().mkpath(App + QStringLiteral("data"));
    QDir().mkpath(App + QStringLiteral("user"));
    Remove_Stale_Temp_Folders();
    // Without the files the interface works in English or from another .local file: no message.
    if (!u_Localize::Local_Files_Exist())
        u_Localize::Extract_Local_Files(false);
    Localization.Target_Language.Target_Lang = QStringLiteral("Default");
    // No defaults yet: they are applied at the first activation. The start-up reads the options
    // three times; a file that cannot be read is told about here only.
    QString Error;
    if (!Load_Options(Options, &Error))
        Show_Error(Error);
    if (!Options.Language_File.isEmpty())
        Apply_Localization(Options.Language_File);
    App_Initialized = true;
}

void Localize_Open_Forms()
{
    // The catalog's check findings first: the windows show them.
    if (Po_List)
        Relocalize_Warnings(*Po_List);
    // Every window that exists, shown or hidden: one left open beside the main window switches with
    // it, and a hidden one shows the new language also where its showing does not localize it.
    for (const TLong_Lived_Window &Window : Long_Lived_Windows())
        if (Window.Localize && Window.Form())
            Window.Localize();
}
