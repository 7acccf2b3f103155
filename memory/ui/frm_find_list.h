// Find in files: searches a text in the catalog files of the default project, in the recent files,
// or in both, lists every file holding it, and opens one in the main window (which then finds the
// text) or in a new copy of the program at the line of the first hit. Not modal.
#pragma once
#include <QListWidget>
#include <QPoint>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The result list, which says so on itself when a search found nothing.
class TFind_Result_List : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    bool Not_Found = false;

protected:
    void paintEvent(QPaintEvent *Event) override;
};

class Tfrm_Find_List : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Find_List(QWidget *Owner = nullptr);

    QWidget *pnl_Tool = nullptr;
    QLabel *lbl_Find = nullptr;
    QLineEdit *txtFind = nullptr;
    QPushButton *bt_Find = nullptr;
    QCheckBox *chk_Find_In_Recent = nullptr;
    QCheckBox *chk_Find_In_Project = nullptr;
    TFind_Result_List *lst = nullptr;
    QWidget *pnl_Bu = nullptr;
    QPushButton *bt_Open = nullptr;
    QCheckBox *chk_Open_in_New_Window = nullptr;
    QPushButton *bt_Close = nullptr;

    // Where the window's top-left corner goes when shown (none: where it was).
    QPoint Show_Position;
    // The file of the item selected at the last Open, and its line.
    QString Selected_File;
    qint64 Selected_Line = 0;

    void Show();
    void Localize();
    // Shows the window with Text in the search box, ticks the project or the recent files box,
    // and searches at once.
    void Search_For(const QString &Text, bool In_Project);
    void Find();
    void Open();
    bool Searching() const { return FSearching; }

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Update_Find_Button();
    void Search_Files(const QString &Text, const QStringList &Files, const QString &Base_Folder);
    void Place_On_Screen();
    bool FSearching = false;
};
