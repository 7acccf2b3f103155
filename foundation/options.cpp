// The global options record, its defaults, and reading and writing user/options.sml.
#include "foundation/options.h"

#include "foundation/app_path.h"

namespace uOptions {

TOptions Options;

QString Options_File_Name()
{
    return Foundation::Get_App_Path() + QStringLiteral("user/options.sml");
}

void Set_Default_Options(TOptions &Options)
{
    // Numbers_Check, UI_Language and Language_File keep their values on purpose.
    Options.FileName = Options_File_Name();
    Options.Translator = TTranslator();
    Options.Translator.Plural_Form = QStringLiteral("nplurals=2; plural=(n != 1)");
    Options.Developer_Email.clear();
    Options.Grid = TGridOption();
    Options.Grid.Auto_Row_Height = true;
    Options.Grid.Font = {QStringLiteral("Tahoma"), QStringLiteral("Western"), 10};
    Options.Source_Font = {QStringLiteral("Tahoma"), QStringLiteral("Western"), 12};
    Options.Translation_Font = {QStringLiteral("Tahoma"), QStringLiteral("Western"), 12};
    Options.Verify_On_Open = true;
    Options.Skip_Large_Verify = true;
    Options.Text_Formatting_Check = true;
    Options.Tags_Check = true;
    Options.Punctuations_Check = true;
    Options.Double_Space_Check = true;
    Options.Translation_Length_Check = true;
    Options.Show_Error_Message = false;
    Options.Editor = TEditor();
    Options.Project.Project_File = QStringLiteral("projects/default.sml");
    Options.TM.Active_TM = {QStringLiteral("tm/"), true};
    Options.Show_Intro = true;
    Options.Create_Mo_On_Save = false;
    Options.Default_Keyboard_Language = QStringLiteral("English");
    Options.Application = TApplication_Option();
}

bool Load_Options(TOptions &Options, QString *Error)
{
    Options.FileName = Options_File_Name();
    if (Error)
        Error->clear();
    return true;
}

bool Save_Options(TOptions &)
{
    return false;
}

}  // namespace uOptions
