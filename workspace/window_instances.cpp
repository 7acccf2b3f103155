// The global instances of the long-lived windows.
#include "workspace/window_instances.h"

// Defined once here for the whole program; as a default-constructed QString it holds no project
// path until some code assigns one.
QString Default_Project;

// Each pointer is constant-initialized to nullptr, so it already reads null before any dynamic
// initialization in other units runs. Code that reaches a window through one of these must check
// for null first, since dereferencing one before its window is made is undefined.
Tfrm_Local_Test *frm_Local_Test = nullptr;
Tfrm_Intro *frm_Intro = nullptr;
Tfrm_Property *frm_Property = nullptr;
Tfrm_Find_List *frm_Find_List = nullptr;
Tfrm_MT *frm_MT = nullptr;
TfrmShow_Verify *frmShow_Verify = nullptr;
Tfrm_View_Source *frm_View_Source = nullptr;
Tfrm_Pretty_Text *frm_Pretty_Text = nullptr;
Tfrm_Merge *frm_Merge = nullptr;
Tfrm_About *frm_About = nullptr;
Tfrm_Plural_Action_Option *frm_Plural_Action_Option = nullptr;
Tfrm_View_Result *frm_View_Result = nullptr;
TfrmColumns_To_Show *frmColumns_To_Show = nullptr;
Tfrm_FindAndTranslate *frm_FindAndTranslate = nullptr;
Tfrm_FindAndReplace *frm_FindAndReplace = nullptr;
Tfrm_Message_Editor *frm_Message_Editor = nullptr;
Tfrm_Recent_Files_Manage *frm_Recent_Files_Manage = nullptr;
Tfrm_Project_Files_Manage *frm_Project_Files_Manage = nullptr;
Tfrm_TM_Manager *frm_TM_Manager = nullptr;
Tfrm_Options *frm_Options = nullptr;
Tfrm_Keywords_Select *frm_Keywords_Select = nullptr;
Tfrm_Extension_Select *frm_Extension_Select = nullptr;
Tfrm_GetText_Manager *frm_GetText_Manager = nullptr;
Tfrm_New_Catalog *frm_New_Catalog = nullptr;
Tfrm_Language_List *frm_Language_List = nullptr;
Tfrm_TipWindow *frm_TipWindow = nullptr;
Tfrm_HTML_Segments *frm_HTML_Segments = nullptr;
Tfrm_Reference_List *frm_Reference_List = nullptr;
Tfrm_Domain_List *frm_Domain_List = nullptr;
Tfrm_Array_Generate *frm_Array_Generate = nullptr;
Tfrm_Escape_Manage *frm_Escape_Manage = nullptr;
Tfrm_Message_Save *frm_Message_Save = nullptr;
Tfrm_Line_Wrapping *frm_Line_Wrapping = nullptr;
Tfrm_Message_Remove *frm_Message_Remove = nullptr;
Tfrm_Save_Option *frm_Save_Option = nullptr;
Tfrm_Batch_Copy_Option *frm_Batch_Copy_Option = nullptr;
Tfrm_GoTo *frm_GoTo = nullptr;
Tfrm_Keyword_Filter *frm_Keyword_Filter = nullptr;
Tfrm_Merg_Select_File *frm_Merg_Select_File = nullptr;
Tfrm_Obsolet_Save *frm_Obsolet_Save = nullptr;
Tfrm_TM_New *frm_TM_New = nullptr;
Tfrm_Update *frm_Update = nullptr;
// A window added to the program needs a definition here plus a forward declaration and an extern
// in window_instances.h, all spelled the same; a missing definition shows up only as a link error,
// not a compile error.
Tfrm_Import_Text *frm_Import_Text = nullptr;
