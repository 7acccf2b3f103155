// The about box: the program's name, version, build date and the translators of the interface.
#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Borderless; dragged by its body.
class Tfrm_About : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_About(QWidget *Owner = nullptr);

    QLabel *img_Logo = nullptr;
    QLabel *lbl_Shadow = nullptr;
    QLabel *lbl_App_Name = nullptr;
    QLabel *lbl_Bit = nullptr;
    QLabel *lbl_Editor = nullptr;
    QLabel *lbl_Version = nullptr;
    QLabel *lbl_Date = nullptr;
    QLabel *lbl_Translators = nullptr;
    QPlainTextEdit *txt_Translators = nullptr;
    QPushButton *bt_Ok = nullptr;

    // Shown beside the main window, not modal.
    void Show();
    void FormShow();
    void Localize();

protected:
    void showEvent(QShowEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;

private:
    bool FDragging = false;
    QPoint FDrag_Offset;
};
