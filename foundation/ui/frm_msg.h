// The message box window: a borderless white box that draws its own caption strip, heading and body,
// shows one of four icons and a centred button row, and answers keys before the focused button does.
// A box that comes unbidden takes no key until the keyboard has rested (input_hold.h).
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPixmap>

class QPainter;
class QPushButton;

// A picture that acts as a button (the close box and the help image).
class TMsg_Image : public QLabel {
    Q_OBJECT
public:
    explicit TMsg_Image(QWidget *parent = nullptr);
signals:
    void clicked();
    void entered();
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

class TfrmMsg : public QDialog {
    Q_OBJECT
public:
    enum class TButton_Set { Ok, Ok_Cancel, Abort_Retry_Ignore, Yes_No_Cancel, Yes_No, Retry_Cancel };

    explicit TfrmMsg(QWidget *parent = nullptr);

    // Stores the call and lays the box out (the form's show-time layout); the size is final afterwards.
    void Prepare(const QString &Text, const QString &Caption, quint32 Flags, const QString &Buttons = {});
    // The button set the flags choose.
    static TButton_Set Button_Set(quint32 Flags);
    // Custom captions cut at "," and the Arabic comma, trimmed; a last empty piece is dropped.
    static QStringList Split_Captions(const QString &Buttons);

    // The buttons of the current set, in their logical order (Yes, No, Cancel ...).
    QList<QPushButton *> Set_Buttons() const;
    // The code that Enter and Space give for the current button (0 where the table has none).
    int Current_Code() const;
    // The answer of Esc: Cancel where the set has it, else No, else Ok; 0 (no answer) for
    // Abort/Retry/Ignore, which has nothing to fall back on.
    static int Escape_Code(quint32 Flags);
    // The heading and the body as the box shows them, one under the other.
    QString Shown_Text() const;
    // Closes the box with the answer of Esc (a quit that waits for no one).
    void Cancel();

    quint32 Msg_Flags = 0;
    QString Msg_Text;
    QString Msg_Caption;
    int Current_Button = 1;
    int Button_Count = 0;
    int Msg_Result = 0;
    QString Msg_Buttons;
    QString Msg_Title;
    QString Msg_Body;

    QLabel *imgIcon = nullptr;
    TMsg_Image *imgHelp = nullptr;
    TMsg_Image *btClose = nullptr;
    QPushButton *btHelp = nullptr;
    QPushButton *btYes = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btNo = nullptr;
    QPushButton *btCancel = nullptr;
    QPushButton *btAbort = nullptr;
    QPushButton *btRetry = nullptr;
    QPushButton *btIgnore = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Choose(int Code);
    void btClick(QObject *sender);
    bool Form_Key_Down(QKeyEvent *event);
    void Move_Current(int Step);
    int Paint_Texts(QPainter *Painter);
    void Place_Buttons(int H);
    void Paint_Caption(QPainter &Painter);
    QFont Measure_Font() const;
    QFont Heading_Font() const;
    QFont Body_Font() const;

    QPixmap pic_Info;
    QPixmap pic_Asc;
    QPixmap pic_Stop;
    QPixmap pic_Warning;
    QPixmap pic_Close;
    QPixmap pic_Close_L;
    // A line wider than the screen allows is wrapped instead of widening the box past it.
    bool FWrap = false;
};
