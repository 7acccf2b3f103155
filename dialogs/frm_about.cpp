// The about box.
#include "dialogs/frm_about.h"
#include "foundation/ui/form_utils.h"

#include "build_info.h"
#include "dialogs/about_info.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "workspace/main_window_services.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// True only when the interface language's orientation is exactly "rtl"; Localize uses it to mirror
// the layout and FormShow uses it to place the box.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

}  // namespace

// Without a window frame the box has no title bar or border, so paintEvent draws the border and
// the mouse handlers below let it be dragged.
Tfrm_About::Tfrm_About(QWidget *Owner) : QDialog(Owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frm_About"));
    // Fixed, so the size that FormShow passes to About_Position is the one shown.
    setFixedSize(344, 244);
    QPalette Back = palette();
    Back.setColor(QPalette::Window, QColor(250, 254, 243));
    setPalette(Back);
    // Fills the frameless body with the pale colour set above.
    setAutoFillBackground(true);

    // The logo over its grey shadow square, offset 2 pixels.
    auto *Logo_Box = new QWidget(this);
    Logo_Box->setFixedSize(34, 34);
    lbl_Shadow = Named(new QLabel(Logo_Box), "lbl_Shadow");
    // Inside the 34 by 34 box the shadow covers (2,2) to (33,33) and the logo covers (0,0) to
    // (31,31), so the shadow shows only as a 2-pixel strip along the right and bottom.
    lbl_Shadow->setGeometry(2, 2, 32, 32);
    lbl_Shadow->setAutoFillBackground(true);
    QPalette Shade = lbl_Shadow->palette();
    Shade.setColor(QPalette::Window, QColor(201, 201, 201));
    lbl_Shadow->setPalette(Shade);
    // Only a shadow: the logo lies over it and a press on it drags the box like its body.
    lbl_Shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made after the shadow, so as the later sibling it is drawn above it.
    img_Logo = Named(new QLabel(Logo_Box), "img_Logo");
    img_Logo->setGeometry(0, 0, 32, 32);
    img_Logo->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    lbl_App_Name = Named(new QLabel(this), "lbl_App_Name");
    QFont Big = lbl_App_Name->font();
    Big.setPointSize(Big.pointSize() + 6);
    Big.setBold(true);
    lbl_App_Name->setFont(Big);
    lbl_Bit = Named(new QLabel(this), "lbl_Bit");
    lbl_Editor = Named(new QLabel(this), "lbl_Editor");
    lbl_Version = Named(new QLabel(this), "lbl_Version");
    lbl_Date = Named(new QLabel(this), "lbl_Date");
    lbl_Date->setLayoutDirection(Qt::LeftToRight);
    lbl_Translators = Named(new QLabel(this), "lbl_Translators");
    txt_Translators = Named(new QPlainTextEdit(this), "txt_Translators");
    txt_Translators->setReadOnly(true);
    lbl_Translators->setBuddy(txt_Translators);
    bt_Ok = Named(new QPushButton(this), "bt_Ok");
    // Enter presses Ok.
    bt_Ok->setDefault(true);

    auto *Main = new QVBoxLayout(this);
    Main->setContentsMargins(14, 12, 14, 12);
    auto *Head = new QHBoxLayout();
    Head->addWidget(Logo_Box, 0, Qt::AlignTop);
    auto *Names = new QVBoxLayout();
    auto *Name_Line = new QHBoxLayout();
    Name_Line->addWidget(lbl_App_Name);
    Name_Line->addWidget(lbl_Bit, 0, Qt::AlignBottom);
    Name_Line->addStretch(1);
    Names->addLayout(Name_Line);
    Names->addWidget(lbl_Editor);
    Names->addWidget(lbl_Version);
    Head->addLayout(Names, 1);
    Main->addLayout(Head);
    Main->addWidget(lbl_Date);
    Main->addWidget(lbl_Translators);
    Main->addWidget(txt_Translators, 1);
    auto *Buttons = new QHBoxLayout();
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Ok);
    Main->addLayout(Buttons);

    connect(bt_Ok, &QPushButton::clicked, this, [this] { close(); });
    // Texts are set before the first show; FormShow sets them again on every show.
    Localize();
}

void Tfrm_About::Show()
{
    // Above the main window and active, so the window manager shows it in front.
    if (Main_Window().Window_Handle()) {
        // Creates the native window, so windowHandle() is not null when the transient parent is
        // set.
        winId();
        windowHandle()->setTransientParent(Main_Window().Window_Handle());
    }
    show();
    raise();
    activateWindow();
    bt_Ok->setFocus();
}

void Tfrm_About::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void Tfrm_About::Localize()
{
    const bool Rtl = Rtl_Interface();
    // Mirrors the layouts, so in a right-to-left language the logo moves to the right side.
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // The window list and the task bar name the box.
    setWindowTitle(Local_Text(QStringLiteral("About Tarnelo")));
    // The date reads left to right; it stands at the far side from the logo.
    lbl_Date->setAlignment((Rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    lbl_Date->setToolTip(Local_Text(QStringLiteral("Last update")));
    lbl_Editor->setText(Local_Text(QStringLiteral("Translation Editor")));
    lbl_Version->setText(Local_Text(QStringLiteral("Version")) + u' ' + QStringLiteral(TARNELO_VERSION));
    lbl_Translators->setText(Local_Text(QStringLiteral("Translators")) + u':');
    // The translators of the interface language in use.
    const QStringList Lines = uAbout::Translator_Lines(Localization.Target_Language.Translators);
    txt_Translators->setPlainText(Lines.join(u'\n'));
    // With no translator lines, the label and the list are both hidden.
    lbl_Translators->setVisible(!Lines.isEmpty());
    txt_Translators->setVisible(!Lines.isEmpty());
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
}

void Tfrm_About::FormShow()
{
    Localize();
    // Taken again on each show, so a window icon set after construction still appears.
    img_Logo->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    lbl_App_Name->setText(QStringLiteral("Tarnelo"));
    const QScreen *Screen = QGuiApplication::primaryScreen();
    const QSize Screen_Size = Screen ? Screen->size() : QSize(1024, 768);
    // The global qualifier is needed because inside its own initializer, the unqualified name
    // would refer to this local variable.
    const QRect Main_Window = ::Main_Window().Frame_Geometry();
    // Placed from the main window's frame, the box's size, the screen size and the direction.
    move(uAbout::About_Position(Main_Window, size(), Screen_Size, Rtl_Interface()));
    lbl_Bit->setText(QStringLiteral("64-bit"));
    lbl_Date->setText(uAbout::Build_Date_Text(QelUtil::Get_Build_Date()));
}

void Tfrm_About::paintEvent(QPaintEvent *Event)
{
    QDialog::paintEvent(Event);
    QPainter Painter(this);
    Painter.setPen(QColor(160, 160, 160));
    // Shrunk by one pixel so the right and bottom edges fall inside the widget: in a 344 by 244
    // box the border runs from (0,0) to (343,243).
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tfrm_About::mousePressEvent(QMouseEvent *Event)
{
    // Only the left button drags; other buttons go to the dialog as usual.
    if (Event->button() != Qt::LeftButton)
        return QDialog::mousePressEvent(Event);
    // The window system moves it when it can; otherwise it follows the mouse.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    FDragging = true;
    // The pointer's offset from the window's corner. A press at (500,300) with the box at
    // (400,250) gives (100,50), and mouseMoveEvent keeps that point under the pointer.
    FDrag_Offset = Event->globalPosition().toPoint() - pos();
}

void Tfrm_About::mouseMoveEvent(QMouseEvent *Event)
{
    if (FDragging)
        move(Event->globalPosition().toPoint() - FDrag_Offset);
    QDialog::mouseMoveEvent(Event);
}

void Tfrm_About::mouseReleaseEvent(QMouseEvent *Event)
{
    // Any release ends a drag.
    FDragging = false;
    QDialog::mouseReleaseEvent(Event);
}

void Tfrm_About::enterEvent(QEnterEvent *Event)
{
    // When the mouse enters, Ok takes focus, so Enter or Space closes the box.
    bt_Ok->setFocus();
    QDialog::enterEvent(Event);
}
