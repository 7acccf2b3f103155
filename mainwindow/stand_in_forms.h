// The windows of the dialogs, production tools and translation memory that are not built yet, and
// the main window's own start, go-to, column and tip windows: each is its class with its global
// instance and the members the main window uses. Showing one says that the window is not available.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_option_dialogs.h"
#include "foundation/languages.h"
#include "mainwindow/frm_columns_to_show.h"
#include "mainwindow/frm_goto.h"
#include "mainwindow/frm_tip_window.h"
#include "mainwindow/frm_intro.h"
#include "mainwindow/frm_local_test.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class QAction;

// A window that is not built yet. Show and ShowModal tell the user so through the message box and
// open nothing; the window is never visible.
class TStand_In_Form : public QDialog {
    Q_OBJECT
public:
    // Window_Name: the window's name as the user knows it ("Options", "Catalog Properties").
    TStand_In_Form(const QString &Window_Name, QWidget *Owner);
    QString Window_Name() const { return FWindow_Name; }
    void Show();
    // Always "cancelled" (0).
    int ShowModal();

private:
    QString FWindow_Name;
};

#define TARNELO_STAND_IN(Class, Name)                                                                       \
    class Class : public TStand_In_Form {                                                                   \
    public:                                                                                                 \
        explicit Class(QWidget *Owner = nullptr) : TStand_In_Form(QStringLiteral(Name), Owner) {}

// ---- The main window's own windows, built with later parts of the main window ----

// ---- Catalog dialogs and viewers ----
TARNELO_STAND_IN(Tfrm_Options, "Options")
    // Writes the catalog file-type icons into icons/ when missing.
    void Save_File_Icons();
    void Localize() {}
};

TARNELO_STAND_IN(TfrmShow_Verify, "Verification Results")
    void Show_Results(bool Reverify, qint64 Tab);
};

TARNELO_STAND_IN(Tfrm_Pretty_Text, "Pretty Text")
    void Show_Source(const QString &Text) { Source = Text; }
    void Show_Translation(const QString &Text) { Translation = Text; }
    QString Source;
    QString Translation;
};

TARNELO_STAND_IN(Tfrm_HTML_Segments, "Tagged Text Editor")
    void Show_Message_Segments(const TPoEntry &) {}
    bool Changed = false;
};

TARNELO_STAND_IN(Tfrm_View_Result, "Preview Pre-Saved Catalog")
    void Load_Result() {}
    void Sync_To_Index(qint64) {}
    QCheckBox *chk_Sync = new QCheckBox(this);
    TZelGrid *g = new TZelGrid(this);
    bool Busy = false;
};

TARNELO_STAND_IN(Tfrm_View_Source, "View Catalog Source")
    void Load_Source() {}
    void Sync_To_Index(qint64) {}
    void Scroll_To_Selected() {}
    QCheckBox *chk_Sync = new QCheckBox(this);
    TZelGrid *g = new TZelGrid(this);
    bool Busy = false;
};

TARNELO_STAND_IN(Tfrm_Property, "Catalog Properties")
    void Show_Page(const QString &Name) { Page = Name; }
    QString Page;
};

TARNELO_STAND_IN(Tfrm_Message_Editor, "Message Editor")
    void Load_Message(qint64) {}
    TZelRichEdit *txt_Id = new TZelRichEdit(this);
    TZelRichEdit *txt_Msg = new TZelRichEdit(this);
};

TARNELO_STAND_IN(Tfrm_Reference_List, "Filter by Reference")
    void Load_References(const QList<TReference> &) {}
    TPoList *Po_List = nullptr;
    bool Ok = false;
    QString Reference;
};

TARNELO_STAND_IN(Tfrm_Domain_List, "Filter by Domain")
    void Load_Domains(const QList<TDomain> &) {}
    TPoList *Po_List = nullptr;
    bool Ok = false;
    QString Domain;
};

TARNELO_STAND_IN(Tfrm_Keyword_Filter, "Filter by Keyword")
};

TARNELO_STAND_IN(Tfrm_FindAndReplace, "Replace")
};

TARNELO_STAND_IN(Tfrm_FindAndTranslate, "Find & Translate")
};

TARNELO_STAND_IN(Tfrm_Obsolet_Save, "Save Obsolete Messages")
};

TARNELO_STAND_IN(Tfrm_About, "About Tarnelo")
};

TARNELO_STAND_IN(Tfrm_Message_Remove, "Remove Selected Messages")
    bool Accepted = false;
};

TARNELO_STAND_IN(Tfrm_Message_Save, "Save Selected Messages")
};

TARNELO_STAND_IN(Tfrm_Line_Wrapping, "Page Width of Catalog File")
};

TARNELO_STAND_IN(Tfrm_Language_List, "Language List")
    // The picker's interface as its callers use it: Load_Languages, Set_Language(current code), show
    // modally (uDialogs::Exec_Modal), then read Selected, Selection and Use_Older_Code.
    void Load_Languages() {}
    void Set_Language(const QString &Text) { Language_Text = Text; }
    QString Language_Text;
    bool Selected = false;
    bool Loaded = false;
    TLanguag_Iso Selection;
    bool Use_Older_Code = false;
};

// ---- Catalog production ----
#include "production/frm_import_text.h"

TARNELO_STAND_IN(Tfrm_Merg_Select_File, "Update/Merge from File")
    bool Accepted = false;
    QLineEdit *txt_Base_File = new QLineEdit(this);
    QLineEdit *txt_Ref_File = new QLineEdit(this);
};

TARNELO_STAND_IN(Tfrm_Merge, "Update and Merge")
    QString Ref_File;
};

#include "production/frm_new_catalog.h"

TARNELO_STAND_IN(Tfrm_GetText_Manager, "xgettext Command Manager")
    void Localize() {}
};

TARNELO_STAND_IN(Tfrm_Keywords_Select, "Keywords")
};

TARNELO_STAND_IN(Tfrm_Extension_Select, "File Extensions")
};

#include "production/frm_array_generate.h"

#include "production/frm_escape_manage.h"

TARNELO_STAND_IN(Tfrm_Update, "Update Catalog")
};

// ---- Translation memory, projects and file lists ----
TARNELO_STAND_IN(Tfrm_MT, "Translation Suggestion")
    QPushButton *btRefresh = nullptr;
};

TARNELO_STAND_IN(Tfrm_TM_Manager, "Translation Memory Manager")
    QAction *mnu_Open = nullptr;
};

TARNELO_STAND_IN(Tfrm_TM_New, "New Translation Memory")
};

TARNELO_STAND_IN(Tfrm_Find_List, "Find in Files")
};

TARNELO_STAND_IN(Tfrm_Recent_Files_Manage, "Recent Files")
};

TARNELO_STAND_IN(Tfrm_Project_Files_Manage, "Project Manager")
};

#undef TARNELO_STAND_IN

// The default project file of the find-in-files window.
extern QString Default_Project;

extern Tfrm_Local_Test *frm_Local_Test;
extern Tfrm_Intro *frm_Intro;
extern Tfrm_Property *frm_Property;
extern Tfrm_Find_List *frm_Find_List;
extern Tfrm_MT *frm_MT;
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
extern Tfrm_Import_Text *frm_Import_Text;
