// The global instances of the long-lived windows, made and freed by the program block: null while
// a window does not exist. Their classes sit in the window libraries above this one; a unit that
// uses an instance includes its window's header.
#pragma once
#include <QString>

// Forward declarations are enough because this header only declares pointers. Keeping the window
// headers out means a unit that includes this one does not pull in every window. A unit that calls
// a member through one of these pointers gets an incomplete-type compile error until it includes
// that window's header.
class TfrmColumns_To_Show;
class TfrmShow_Verify;
class Tfrm_About;
class Tfrm_Array_Generate;
class Tfrm_Batch_Copy_Option;
class Tfrm_Domain_List;
class Tfrm_Escape_Manage;
class Tfrm_Extension_Select;
class Tfrm_FindAndReplace;
class Tfrm_FindAndTranslate;
class Tfrm_Find_List;
class Tfrm_GetText_Manager;
class Tfrm_GoTo;
class Tfrm_HTML_Segments;
class Tfrm_Import_Text;
class Tfrm_Intro;
class Tfrm_Keyword_Filter;
class Tfrm_Keywords_Select;
class Tfrm_Language_List;
class Tfrm_Line_Wrapping;
class Tfrm_Local_Test;
class Tfrm_MT;
class Tfrm_Merg_Select_File;
class Tfrm_Merge;
class Tfrm_Message_Editor;
class Tfrm_Message_Remove;
class Tfrm_Message_Save;
class Tfrm_New_Catalog;
class Tfrm_Obsolet_Save;
class Tfrm_Options;
class Tfrm_Plural_Action_Option;
class Tfrm_Pretty_Text;
class Tfrm_Project_Files_Manage;
class Tfrm_Property;
class Tfrm_Recent_Files_Manage;
class Tfrm_Reference_List;
class Tfrm_Save_Option;
class Tfrm_TM_Manager;
class Tfrm_TM_New;
class Tfrm_TipWindow;
class Tfrm_Update;
class Tfrm_View_Result;
class Tfrm_View_Source;

// The default project file of the find-in-files window.
extern QString Default_Project;

// Declarations only: each has exactly one definition, in window_instances.cpp, starting at
// nullptr. The order here mirrors that file and has no effect. A name spelled differently from its
// definition there fails at link time once it is used.
extern Tfrm_Local_Test *frm_Local_Test;
extern Tfrm_Intro *frm_Intro;
extern Tfrm_Property *frm_Property;
extern Tfrm_Find_List *frm_Find_List;
extern Tfrm_MT *frm_MT;
// This name and its class have no underscore after frm, unlike most others; they are used exactly
// as spelled here, in the forward declaration and in the definition.
extern TfrmShow_Verify *frmShow_Verify;
extern Tfrm_View_Source *frm_View_Source;
extern Tfrm_Pretty_Text *frm_Pretty_Text;
extern Tfrm_Merge *frm_Merge;
extern Tfrm_About *frm_About;
extern Tfrm_Plural_Action_Option *frm_Plural_Action_Option;
extern Tfrm_View_Result *frm_View_Result;
extern TfrmColumns_To_Show *frmColumns_To_Show;
extern Tfrm_FindAndTranslate *frm_FindAndTranslate;
extern Tfrm_FindAndReplace *frm_FindAndReplace;
extern Tfrm_Message_Editor *frm_Message_Editor;
extern Tfrm_Recent_Files_Manage *frm_Recent_Files_Manage;
extern Tfrm_Project_Files_Manage *frm_Project_Files_Manage;
extern Tfrm_TM_Manager *frm_TM_Manager;
extern Tfrm_Options *frm_Options;
extern Tfrm_Keywords_Select *frm_Keywords_Select;
extern Tfrm_Extension_Select *frm_Extension_Select;
extern Tfrm_GetText_Manager *frm_GetText_Manager;
extern Tfrm_New_Catalog *frm_New_Catalog;
extern Tfrm_Language_List *frm_Language_List;
extern Tfrm_TipWindow *frm_TipWindow;
extern Tfrm_HTML_Segments *frm_HTML_Segments;
extern Tfrm_Reference_List *frm_Reference_List;
extern Tfrm_Domain_List *frm_Domain_List;
extern Tfrm_Array_Generate *frm_Array_Generate;
extern Tfrm_Escape_Manage *frm_Escape_Manage;
extern Tfrm_Message_Save *frm_Message_Save;
extern Tfrm_Line_Wrapping *frm_Line_Wrapping;
extern Tfrm_Message_Remove *frm_Message_Remove;
extern Tfrm_Save_Option *frm_Save_Option;
extern Tfrm_Batch_Copy_Option *frm_Batch_Copy_Option;
extern Tfrm_GoTo *frm_GoTo;
extern Tfrm_Keyword_Filter *frm_Keyword_Filter;
extern Tfrm_Merg_Select_File *frm_Merg_Select_File;
extern Tfrm_Obsolet_Save *frm_Obsolet_Save;
extern Tfrm_TM_New *frm_TM_New;
extern Tfrm_Update *frm_Update;
// A raw pointer does not reset itself when its window is freed. The rule that these are null while
// a window does not exist holds only as long as the code that frees a window also nulls its
// pointer.
extern Tfrm_Import_Text *frm_Import_Text;
