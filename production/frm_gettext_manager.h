// The xgettext command manager: source files, settings and the build page of an extraction of
// messages from source code into a new catalog template. One long-lived window, not modal.
#pragma once
#include "foundation/seam_scope.h"
#include "production/gettext_command.h"
#include "production/gettext_settings.h"
#include "production/source_files.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;

// Test seam for the folder dialog: (caption, start folder) -> chosen folder, '' = cancel.
using TFolder_Dialog_Hook = std::function<QString(const QString &Caption, const QString &Start)>;
// An empty hook restores the real dialog; the hook it replaced is returned.
TFolder_Dialog_Hook Set_Folder_Dialog_Hook(TFolder_Dialog_Hook Hook);
class TFolder_Dialog_Hook_Scope : public Foundation::TSeam_Scope<TFolder_Dialog_Hook> {
public:
    explicit TFolder_Dialog_Hook_Scope(TFolder_Dialog_Hook Hook) : TSeam_Scope(&Set_Folder_Dialog_Hook, std::move(Hook))
    {}
};

class Tfrm_GetText_Manager : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_GetText_Manager(QWidget *Owner = nullptr);

    TGetText Settings;
    // The settings as last read from a document or written there, and that document: a save over
    // it writes only what changed since, so another window's change to it stays.
    TGetText Settings_Read;
    QString Settings_Read_File;
    // The default settings as this window last read or wrote them, when it did: "Set as default"
    // writes only what changed since, whichever document the settings came from.
    std::optional<TGetText> Default_Read;
    QString Current_Page;  // "Source", "Parser", "Options", "Build", "Help" or empty
    bool Defaults_Loaded = false;
    QString Output_To_Open;
    bool Loading = false;

    // Side buttons and pages.
    QPushButton *bt_Source, *bt_Parser, *bt_Build, *bt_Options, *bt_Help, *bt_Close;
    QStackedWidget *pnl_Host;
    QWidget *pnl_Source_Host, *pnl_Parser_Host, *pnl_Build_Host, *pnl_Option_Host, *pnl_Help_Host;

    // Source files page.
    QLabel *lbl_Source_Input_Folder, *lbl_File_Extensions, *lbl_FilesTo_Scan, *lbl_Files_From_File_List;
    QLabel *lbl_Menu_Guide, *lbl_File_Count;
    QLineEdit *txt_Base_Folder, *txt_Extension, *txt_List_FileName;
    QPushButton *bt_Add_Base_Folder, *bt_Refresh, *bt_Select_Extension, *bt_Move_Up, *bt_Move_Down;
    QPushButton *bt_Brows_File_List, *lbl_Font;
    QListWidget *lst_Files_Included;
    QMenu *mnu_Files;
    QMenu *mnu_Exclude, *mnu_Include, *mnu_Remove;
    QAction *mnu_Exclude_Files, *mnu_Exclude_Folder, *mnu_Exclude_Extension;
    QAction *mnu_Include_Files, *mnu_Include_Folder, *mnu_Include_Extension;
    QAction *mnu_Remove_Files, *mnu_Remove_Folder, *mnu_Remove_Extension;
    QAction *mnu_Select_All, *mnu_Open_External, *mnu_Locate, *mnu_Copy_List, *mnu_Save_List;

    // Settings page.
    QLabel *lbl_Parser, *lbl_Source_Language, *lbl_Source_Encoding, *lbl_Keywords;
    QLabel *lbl_Copyright_Holder, *lbl_Package_Name, *lbl_Package_Version, *lbl_Bugs_Address;
    QComboBox *cmb_Parsers, *cmb_Language;
    QLineEdit *txt_Source_Encoding, *txt_Commente_Tag;
    QCheckBox *chk_Comment_Tag, *chk_Omit_Header;
    QWidget *pnl_Header;
    QLineEdit *txt_Copyright_Holder, *txt_Package_Name, *txt_Package_Version, *txt_Bugs_Address;
    QPlainTextEdit *txt_Keywords;
    QPushButton *bt_Select_Keyword;

    // More settings page.
    QCheckBox *chk_Join_Existing, *chk_Extract_All, *chk_No_Location, *chk_No_Wrap, *chk_Set_Page_Width;
    QCheckBox *chk_Indented, *chk_Strict_Uniforum, *chk_Force_Po_Output, *chk_Trigraph, *chk_Debug, *chk_Escape;
    QCheckBox *chk_Prefix, *chk_Suffix;
    QLineEdit *txt_Page_Width, *txt_Msgstr_Prefix, *txt_Msgstr_Suffix;
    QLabel *lbl_Flags;
    QPlainTextEdit *txt_Flags;
    QGroupBox *grp_Output_File_Type, *grp_Sorting, *grp_Library;
    QRadioButton *rb_Default_Output, *rb_Properties_Output, *rb_Strings_Output;
    QRadioButton *rb_Sort_Default, *rb_Sorted_Ouput, *rb_Sort_By_File;
    QRadioButton *rb_Lin_None, *rb_Qt, *rb_KDE, *rb_Boost;

    // Build page.
    QLabel *lbl_Output_file, *lbl_Parser_command, *lbl_ParserCommand_Output;
    QLineEdit *txt_Output;
    QPushButton *bt_Brows, *bt_Command_Options, *bt_Command_Run, *bt_Cancel_Run;
    QCheckBox *chk_Open_Ouput;
    QPlainTextEdit *txt_Command, *txtOutput;
    QMenu *mnu_Command_Options;
    QAction *mnu_Open_Command, *mnu_Save_Command, *mnu_Copy_Command, *mnu_Set_Default, *mnu_Restore_Default;

    // Help page.
    QTextEdit *rtf_Help;

    // The file list as the page shows it.
    TSource_Entries Entries() const;

    void Show();
    void Localize();
    void Show_Settings();
    void Update_Command();
    void Select_Page(QPushButton *Button);
    void Open_Command_File(const QString &FileName);
    // Writes the settings to FileName, merged with it when it is the document they were read from.
    bool Save_Settings_To(const QString &FileName, QString *Error = nullptr);
    void Fill_Parsers_Combo();
    void Fill_Languages_Combo(int ParserIndex);
    void Show_Keywords();
    void Show_Flags();

    void Scan_Folder(const QString &Folder);
    void Sync_Input_Files();
    void Update_File_Count();
    void Mark_Selected(TMark_Mode Mode);
    void Mark_By_Folder(TMark_Mode Mode);
    void Mark_By_Extension(TMark_Mode Mode);
    void Move_Up();
    void Move_Down();
    QString Selected_File_Path() const;
    // Names dropped from the desktop; ignored unless the source files page is shown.
    void Add_Dropped(const QStringList &Names);

    QString Validate_Command();
    void Run_Command();
    void Finish_Run(const QString &Output_File);
    void Open_Output_In_New_Window();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void Build_Source_Page();
    void Build_Parser_Page();
    void Build_Options_Page();
    void Build_Build_Page();
    void Wire_Settings();
    void Set_Entries(const TSource_Entries &Entries, int Current);
    void Entries_Changed();
    void Keywords_From_Memo();
    void Flags_From_Memo();
    void Width_From_Box();
    void Output_Changed();
    void Set_Keywords(const QStringList &Keywords);
    void Show_File_Menu(const QPoint &Global_Pos);
    void Browse_Folder();
    void Select_Extensions();
    void Open_Command();
    void Save_Command();
    void Save_File_List();
    void Ask_Close();
    void Append_Output(const QString &Text);
    // The help in the interface language, else the document beside the program.
    void Show_Help();

    // Owned by the window, so the window's close ends its run.
    TGetText_Runner Runner{this};
    bool Courier = false;
};
