// The template editor: the export templates of the templates folder, the chosen one in editable
// fields, a preview of its result on the open catalog, new and saved templates, and the generated file.
#pragma once
#include <QDialog>

class QInputDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QSplitter;
class QToolButton;
class QWidget;
class TZelRichEdit;

class Tfrm_Array_Generate : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Array_Generate(QWidget *Owner = nullptr);

    QSplitter *Splitter1 = nullptr;
    QWidget *Panel3 = nullptr;
    QWidget *pnl_List = nullptr;
    QLabel *lbl_Template_Files = nullptr;
    QToolButton *bt_Menu = nullptr;
    QListWidget *lst_Templates = nullptr;
    QMenu *pop_Templates = nullptr;
    QAction *mnu_New = nullptr;
    QAction *mnu_Save = nullptr;
    QWidget *pnl_Host = nullptr;
    QLabel *lbl_Template = nullptr;
    QLineEdit *txt_Template = nullptr;
    QPushButton *bt_Generate = nullptr;
    QLabel *lbl_File_Extension = nullptr;
    QLineEdit *txt_Extension = nullptr;
    QPushButton *bt_Show_Escape = nullptr;
    QLabel *lbl_Right_click = nullptr;
    QLabel *lbl_Start_Block = nullptr;
    QLabel *lbl_Loop_Block = nullptr;
    QLabel *lbl_End_Block = nullptr;
    TZelRichEdit *txt_Start_Block = nullptr;
    TZelRichEdit *txt_Loop_Block = nullptr;
    TZelRichEdit *txt_End_Block = nullptr;
    QMenu *pop_Expressions = nullptr;
    QLabel *lbl_Result_Example = nullptr;
    QPushButton *bt_Refresh = nullptr;
    TZelRichEdit *txt_Code = nullptr;
    QLabel *lbl_RTL_Mark = nullptr;
    // Asks the name of a new template (shown through the modal seam).
    QInputDialog *dlg_Name = nullptr;

    void Show();
    void Localize();
    void Fill_Template_List();
    void Show_Template();
    void Highlight_Placeholders();
    // 6 Save, 7 No, 2 Cancel.
    int Ask_Save_Template();
    // Saves the template, asking at every save while another program's change is in its file:
    // Reload shows the file as it is (nothing saved), Overwrite replaces it, Cancel keeps both.
    // True when the template was written.
    bool Save_Template_Asking(bool *Reloaded = nullptr);
    // The template's file read again into the editor, the edits let go.
    void Reload_Template();
    // Loads the named template into the editor as unmodified, standing at Row of the list.
    void Open_Template(const QString &Name, qint64 Row);
    void Preview_Template();
    // Takes the four fields into the template and writes the generated file; False when nothing was written.
    bool Generate_And_Save(const QString &FileName);
    void lst_TemplatesClick();
    void mnu_NewClick();
    void mnu_SaveClick();
    void bt_GenerateClick();
    void bt_Show_EscapeClick();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void reject() override;

private:
    void Take_Fields();
    void Block_Changed(TZelRichEdit *Editor, QString &Block);
    void Expressions_Popup(TZelRichEdit *Editor, const QPoint &Pos);
    void Mark_Changed(QWidget *Field);
    void Reset_Colours();
    bool Has_Selection() const;

    bool FLoading = false;
    bool Placed = false;
};
