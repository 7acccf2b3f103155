// The options dialog: the user's options on four pages (General, Display, Validation, Profile), the
// interface language and the file-type association. Apply and OK store the options, apply them to
// the open catalog and the main window, and write user/options.sml.
#pragma once
#include "controls/fram_font.h"
#include "dialogs/options_values.h"
#include "foundation/local_text.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

class Tfrm_Options : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Options(QWidget *Owner = nullptr);

    // Pages and their buttons.
    QPushButton *bt_General = nullptr;
    QPushButton *bt_Display = nullptr;
    QPushButton *bt_Validation = nullptr;
    QPushButton *bt_Profile = nullptr;
    QStackedWidget *pnl_Host = nullptr;
    QWidget *pnl_General_Host = nullptr;
    QWidget *pnl_Grid_Host = nullptr;
    QWidget *pnl_Validation_Host = nullptr;
    QWidget *pnl_Profile_Host = nullptr;
    QPushButton *bt_Ok = nullptr;
    QPushButton *bt_Cancel = nullptr;
    QPushButton *bt_Apply = nullptr;

    // Profile.
    QLineEdit *txt_Translator_Name = nullptr;
    QLineEdit *txt_Translator_Email = nullptr;
    QLineEdit *txt_Language = nullptr;
    QToolButton *bt_Brows_Langs = nullptr;
    QLineEdit *txt_Lang_Code = nullptr;
    QLineEdit *txt_Lang_Team = nullptr;
    QLineEdit *txt_Lang_Team_Address = nullptr;
    QPlainTextEdit *txt_Plural_Form = nullptr;
    QToolButton *bt_Brows_Plurals = nullptr;
    QLineEdit *txt_Developer_Email = nullptr;

    // Display.
    QCheckBox *chk_Auto_Row_Height = nullptr;
    QCheckBox *chk_Reference = nullptr;
    QCheckBox *chk_Context = nullptr;
    QCheckBox *chk_Line_Number = nullptr;
    QCheckBox *chk_Text_Length = nullptr;
    QCheckBox *chk_Domain = nullptr;
    QCheckBox *chk_Alternate_Language = nullptr;
    Tfram_Font *fram_Grid_Font = nullptr;
    Tfram_Font *Fram_MsgId_Font = nullptr;
    Tfram_Font *Fram_MsgStr_Font = nullptr;

    // Validation.
    QCheckBox *chk_Verify_On_Open = nullptr;
    QCheckBox *chk_Skip_Verify_Larg_Files = nullptr;
    QCheckBox *chk_Validate_Format = nullptr;
    QCheckBox *chk_Show_Warning_On_Translation_Error = nullptr;
    QCheckBox *chk_Validate_Tags = nullptr;
    QCheckBox *chk_Validate_Punctuations = nullptr;
    QCheckBox *chk_Validate_DoublSpace = nullptr;
    QCheckBox *chk_Validate_Length = nullptr;
    QCheckBox *chk_Validate_Numbers = nullptr;
    QCheckBox *chk_Create_Mo_File = nullptr;

    // General.
    QLineEdit *txt_Editor_Path = nullptr;
    QPushButton *bt_Brows = nullptr;
    QLineEdit *txt_Editor_Params = nullptr;
    QToolButton *lbl_Show_Editors_Params = nullptr;
    QMenu *pop_Editors_Params = nullptr;
    QLineEdit *txt_Active_TM = nullptr;
    QPushButton *bt_Brows_TM = nullptr;
    QCheckBox *chk_Load_On_Start = nullptr;
    QComboBox *cmb_Keyboard = nullptr;
    QComboBox *lst_Languages = nullptr;

    // File association: one row per type, in the order .pot, .po, .mo.
    QLineEdit *txt_Prog_Pot = nullptr;
    QLineEdit *txt_Prog_Po = nullptr;
    QLineEdit *txt_Prog_Mo = nullptr;
    QCheckBox *chk_Pot = nullptr;
    QCheckBox *chk_Po = nullptr;
    QCheckBox *chk_Mo = nullptr;
    QLabel *img_Pot = nullptr;
    QLabel *img_Po = nullptr;
    QLabel *img_Mo = nullptr;
    QPushButton *lbl_Change_Pot = nullptr;
    QPushButton *lbl_Change_Po = nullptr;
    QPushButton *lbl_Change_Mo = nullptr;
    QMenu *pop_Progs = nullptr;

    // Name of the page shown last; the dialog reopens on it.
    QString Last_Page;
    u_Localize::TLanguagesArray Local_Languages;
    bool Loading_Association = false;
    // The localization list is dropped down, or closed up with the choice about to come.
    bool Languages_Dropped = false;

    int ShowModal();
    void Show() { ShowModal(); }
    void FormShow();
    void Localize();
    void Load_Options();
    // Apply: stores, applies and writes the options, then the association. False when the options
    // file or the association could not be written (already reported).
    bool Save_Options();
    void bt_OkClick();
    void bt_ApplyClick();
    void bt_CancelClick();
    void Show_Page(const QString &Name);
    void bt_BrowsClick();
    void bt_Brows_TMClick();
    void bt_Brows_LangsClick();
    void bt_Brows_PluralsClick();
    void chk_Validate_FormatClick();
    void lst_LanguagesCloseUp(int Index);

    // File association.
    void Read_Associations();
    void Refresh_Association_View();
    // False with the reason when a file could not be written.
    bool Apply_File_Association(QString *Error);
    void Association_Click(int Type);
    void Change_Click(int Type);
    void Program_Chosen(int Type, const QString &Program);
    // Writes the catalog-type icons into the program's icons folder where they are missing.
    void Save_File_Icons();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Fill_Keyboards();
    void Fill_Localizations();
    void Choose_Language(bool Plural_Only);
    QLineEdit *Prog_Text(int Type) const;
    QCheckBox *Prog_Box(int Type) const;
    QLabel *Prog_Image(int Type) const;
    QPushButton *Prog_Change(int Type) const;

    QList<QLabel *> FLabels;     // in the order Localize names them
    QList<QGroupBox *> FGroups;  // likewise
};
