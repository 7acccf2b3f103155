// The new-catalog wizard: a source file (catalog, text, RTF or Word document), the header of the
// new catalog and whether it is a template, and the name it is saved under; Finish saves the new
// catalog and opens it in the main window.
#pragma once
#include "catalog/po_list.h"
#include "production/new_catalog.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class Tfrm_New_Catalog : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_New_Catalog(QWidget *Owner = nullptr);
    ~Tfrm_New_Catalog() override;

    // Source page.
    QWidget *pnl_Source = nullptr;
    QLabel *lbl_Select_source_type = nullptr;
    QRadioButton *rb_Catalog = nullptr;
    QRadioButton *rb_Text = nullptr;
    QRadioButton *rb_Rtf = nullptr;
    QRadioButton *rb_Word = nullptr;
    QGroupBox *gr_Options = nullptr;
    QCheckBox *chk_Detect_Paragraphs = nullptr;
    QCheckBox *chk_Split_Segments = nullptr;
    QLabel *lbl_Source_File = nullptr;
    QLineEdit *txt_Source_File = nullptr;
    QPushButton *bt_Brows = nullptr;
    // Property page.
    QWidget *pnl_Property = nullptr;
    QLabel *lbl_Properties = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *rb_Pot = nullptr;
    QRadioButton *rb_Po = nullptr;
    QLineEdit *txt_Project_Id = nullptr;
    QLineEdit *txt_BugTo = nullptr;
    QLineEdit *txt_Pot_Date = nullptr;
    QLineEdit *txt_Revision_Date = nullptr;
    QLineEdit *txt_Last_Translator = nullptr;
    QLineEdit *txt_Lang_Team = nullptr;
    QLineEdit *txt_Lang_Code = nullptr;
    QLineEdit *txt_Mime = nullptr;
    QLineEdit *txt_Content_Type = nullptr;
    QComboBox *cmb_CharSet = nullptr;
    QLineEdit *txt_Encoding = nullptr;
    QLineEdit *txt_Plural_Form = nullptr;
    QLineEdit *txt_Plural_Count = nullptr;
    QPushButton *bt_Brows_Langs = nullptr;
    QPushButton *bt_Brows_Plurals = nullptr;
    // Save page.
    QWidget *pnl_Save = nullptr;
    QLabel *lbl_Save_To = nullptr;
    QLineEdit *txt_Save_File_Name = nullptr;
    QPushButton *bt_Brows_Save = nullptr;
    // Buttons.
    QPushButton *bt_Cancel = nullptr;
    QPushButton *bt_Previous = nullptr;
    QPushButton *bt_Next = nullptr;
    QPushButton *bt_Finish = nullptr;
    QLabel *lbl_RTL_Mark = nullptr;

    // The catalog being built; made when the wizard is shown, read again by each Next from Source.
    std::unique_ptr<TPoList> New_Catalog;
    QString Page;
    QString Source_File;
    QString Save_File;
    qint64 Target = uNew_Catalog::Target_Pot;
    // True only after a successful Finish.
    bool Created = false;

    // Shows the wizard modally (through the modal seam); the dialog's result.
    int ShowModal();
    void Localize();

    // Reads the source into a new catalog and fills the properties; False (message shown) on failure.
    bool Create_Catalog_From_Source(const QString &FileName);
    void Show_Properties(TPoList &Catalog);
    void Store_Properties(TPoList &Catalog);
    bool Save_And_Open();

    uNew_Catalog::TNew_Catalog_Fields Fields() const;
    void Set_Fields(const uNew_Catalog::TNew_Catalog_Fields &F);

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    void FormShow();
    void Show_Page(const QString &Name);
    void bt_BrowsClick();
    void txt_Source_FileChange();
    void bt_NextClick();
    void bt_PreviousClick();
    void Target_Click(qint64 Value);
    void bt_Brows_LangsClick();
    void bt_Brows_PluralsClick();
    void txt_Save_File_NameChange();
    void bt_Brows_SaveClick();
    void bt_FinishClick();
    void bt_CancelClick();
    // Runs the language list; True when a language with a name was chosen, with its code and plural forms.
    bool Pick_Language(QString &Code, QString &Plural);
};
