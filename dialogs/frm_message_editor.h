// The message editor: one entry's source and translation in large panes, with token insertion,
// highlighting, word wrap and direction per pane, stepping through the catalog and Apply.
#pragma once
#include "catalog/po_list.h"
#include "dialogs/given_apply.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolButton;
class QWidget;
class TZelRichEdit;
struct TCatalog_Change;

class Tfrm_Message_Editor : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Message_Editor(QWidget *Owner = nullptr);

    QWidget *pnl_Top = nullptr;
    QToolButton *bt_Save = nullptr;
    QToolButton *bt_Swap = nullptr;
    QToolButton *bt_Swap_Horz = nullptr;
    QToolButton *bt_Show_Tags = nullptr;
    QToolButton *bt_Show_Punc = nullptr;
    QToolButton *bt_Show_Mono = nullptr;
    QToolButton *bt_Previous_Message = nullptr;
    QToolButton *bt_Next_Message = nullptr;
    QToolButton *bt_Close = nullptr;
    QSplitter *splt = nullptr;
    QWidget *pnl_Id_Host = nullptr;
    QLabel *pnl_Original = nullptr;
    QToolButton *bt_WordWrap_Id = nullptr;
    TZelRichEdit *txt_Id = nullptr;
    QWidget *pnl_Msg_Host = nullptr;
    QLabel *pnl_Translation = nullptr;
    QToolButton *bt_WordWrap = nullptr;
    QToolButton *bt_ToggleBidi = nullptr;
    TZelRichEdit *txt_Msg = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Status_Panels[4] = {};
    QMenu *pop_Str = nullptr;
    QMenu *pop_Str_Insert = nullptr;
    // Why a pane shows only the beginning of its message; hidden while both show all of it.
    QLabel *lbl_In_Part = nullptr;

    // The entry loaded; -1 when none (also after another catalog replaced the open one).
    qint64 Index = -1;
    // The translation pane's text after the last load or Apply.
    QString Applied_Text;
    bool Highlight_Tags = true;
    bool Highlight_Punct = false;
    bool Mono_Font = false;

    void Show();
    void Load_Message(qint64 Index);
    // Stores the pane's translation into the entry now (the answer Apply to the window's question
    // while another command settles the editors).
    void bt_SaveClick();
    // Ctrl+S: the translation is applied and the catalog saved, as Ctrl+S saves in the main window.
    void Apply_And_Save();
    // Next (Forward) or Previous: asks about unapplied changes first (Apply passes the door); false
    // when cancelled.
    bool Step(bool Forward);
    void Show_Caret_Position(TZelRichEdit *Editor);
    // Inserts Text into the translation pane at its caret; the caret ends after it.
    void Insert_At_Caret(const QString &Text);
    // The main window's editors changed font: the panes follow.
    void Set_Source_Font(const QFont &Font);
    void Set_Translation_Font(const QFont &Font);
    void bt_SwapClick();
    void bt_Swap_HorzClick();
    void bt_Show_TagsClick();
    void bt_Show_PuncClick();
    void bt_Show_MonoClick();
    void bt_ToggleBidiClick();
    void Localize();
    void FormShow();

    // The main window's message-editor command: shows the window with entry I. Text typed and not
    // applied stays when I is the entry the window holds; before another entry is loaded it is asked
    // about as stepping asks. False when the user cancels (the window keeps its entry and text).
    bool Open_Message(qint64 I);

    // The window is shown with text typed and not applied.
    bool Has_Unapplied_Text() const;
    // While the window is shown, asks about text typed and not applied ("Apply changes?") and
    // applies it on request; false when the user cancels. Before the catalog is replaced or closed.
    bool Settle_Changes();

    // Closing asks about unapplied changes as stepping does; Cancel keeps the window open.
    void reject() override;

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Apply_View_Options(TZelRichEdit *Pane);
    void Pane_Key_Up(TZelRichEdit *Pane, int *Key, Qt::KeyboardModifiers Shift);
    void Show_Pane_Menu(TZelRichEdit *Pane, const QPoint &Pos);
    void Drop_Entry();
    // While nothing typed here waits to be applied, the panes show the message as the catalog holds
    // it now: a translation typed in the main window since the load is never applied back over.
    void Follow_Catalog();
    // The note and Apply follow whether the panes show their messages whole.
    void Show_In_Part_Note();
    void Even_Out_Panes();
    // Apply as the user gives it (the button, the answer Apply when stepping or closing): through
    // the main window's door, so while a console program runs on the catalog it is kept and done
    // afterwards.
    TCatalog_Change Apply_Change();
    void Apply_Given(qint64 I);
    void Store_Translation(qint64 I, const QString &Text);
    // Asks about text typed and not applied; Apply is given through the door. False for Cancel.
    bool Give_Changes();
    // The text of an Apply given for the entry and not done yet, or null.
    const QString *Given_Text(qint64 I) const;

    // The Applies given and not done yet.
    std::vector<TGiven_Apply> Given_Applies;

    TPoMessage FMsgid;  // the loaded entry's source, to tell it again after bulk changes
    TPoMessage FMsgstr;  // the translation as loaded or applied, to see a change made elsewhere
    TZelRichEdit *FCaret_Pane = nullptr;  // the pane whose caret the status bar tells of
    bool FFilling = false;  // the translation pane is being filled, not typed into
};
