// The do-nothing services, and the registration of the main window's.
#include "workspace/main_window_services.h"

#include "workspace/catalog_change.h"

namespace {
// Supplies the fallback services that every call reaches until a main window registers its own,
// and the registration itself. Main_Window picks the registered object when there is one and this
// default otherwise, so callers never test for null. The defaults answer with empty rectangles,
// fonts and texts, -1 for indexes and columns, and false for loads and saves, and do nothing for
// commands. Change_Catalog alone does real work by default: it runs the change at once.
TMain_Window_Services No_Main_Window;
// Not owned: Set_Main_Window_Services stores the pointer only, so the registered services must
// outlive their registration or be replaced by null first.
TMain_Window_Services *Registered = nullptr;
}  // namespace

// Chosen on each call, so a reference kept from an earlier call still reaches the object
// registered then.
TMain_Window_Services &Main_Window() { return Registered ? *Registered : No_Main_Window; }

// Null returns every call to the do-nothing services; a second registration replaces the first
// without notice.
void Set_Main_Window_Services(TMain_Window_Services *Services) { Registered = Services; }

// False tells a window there is no main window to place itself over; Frame_Geometry and Geometry
// then give invalid empty rectangles and Window_Handle null.
bool TMain_Window_Services::Exists() const { return false; }
QRect TMain_Window_Services::Frame_Geometry() const { return {}; }
QRect TMain_Window_Services::Geometry() const { return {}; }
QWindow *TMain_Window_Services::Window_Handle() const { return nullptr; }
void TMain_Window_Services::Show_Entry(qint64) {}
void TMain_Window_Services::Reshow_Entry(qint64) {}
void TMain_Window_Services::Goto_Entry(qint64) {}
void TMain_Window_Services::Goto_File_Line(qint64) {}
void TMain_Window_Services::Select_Next_Row() {}
void TMain_Window_Services::Select_Previous_Row() {}
void TMain_Window_Services::Set_Translation(qint64, qint64, const QString &) {}
void TMain_Window_Services::Show_Plural_Tab(qint64) {}
QString TMain_Window_Services::Translation_Text() const { return {}; }
// -1 as no caret, like the -1 of Grid_Row_Of_Entry and the column queries; Grid_Row alone answers
// 0.
int TMain_Window_Services::Translation_Caret() const { return -1; }
QFont TMain_Window_Services::Source_Font() const { return {}; }
QFont TMain_Window_Services::Translation_Font() const { return {}; }
void TMain_Window_Services::Fill_Grid() {}
void TMain_Window_Services::Setup_Main_Grid() {}
void TMain_Window_Services::Build_Grid_Columns() {}
void TMain_Window_Services::Apply_View_Filter() {}
void TMain_Window_Services::Select_Grid_Row(qint64) {}
qint64 TMain_Window_Services::Grid_Row_Of_Entry(qint64) const { return -1; }
void TMain_Window_Services::Refresh_Grid_Translation_Cell(qint64) {}
void TMain_Window_Services::Set_Grid_Source_Cell(const TPoEntry &, qint64) {}
void TMain_Window_Services::Set_Grid_Translation_Cell(const TPoEntry &, qint64) {}
qint64 TMain_Window_Services::Grid_Col_Source() const { return -1; }
qint64 TMain_Window_Services::Grid_Col_Translation() const { return -1; }
int TMain_Window_Services::Grid_Row() const { return 0; }
QString TMain_Window_Services::Current_Cell(int) const { return {}; }
void TMain_Window_Services::Filter_By_Reference(const QString &) {}
void TMain_Window_Services::Filter_By_Domain(const QString &) {}
void TMain_Window_Services::Filter_By_Keyword(const QString &) {}
void TMain_Window_Services::Choose_Reference_Filter() {}
void TMain_Window_Services::Choose_Domain_Filter() {}
void TMain_Window_Services::Update_Status_Bar() {}
void TMain_Window_Services::Set_Status_Panel(int, const QString &) {}
void TMain_Window_Services::Show_Verifying() {}
void TMain_Window_Services::Set_Find_Text(const QString &) {}
void TMain_Window_Services::Find_And_Remember(const QString &) {}
// False from the loads and saves reads as nothing loaded or written, and Replace_Catalog's false
// as the user keeping the catalog, so Replace never runs.
bool TMain_Window_Services::Load_Current_File() { return false; }
void TMain_Window_Services::Open_File(const QString &) {}
bool TMain_Window_Services::Replace_Catalog(const std::function<void()> &) { return false; }
bool TMain_Window_Services::Save_Catalog() { return false; }
bool TMain_Window_Services::Save_As(const QString &) { return false; }
// Without a main window there is no door: no editor is settled, no console program waited for, and
// the change runs at once, hence true. Work must be set; Give passes only changes whose Work is.
bool TMain_Window_Services::Change_Catalog(const QString &, const TCatalog_Change &Change)
{
    Change.Work();
    return true;
}
void TMain_Window_Services::Open_Catalog_At_Line(const QString &, qint64, bool) {}
void TMain_Window_Services::Recent_Files_Changed() {}
void TMain_Window_Services::Own_File_Written(const QString &, const QByteArray &) {}
void TMain_Window_Services::Activate_TM(const QString &) {}
void TMain_Window_Services::Load_TM_From_Dialog() {}
void TMain_Window_Services::Select_Default_Project() {}
void TMain_Window_Services::Clear_Selection() {}
void TMain_Window_Services::Remove_Selected_Messages() {}
void TMain_Window_Services::Save_Selected_Messages() {}
void TMain_Window_Services::Show_Line_Wrapping_Dialog() {}
void TMain_Window_Services::Apply_Grid_Font(const TChosen_Font &) {}
void TMain_Window_Services::Apply_MsgId_Font(const TChosen_Font &) {}
void TMain_Window_Services::Apply_MsgStr_Font(const TChosen_Font &) {}
void TMain_Window_Services::Localize_Open_Forms() {}
void TMain_Window_Services::Apply_Catalog_Direction() {}
TKeyboardLayout *TMain_Window_Services::Keyboard_Layout() const { return nullptr; }
QByteArray TMain_Window_Services::Program_Icon_Svg() const { return {}; }
void TMain_Window_Services::Set_Editor_BiDi(TZelRichEdit *, bool) {}
void TMain_Window_Services::Set_Editor_Word_Wrap(TZelRichEdit *, bool) {}
void TMain_Window_Services::Set_Editor_View_Options(TZelRichEdit *, bool, bool, bool) {}
void TMain_Window_Services::Show_Token_Menu(const QString &, TZelRichEdit *, QMenu *,
                                            const std::function<void(QAction *)> &)
{}
