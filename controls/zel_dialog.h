// TZelDialog: the borderless white base dialog of the small option dialogs, with a title strip,
// a close mark and a Cancel button; the user moves it by dragging its body or its title.
#pragma once
#include "controls/zel_label.h"

#include <QDialog>
#include <QPoint>

class QPushButton;

class TZelDialog : public QDialog {
    Q_OBJECT
public:
    explicit TZelDialog(QWidget *Owner = nullptr);

    TZelLabel *lbl_Title = nullptr;
    TZelLabel *lbl_Close_Icon = nullptr;
    QPushButton *bt_Cancel = nullptr;

    // Places the title across the top with three spaces before its trimmed caption. Descendants
    // that override it call it first.
    virtual void FormShow();
    // The window's title: the title strip's caption as it reads.
    QString Title_Text() const;
    // The close mark's hint in the interface language; the descendants' Localize does the rest.
    void Localize_Frame();
    void bt_CancelClick();
    // Starts moving the dialog with the mouse (bound to the form and to the title).
    void FormMouseDown(Qt::MouseButton Button, const QPoint &Global_Pos);
    void lbl_Close_IconMouseDown();
    void lbl_Close_IconMouseEnter();
    void lbl_Close_IconMouseLeave();

protected:
    virtual void FormPaint(Graphics::TCanvas &Canvas);
    void showEvent(QShowEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Place_Close_Icon();
    // The dialog's first control the keyboard stops at, after the base's Cancel.
    QWidget *First_Control() const;
    bool Drag_Move(QMouseEvent *Event);

    bool FDragging = false;
    QPoint FDrag_Offset;  // global press point minus the dialog's position
};
