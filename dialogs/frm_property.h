// The modal properties dialog of the open catalog: a column of page buttons and one page at a
// time — general statistics with the chart, the header fields, header comments, extended values,
// header errors, the header's notes for translators and the catalog's own settings.
#pragma once
#include "dialogs/catalog_properties.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QWidget;
class TChart_Image;
class TKeyboardLayout;
namespace zelGrid {
class TZelGrid;
}

class Tfrm_Property : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Property(QWidget *Owner = nullptr);

    // Page buttons, top to bottom, and the pages they show.
    QWidget *pnl_Buttons_Host = nullptr;
    QPushButton *bt_General = nullptr;
    QPushButton *bt_Header = nullptr;
    QPushButton *bt_Comments = nullptr;
    QPushButton *bt_Extended = nullptr;
    QPushButton *bt_Errors = nullptr;
    QPushButton *bt_Auto_Comments = nullptr;
    QPushButton *bt_Settings = nullptr;
    QStackedWidget *pnl_Host = nullptr;
    QWidget *pnl_General = nullptr;
    QWidget *pnl_Header = nullptr;
    QWidget *pnl_Comments = nullptr;
    QWidget *pnl_Extended = nullptr;
    QWidget *pnl_Errors = nullptr;
    QWidget *pnl_Auto_Comments = nullptr;
    QWidget *pnl_Settings = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *bt_Cancel = nullptr;

    // General page.
    QLabel *lbl_Msg_Total = nullptr;
    QLabel *lbl_Translated = nullptr;
    QLabel *lbl_Per_Translated = nullptr;
    QLabel *lbl_Fuzzy = nullptr;
    QLabel *lbl_Per_Fuzzy = nullptr;
    QLabel *lbl_Untranslated = nullptr;
    QLabel *lbl_Per_Untranslated = nullptr;
    QLabel *lbl_Approved = nullptr;
    QLabel *lbl_Rejected = nullptr;
    QLabel *lbl_Plurals = nullptr;
    QLabel *lbl_Obsolete = nullptr;
    QLabel *lbl_Errors = nullptr;
    QLabel *lbl_Warnings = nullptr;
    QLabel *lbl_Characters = nullptr;
    QLabel *lbl_Characters_Translated = nullptr;
    QLabel *lbl_Per_Untranslated_Chars = nullptr;
    QLabel *lbl_Wordcount = nullptr;
    QLabel *lblFileName = nullptr;
    QLabel *lblFilePath = nullptr;
    QWidget *pnl_Chart = nullptr;
    TChart_Image *img = nullptr;
    QLabel *lbl_Bar_Info = nullptr;
    QMenu *pop_File = nullptr;
    QAction *mnu_Copy_to_Clipboard = nullptr;
    QAction *mnu_Locate_In_Folder = nullptr;

    // Header page.
    QLineEdit *txt_Project_Id = nullptr;
    QLineEdit *txt_BugTo = nullptr;
    QLineEdit *txt_Pot_Date = nullptr;
    QLineEdit *txt_Revision_Date = nullptr;
    QLineEdit *txt_Last_Translator = nullptr;
    QLineEdit *txt_Lang_Team = nullptr;
    QLineEdit *txt_Lang_Code = nullptr;
    QPushButton *bt_Brows_Langs = nullptr;
    QLineEdit *txt_Mime = nullptr;
    QLineEdit *txt_Content_Type = nullptr;
    QComboBox *cmb_CharSet = nullptr;
    QLineEdit *txt_Encoding = nullptr;
    QPlainTextEdit *txt_Plural_Form = nullptr;
    QPushButton *bt_Brows_Plurals = nullptr;
    QLineEdit *txt_Plural_Count = nullptr;
    QCheckBox *chk_Adjust_Plural_Entries = nullptr;
    QLabel *lbl_Plural_Hint = nullptr;
    QPushButton *lbl_Change_Header = nullptr;
    QMenu *pop_Header = nullptr;
    QAction *mnu_Fill_From_Profile = nullptr;
    QAction *mnu_Fill_From_Initial = nullptr;

    // Header comments, extended values and header errors pages.
    zelGrid::TZelGrid *g = nullptr;
    QPushButton *bt_Default = nullptr;
    zelGrid::TZelGrid *g_Extended = nullptr;
    zelGrid::TZelGrid *g_Errors = nullptr;
    QPushButton *bt_Remove_Illigal = nullptr;

    // Notes and settings pages.
    QTextEdit *rtf_Comments = nullptr;
    QCheckBox *chk_Paragraphed = nullptr;
    QComboBox *cmb_LineBreak = nullptr;
    QComboBox *cmb_Accelerator = nullptr;
    QCheckBox *chk_RtoL = nullptr;
    QLabel *lbl_Keyboard_input = nullptr;
    QComboBox *cmb_Local_Keyboard = nullptr;
    QPushButton *bt_Apply = nullptr;

    QPushButton *Current_Page_Button = nullptr;
    QString Page_Name;

    // Opens the named page ("General", "Header", "Comments", "Extended", "Errors", "Auto_Comments",
    // "Settings") at the next showing; another name does nothing.
    void Show_Page(const QString &Name);
    void Show();
    int ShowModal();
    void Localize();

    void FormShow();
    void Switch_Page(QPushButton *Button);
    void Fill_General_Statistics();
    void Fill_Chart();
    void Show_Header_Fields();
    void Show_Header_Comments();
    void Show_Extended_Values();
    void Show_Header_Errors();
    void Show_Auto_Comments(bool Paragraphed);
    void Show_Settings();
    void btOkClick();
    void bt_ApplyClick();
    void chk_RtoLClick();
    void bt_Brows_LangsClick();
    void bt_Brows_PluralsClick();
    void Fill_Fields_From_Profile();
    void Fill_Empty_Fields_From_Template();
    void bt_DefaultClick();
    void bt_Remove_IlligalClick();
    void mnu_Copy_to_ClipboardClick();
    void mnu_Locate_In_FolderClick();

    // The Header page's fields and the comment rows as they stand.
    uProperty::THeader_Fields Fields() const;
    QStringList Comment_Rows() const;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Shows the page Step places after the current one (before it when negative), passing over
    // disabled pages, and gives its button the focus.
    void Step_Page(int Step);
    QList<QPushButton *> Page_Buttons() const;
    QWidget *Page_Of(QPushButton *Button) const;
    void Reset_Page_Buttons();
    void Set_Comment_Rows(const QStringList &Rows);
    void txt_Plural_FormChange();
    void txt_Plural_CountChange();
    QList<QLineEdit *> Item_Fields() const;

    TKeyboardLayout *FKeyboard = nullptr;
    // What the header pages showed, so OK on an unchanged dialog stores nothing.
    uProperty::THeader_Fields FShown_Fields;
    QStringList FShown_Comments;
};
