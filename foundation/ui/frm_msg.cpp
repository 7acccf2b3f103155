// The message box window: layout, painting, keys and mouse of one box.
#include "foundation/ui/frm_msg.h"
#include "foundation/text_utils.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/window_keys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {
// Builds, lays out, paints and answers a frameless message box whose look and buttons come from
// one flags word. The constructor creates the pictures, the icon, the close and help images and
// eight push buttons, and routes their events and the box's own through one event filter. Prepare
// must run before the box is shown: it stores the text, caption and flags, splits the heading from
// the body, sizes the box by measuring with Paint_Texts(nullptr), then lets Place_Buttons show and
// centre the chosen set. paintEvent draws the caption strip, the texts and a border. Keys, clicks
// and the close box all end in Choose, which records Msg_Result and closes the box unless the code
// is 9.
constexpr quint32 flag_right = 0x80000;
constexpr quint32 flag_rtl_reading = 0x100000;
constexpr quint32 flag_help = 0x4000;
// Pixel sizes used by Place_Buttons to centre the row; three buttons take 3*75 + 2*5 = 235 pixels.
constexpr int button_width = 75;
constexpr int button_height = 25;
constexpr int button_gap = 5;

// The box breaks lines at CR LF, LF and CR alike and never wraps.
QString plain_breaks(QString text)
{
    // CR LF is replaced before lone CR; in the other order "\r\n" would become "\n\n" and add an
    // empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Only absolute, home-relative or dot-relative starts count here; "a/b" needs the two-slash test
// in set_line_paths_apart.
bool starts_a_path(QStringView text)
{
    return text.startsWith(u'/') || text.startsWith(u"~/") || text.startsWith(u"./") || text.startsWith(u"../");
}

// Wraps the text in the Unicode left-to-right isolate (U+2066) and pop directional isolate
// (U+2069) marks, so the bidi algorithm lays the path out left to right inside right-to-left text.
QString isolated(QStringView text) { return QChar(0x2066) + text.toString() + QChar(0x2069); }

// A line of a right-to-left box with its paths set apart as left to right, so their slashes and
// dots stay where a path has them: a line that is a path (a file named under a question) whole,
// blanks and all, and in a sentence each word that is one, without the punctuation around it. A
// line its caller has set apart already stays as it is.
QString set_line_paths_apart(const QString &line)
{
    // Any mark in U+2066..U+2069 means the line has isolates already, and wrapping again would
    // nest them.
    if (std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; }))
        return line;
    const QString trimmed = line.trimmed();
    if (starts_a_path(trimmed)) {
        // The first match of trimmed lies after the leading blanks, because trimmed starts with a
        // non-blank; those blanks and the trailing ones stay outside the isolate.
        const qsizetype start = line.indexOf(trimmed);
        return line.left(start) + isolated(trimmed) + line.mid(start + trimmed.size());
    }
    // Edge punctuation is kept outside the isolate: "(/usr/lib)." gives the core "/usr/lib", with
    // "(" before it and ")." after it.
    static const QString opening = QStringLiteral("\"'(["), closing = QStringLiteral("\"').,:;!?]");
    QString out;
    for (qsizetype i = 0; i < line.size();) {
        // Blanks are copied unchanged, so the spacing between words survives.
        if (line.at(i).isSpace()) {
            out += line.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && !line.at(end).isSpace())
            ++end;
        qsizetype first = i, last = end;
        while (first < last && opening.contains(line.at(first)))
            ++first;
        // The last > first guard stops a word made only of punctuation from giving a negative
        // length.
        while (last > first && closing.contains(line.at(last - 1)))
            --last;
        const QStringView core = QStringView(line).mid(first, last - first);
        // "a/b/c" qualifies by two slashes and "./x" by one slash and a path start; "and/or" has
        // one slash and no path start, so it stays as it is.
        if (core.count(u'/') >= 2 || (core.contains(u'/') && starts_a_path(core)))
            out += line.mid(i, first - i) + isolated(core) + line.mid(last, end - last);
        else
            out += line.mid(i, end - i);
        i = end;
    }
    return out;
}

QString set_paths_apart(const QString &text)
{
    // Working line by line keeps every isolate within one line, never across a break.
    QStringList lines = plain_breaks(text).split(u'\n');
    for (QString &line : lines)
        line = set_line_paths_apart(line);
    return lines.join(u'\n');
}

QPixmap close_picture(bool highlighted)
{
    // The 31 x 20 size matches the size the constructor gives btClose.
    QPixmap pixmap(31, 20);
    pixmap.fill(highlighted ? QColor(232, 17, 35) : QColor(Qt::white));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(highlighted ? QColor(Qt::white) : QColor(128, 128, 128), 1.5));
    // Two diagonals from (11.5, 5.5) to (19.5, 13.5) draw an 8-pixel cross; the half-pixel
    // coordinates with a 1.5 pen and antialiasing keep the strokes even.
    painter.drawLine(QPointF(11.5, 5.5), QPointF(19.5, 13.5));
    painter.drawLine(QPointF(19.5, 5.5), QPointF(11.5, 13.5));
    return pixmap;
}

// The box to a screen reader: an alert named by its caption whose text is the box's text, as Qt's
// own boxes are, with the buttons it shows and nothing it keeps hidden or only paints.
class TMsg_Accessible : public QAccessibleWidget {
public:
    explicit TMsg_Accessible(TfrmMsg *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const TfrmMsg *>(widget());
        switch (t) {
        case QAccessible::Name:
            // With no caption, the name falls back to the shown text, so the alert is never
            // announced without a name.
            return box->Msg_Caption.isEmpty() ? box->Shown_Text() : box->Msg_Caption;
        case QAccessible::Description:
        case QAccessible::Value:
            return box->Shown_Text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    // Counts are worked out from the buttons on every call, so they follow each Prepare as it
    // hides and shows buttons.
    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = Shown();
        // An index outside the shown buttons gives nullptr.
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A null child, or an object that is not a shown button, gives -1 through indexOf.
        return child ? int(Shown().indexOf(child->object())) : -1;
    }

private:
    // Only direct QPushButton children are listed, so the icon, close box and help image never
    // appear; isVisibleTo also counts buttons of a box that is not on screen yet.
    QList<QWidget *> Shown() const
    {
        QList<QWidget *> shown;
        for (QPushButton *button : widget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            if (button->isVisibleTo(widget()))
                shown << button;
        return shown;
    }
};

// Returning nullptr for every other object lets Qt try its other factories.
QAccessibleInterface *msg_accessible(const QString &class_name, QObject *object)
{
    auto *box = qobject_cast<TfrmMsg *>(object);
    return box && class_name == QLatin1String("TfrmMsg") ? new TMsg_Accessible(box) : nullptr;
}
}

TMsg_Image::TMsg_Image(QWidget *parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

void TMsg_Image::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The signal fires only when the release lands inside the picture, so pressing and then
    // dragging off it chooses nothing.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TMsg_Image::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void TMsg_Image::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}

TfrmMsg::TfrmMsg(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Initialising a function-local static installs the factory once per process, on the first box
    // built.
    static const bool accessible = (QAccessible::installFactory(&msg_accessible), true);
    Q_UNUSED(accessible);
    // 240/255 gives about 94% opacity.
    setWindowOpacity(240.0 / 255.0);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont form_font(QStringLiteral("Tahoma"));
    form_font.setPixelSize(11);
    setFont(form_font);
    // Starting size only: Prepare resizes the box, and 329 is also the narrowest width it allows
    // when lines wrap.
    resize(329, 151);

    QStyle *style = QApplication::style();
    pic_Info = style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32);
    pic_Asc = style->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32);
    pic_Stop = style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32);
    pic_Warning = style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    pic_Close = close_picture(false);
    pic_Close_L = close_picture(true);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setAlignment(Qt::AlignCenter);
    // Prepare moves the icon again to the side that matches the reading direction.
    imgIcon->setGeometry(8, 35, 40, 40);

    imgHelp = new TMsg_Image(this);
    imgHelp->setObjectName(QStringLiteral("imgHelp"));
    imgHelp->setPixmap(style->standardIcon(QStyle::SP_DialogHelpButton).pixmap(16, 16));
    imgHelp->setGeometry(4, 126, 16, 16);
    imgHelp->setCursor(Qt::PointingHandCursor);
    imgHelp->setToolTip(QStringLiteral("تعليمات"));
    // Hidden until Place_Buttons finds flag_help.
    imgHelp->hide();
    // Through btClick the help image gives code 9, which records the answer but leaves the box
    // open.
    connect(imgHelp, &TMsg_Image::clicked, this, [this] { btClick(imgHelp); });

    btClose = new TMsg_Image(this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setPixmap(pic_Close);
    btClose->resize(31, 20);
    connect(btClose, &TMsg_Image::clicked, this, [this] { btClick(btClose); });
    // entered and left swap between the red and the plain close picture.
    connect(btClose, &TMsg_Image::entered, this, [this] { btClose->setPixmap(pic_Close_L); });
    connect(btClose, &TMsg_Image::left, this, [this] { btClose->setPixmap(pic_Close); });

    // Tab order follows creation: Help, Yes, Ok, No, Cancel, Abort, Retry, Ignore.
    auto make_button = [this](const char *name) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->resize(button_width, button_height);
        // Without auto-default, a focused button never becomes the default, and Enter is left to
        // Form_Key_Down.
        button->setAutoDefault(false);
        // Each button's keys pass through eventFilter first, so arrows, Tab, Enter and Alt letters
        // reach Form_Key_Down before the button handles them.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, button] { btClick(button); });
        return button;
    };
    btHelp = make_button("btHelp");
    btYes = make_button("btYes");
    btOk = make_button("btOk");
    btNo = make_button("btNo");
    btCancel = make_button("btCancel");
    btAbort = make_button("btAbort");
    btRetry = make_button("btRetry");
    btIgnore = make_button("btIgnore");
    // The box and both pictures are filtered too, so the keys work whichever of them has focus.
    installEventFilter(this);
    btClose->installEventFilter(this);
    imgHelp->installEventFilter(this);
    // The box keeps Escape for the answer its buttons allow, and Enter for its current button.
    uCommon::Keep_Window_Rules(this);
    uCommon::See_Keys_First(this);
}

// Tests run from the widest mask down: 5 shares bits with 4 and 1, and 3 with 2 and 1. Tracing 6:
// 6&5 = 4 and 6&3 = 2 both fail, 6&4 = 4 matches, so 6 gives Yes_No; 7 gives Retry_Cancel.
TfrmMsg::TButton_Set TfrmMsg::Button_Set(quint32 Flags)
{
    if ((Flags & 5) == 5)
        return TButton_Set::Retry_Cancel;
    if ((Flags & 3) == 3)
        return TButton_Set::Yes_No_Cancel;
    if ((Flags & 4) == 4)
        return TButton_Set::Yes_No;
    if ((Flags & 2) == 2)
        return TButton_Set::Abort_Retry_Ignore;
    if ((Flags & 1) == 1)
        return TButton_Set::Ok_Cancel;
    return TButton_Set::Ok;
}

// Empty middle pieces are kept so each caption keeps its position: "Save,,Quit," gives "Save", "",
// "Quit".
QStringList TfrmMsg::Split_Captions(const QString &Buttons)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : Buttons) {
        if (c == u',' || c == QChar(0x060C)) {
            pieces << uCommon::Trim_Text(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    piece = uCommon::Trim_Text(piece);
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

QList<QPushButton *> TfrmMsg::Set_Buttons() const
{
    // Logical order; Place_Buttons reverses the row for a right-aligned box.
    switch (Button_Set(Msg_Flags)) {
    case TButton_Set::Retry_Cancel:
        return {btRetry, btCancel};
    case TButton_Set::Yes_No_Cancel:
        return {btYes, btNo, btCancel};
    case TButton_Set::Yes_No:
        return {btYes, btNo};
    case TButton_Set::Abort_Retry_Ignore:
        return {btAbort, btRetry, btIgnore};
    case TButton_Set::Ok_Cancel:
        return {btOk, btCancel};
    case TButton_Set::Ok:
        break;
    }
    return {btOk};
}

int TfrmMsg::Current_Code() const
{
    // Rows are indexed by the enum's value, so they must stay in its declaration order; each row
    // ends with 9. For Yes_No_Cancel with Current_Button 2 the code is 7, and a position just past
    // the buttons reads 9.
    static const QList<int> codes[] = {
        {1, 9},        // Ok
        {1, 2, 9},     // Ok_Cancel
        {3, 4, 5, 9},  // Abort_Retry_Ignore
        {6, 7, 2, 9},  // Yes_No_Cancel
        {6, 7, 9},     // Yes_No
        {4, 2, 9},     // Retry_Cancel
    };
    const QList<int> &row = codes[static_cast<int>(Button_Set(Msg_Flags))];
    // A position outside the row gives 0, and Form_Key_Down then closes with Msg_Result.
    if (Current_Button < 1 || Current_Button > row.size())
        return 0;
    return row.at(Current_Button - 1);
}

int TfrmMsg::Escape_Code(quint32 Flags)
{
    switch (Button_Set(Flags)) {
    case TButton_Set::Ok_Cancel:
    case TButton_Set::Yes_No_Cancel:
    case TButton_Set::Retry_Cancel:
        return 2;
    case TButton_Set::Yes_No:
        return 7;
    case TButton_Set::Ok:
        return 1;
    case TButton_Set::Abort_Retry_Ignore:
        break;
    }
    return 0;
}

void TfrmMsg::Cancel()
{
    // For Abort_Retry_Ignore the box closes with 0.
    Msg_Result = Escape_Code(Msg_Flags);
    done(Msg_Result);
}

QFont TfrmMsg::Measure_Font() const
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Bold Arial is used only to measure widths in Prepare, never to draw.
    font.setPointSize((Msg_Flags & flag_rtl_reading) ? 12 : 10);
    return font;
}

QFont TfrmMsg::Heading_Font() const
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize((Msg_Flags & flag_right) ? 14 : 12);
    return font;
}

QFont TfrmMsg::Body_Font() const
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize((Msg_Flags & flag_right) ? 12 : 10);
    return font;
}

void TfrmMsg::Prepare(const QString &Text, const QString &Caption, quint32 Flags, const QString &Buttons)
{
    Msg_Text = Text;
    Msg_Caption = Caption;
    Msg_Flags = Flags;
    Msg_Buttons = Buttons;
    setWindowTitle(Caption);

    // Any line wider than width - 160 raises the width to that line plus 160: a 300-pixel line
    // gives a 460-pixel box.
    int width = 10;
    imgIcon->move(8, 35);
    // Clearing the result keeps a reused box from returning the previous answer.
    Msg_Result = 0;
    setResult(0);

    // Only the first bar splits: "Title|Body|x" gives the heading "Title" and the body "Body|x";
    // with no bar the whole text is body.
    const qsizetype bar = Msg_Text.indexOf(u'|');
    if (bar < 0) {
        Msg_Title.clear();
        Msg_Body = Msg_Text;
    } else {
        Msg_Title = Msg_Text.left(bar);
        Msg_Body = Msg_Text.mid(bar + 1);
    }
    // Whoever calls, a path reads as a path in a right-to-left box.
    if (Flags & flag_rtl_reading) {
        Msg_Title = set_paths_apart(Msg_Title);
        Msg_Body = set_paths_apart(Msg_Body);
    }

    // 0x30 contains both 0x20 and 0x10, so it is tested before them or a warning would show the
    // question icon; 0x40 is tested first of all.
    if ((Flags & 0x40) == 0x40)
        imgIcon->setPixmap(pic_Info);
    else if ((Flags & 0x30) == 0x30)
        imgIcon->setPixmap(pic_Warning);
    else if ((Flags & 0x20) == 0x20)
        imgIcon->setPixmap(pic_Asc);
    else if ((Flags & 0x10) == 0x10)
        imgIcon->setPixmap(pic_Stop);
    // With none of the 0x70 bits set the icon is hidden, even if an earlier call left a pixmap in
    // it.
    imgIcon->setVisible((Flags & 0x70) != 0);

    // Everything is hidden first; Place_Buttons shows only the set the flags choose.
    for (QPushButton *button : {btHelp, btYes, btOk, btNo, btCancel, btAbort, btRetry, btIgnore})
        button->hide();
    imgHelp->hide();
    const bool arabic = Flags & flag_right;
    btOk->setText(arabic ? QStringLiteral("موافق") : QStringLiteral("Ok"));
    btCancel->setText(arabic ? QStringLiteral("إلغاء الأمر") : QStringLiteral("Cancel"));
    // The Arabic keys show after the words, as the looked-up captions show theirs.
    const auto Standard = [arabic](const QString &Arabic, const QString &English) {
        return arabic ? uLocal::Visible_Accelerators(Arabic) : English;
    };
    btAbort->setText(Standard(QStringLiteral("ان&سحاب"), QStringLiteral("&Abort")));
    btRetry->setText(Standard(QStringLiteral("إ&عادة"), QStringLiteral("&Retry")));
    btIgnore->setText(Standard(QStringLiteral("ت&خطّي"), QStringLiteral("&Ignore")));
    btYes->setText(Standard(QStringLiteral("&نعم"), QStringLiteral("&Yes")));
    btNo->setText(Standard(QStringLiteral("&لا"), QStringLiteral("&No")));
    btHelp->setText(Standard(QStringLiteral("&تعليمات"), QStringLiteral("&Help")));

    // 0x300 passes all three tests and ends at 4; 0x100 alone gives 2 and 0x200 alone gives 3.
    Current_Button = 1;
    if ((Flags & 0x100) == 0x100)
        Current_Button = 2;
    if ((Flags & 0x200) == 0x200)
        Current_Button = 3;
    if ((Flags & 0x300) == 0x300)
        Current_Button = 4;

    // Each line is measured with the font it is drawn in as well, so a substituted font never clips it.
    const QFontMetrics measure(Measure_Font());
    // Reset on each call, so a short text after a long one no longer wraps.
    FWrap = false;
    auto widen = [&](const QString &text, const QFont &draw_font) {
        const QFontMetrics drawn(draw_font);
        // Like a string list: an empty text has no lines, and a final line break adds none.
        QStringList lines = plain_breaks(text).split(u'\n');
        // split always yields at least one element, so last() is safe: "" gives no lines and "a\n"
        // gives just "a".
        if (lines.last().isEmpty())
            lines.removeLast();
        for (const QString &line : std::as_const(lines)) {
            const int line_width = qMax(measure.horizontalAdvance(line), drawn.horizontalAdvance(line));
            if (line_width > width - 160)
                width = line_width + 160;
        }
    };
    widen(Msg_Title, Heading_Font());
    widen(Msg_Body, Body_Font());
    // The box never grows past the screen it opens on (its owner's); long lines (a path, a command) wrap.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::screenAt(QCursor::pos());
    // Falls back to the primary screen when the cursor is on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && width > screen->availableGeometry().width() - 40) {
        // On a screen 1366 pixels wide the box is capped at 1326, but never narrower than 329.
        width = qMax(329, screen->availableGeometry().width() - 40);
        FWrap = true;
    }
    // The width must be set before Paint_Texts measures, because its text rectangles follow
    // width().
    resize(width, height());

    // The measured height plus 50 leaves room for the button row, which Place_Buttons puts at h +
    // 15.
    const int h = Paint_Texts(nullptr);
    resize(this->width(), h + 50);
    Place_Buttons(h);
    // A right-to-left box is the mirror of the left-to-right one: icon at the right, close box at the left.
    const bool mirrored = Flags & flag_right;
    // Placed after Place_Buttons, because that may widen the box.
    btClose->move(mirrored ? 5 : this->width() - btClose->width() - 5, 1);
    imgIcon->move(mirrored ? this->width() - 8 - imgIcon->width() : 8, 35);
    // Place_Buttons puts the help image at x = 4; a mirrored box moves it to the right edge.
    if (imgHelp->isVisibleTo(this) && mirrored)
        imgHelp->move(this->width() - 4 - imgHelp->width(), imgHelp->y());

    const QList<QPushButton *> buttons = Set_Buttons();
    // A starting position past the set's buttons leaves the focus where it was.
    if (Current_Button >= 1 && Current_Button <= buttons.size())
        buttons.at(Current_Button - 1)->setFocus();
}

// Used as the screen reader's name and value.
QString TfrmMsg::Shown_Text() const
{
    if (Msg_Title.isEmpty())
        return plain_breaks(Msg_Body);
    if (Msg_Body.isEmpty())
        return plain_breaks(Msg_Title);
    return plain_breaks(Msg_Title) + u'\n' + plain_breaks(Msg_Body);
}

int TfrmMsg::Paint_Texts(QPainter *Painter)
{
    // Alignment is absolute: right-to-left reading must not swap the sides.
    int flags = Qt::AlignTop | Qt::AlignAbsolute | ((Msg_Flags & flag_right) ? Qt::AlignRight : Qt::AlignLeft);
    if (FWrap)
        flags |= Qt::TextWrapAnywhere;
    if (Painter) {
        Painter->setLayoutDirection((Msg_Flags & flag_rtl_reading) ? Qt::RightToLeft : Qt::LeftToRight);
        Painter->setBrush(Qt::NoBrush);
        Painter->setBackgroundMode(Qt::TransparentMode);
    }
    auto place = [&](const QString &text, const QFont &font, const QColor &colour, int top) {
        // The icon's side is the start side.
        const QRect rect = (Msg_Flags & flag_right) ? QRect(QPoint(20, top), QPoint(width() - 55, qMax(height(), top)))
                                                    : QRect(QPoint(55, top), QPoint(width() - 20, qMax(height(), top)));
        const QString shown = plain_breaks(text);
        if (!Painter)
            return QFontMetrics(font).boundingRect(rect, flags, shown).height();
        QRect drawn;
        Painter->setFont(font);
        Painter->setPen(colour);
        Painter->drawText(rect, flags, shown, &drawn);
        return drawn.height();
    };
    // Worked example: a 20-pixel heading is placed at 38 and raises h to 55; a 30-pixel body is
    // placed at 70 and raises h to 85, and the bottom margin gives 105, above the 90 minimum for a
    // box with an icon.
    int h = 20;
    if (!Msg_Title.isEmpty())
        h += place(Msg_Title, Heading_Font(), QColor(10, 89, 177), h + 18) + 15;
    if (!Msg_Body.isEmpty())
        h += place(Msg_Body, Body_Font(), Qt::black, h + 15);
    h += 20;
    return qMax(h, imgIcon->isVisibleTo(this) ? 90 : 70);
}

void TfrmMsg::Place_Buttons(int H)
{
    for (QPushButton *button : {btHelp, btYes, btOk, btNo, btCancel, btAbort, btRetry, btIgnore}) {
        // Only y changes here, and defaults left from an earlier call are cleared.
        button->move(button->x(), H + 15);
        button->setDefault(false);
    }
    if (Msg_Flags & flag_help) {
        // The help image sits by the button row, at the box's left edge.
        imgHelp->move(4, H + 5);
        imgHelp->show();
    }

    QList<QPushButton *> row = Set_Buttons();
    const int n = row.size();
    // Move_Current wraps within this count.
    Button_Count = n;
    int width = this->width();
    // A single button is always btOk; the box is at least 95 pixels wide.
    if (n == 1) {
        if (width < button_width + 20)
            width = button_width + 20;
        resize(width, height());
        btOk->move((width - button_width) / 2, H + 15);
        btOk->show();
    } else {
        // Three buttons need at least 235 + 60 = 295 pixels.
        const int row_width = n * button_width + (n - 1) * button_gap;
        if (width < row_width + 20 * n)
            width = row_width + 20 * n;
        resize(width, height());
        if (Msg_Flags & flag_right)
            std::reverse(row.begin(), row.end());
        // In a 460-pixel box three buttons start at (460 - 235) / 2 = 112.
        int left = (width - row_width) / 2;
        for (QPushButton *button : row) {
            button->move(left, H + 15);
            button->show();
            left += button_width + button_gap;
        }
    }

    const TButton_Set set = Button_Set(Msg_Flags);
    // Only Yes_No_Cancel marks a default button; every other set leaves none.
    if (set == TButton_Set::Yes_No_Cancel) {
        if ((Msg_Flags & 0x100) == 0x100)
            btNo->setDefault(true);
        if ((Msg_Flags & 0x200) == 0x200)
            btCancel->setDefault(true);
    }

    // Custom captions apply only to these three sets; with fewer captions than buttons, the rest
    // keep their standard text.
    if (!Msg_Buttons.isEmpty()) {
        QList<QPushButton *> targets;
        if (set == TButton_Set::Yes_No_Cancel)
            targets = {btYes, btNo, btCancel};
        else if (set == TButton_Set::Yes_No)
            targets = {btYes, btNo};
        else if (set == TButton_Set::Ok_Cancel)
            targets = {btOk, btCancel};
        const QStringList captions = Split_Captions(Msg_Buttons);
        for (int i = 0; i < targets.size() && i < captions.size(); ++i)
            targets.at(i)->setText(captions.at(i));
    }
}

void TfrmMsg::Paint_Caption(QPainter &Painter)
{
    // The window title is set again on each paint, so it follows Msg_Caption.
    setWindowTitle(Msg_Caption);
    Painter.fillRect(rect(), Qt::white);
    if (Msg_Caption.isEmpty())
        return;
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(10);
    Painter.setFont(font);
    Painter.setPen(QColor(128, 128, 128));
    Painter.setLayoutDirection((Msg_Flags & flag_rtl_reading) ? Qt::RightToLeft : Qt::LeftToRight);
    const int align = Qt::AlignTop | Qt::AlignAbsolute | ((Msg_Flags & flag_right) ? Qt::AlignRight : Qt::AlignLeft);
    // The strip leaves 40 pixels on the close box's side, which takes 31 pixels 5 from the edge.
    const QRect strip = (Msg_Flags & flag_right) ? QRect(QPoint(40, 3), QPoint(width() - 10, 20))
                                                 : QRect(QPoint(10, 3), QPoint(width() - 40, 20));
    Painter.drawText(strip, align, Msg_Caption);
}

void TfrmMsg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint_Caption(painter);
    // The texts come after the caption, because Paint_Caption fills the whole box white.
    Paint_Texts(&painter);
    painter.setPen(QColor(192, 192, 192));
    painter.setBrush(Qt::NoBrush);
    // The -1 adjustment keeps the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TfrmMsg::mousePressEvent(QMouseEvent *event)
{
    // The box has no title bar: dragging its surface moves it.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return;
    // Reached for other buttons, or when the platform cannot start a system move.
    QDialog::mousePressEvent(event);
}

void TfrmMsg::Choose(int Code)
{
    Msg_Result = Code;
    // Code 9 is recorded but leaves the box open.
    if (Code != 9)
        done(Code);
}

void TfrmMsg::btClick(QObject *sender)
{
    if (sender == btOk)
        Choose(1);
    else if (sender == btCancel)
        Choose(2);
    else if (sender == btAbort)
        Choose(3);
    else if (sender == btRetry)
        Choose(4);
    else if (sender == btIgnore)
        Choose(5);
    else if (sender == btYes)
        Choose(6);
    else if (sender == btNo)
        Choose(7);
    else if (sender == btHelp || sender == imgHelp)
        Choose(9);
    else if (sender == btClose) {
        // Yes_No closes with No; every other set, Ok included, closes with Cancel's code 2, even
        // where Esc would give 1.
        const TButton_Set set = Button_Set(Msg_Flags);
        if (set == TButton_Set::Retry_Cancel || set == TButton_Set::Yes_No_Cancel)
            Choose(2);
        else if ((Msg_Flags & 4) == 4)
            Choose(7);
        else
            Choose(2);
    }
}

void TfrmMsg::Move_Current(int Step)
{
    // From 1, a step of -1 goes to Button_Count, and past Button_Count it goes to 1; a starting
    // position of 4 in a two-button set goes to 1 on the next step forward.
    Current_Button += Step;
    if (Current_Button < 1)
        Current_Button = Button_Count;
    if (Current_Button > Button_Count)
        Current_Button = 1;
    // Focus follows, so the button that Enter chooses is the one that shows the focus.
    const QList<QPushButton *> buttons = Set_Buttons();
    if (Current_Button >= 1 && Current_Button <= buttons.size())
        buttons.at(Current_Button - 1)->setFocus();
}

bool TfrmMsg::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key; false lets the watched widget have it.
    if (event->type() == QEvent::KeyPress)
        return Form_Key_Down(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep our keys from the dialog's own Esc and default-button handling.
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Accepting the override keeps QDialog's Escape reject and default-button shortcuts away,
        // and the key then arrives as a KeyPress.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmMsg::Form_Key_Down(QKeyEvent *event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Escape:
        // With code 0 the key is still consumed, so Abort/Retry/Ignore stays open on Escape.
        if (const int code = Escape_Code(Msg_Flags); code != 0)
            Choose(code);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        Move_Current(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
    // Tab and Backtab are taken so Qt's own focus chain never moves away from Current_Button.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        Move_Current(key == Qt::Key_Backtab ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const int code = Current_Code();
        if (code != 0)
            Choose(code);
        else
            done(Msg_Result);
        return true;
    }
    default:
        break;
    }
    // Keys without Alt go on to the focused widget.
    if (!(event->modifiers() & Qt::AltModifier))
        return false;

    // The second key of each pair is where the Arabic caption's accelerator letter lies on an Arabic
    // keyboard; the Arabic letter itself is accepted too, for when that layout is active.
    auto is = [key](std::initializer_list<int> keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    // Ok and Ok_Cancel have no Alt letters; each list's third value is the Unicode code point Qt
    // reports for the Arabic letter.
    const TButton_Set set = Button_Set(Msg_Flags);
    const bool yes_no = set == TButton_Set::Yes_No || set == TButton_Set::Yes_No_Cancel;
    if (yes_no && is({Qt::Key_Y, Qt::Key_K, 0x0646})) {
        Choose(6);
        return true;
    }
    if (yes_no && is({Qt::Key_N, Qt::Key_G, 0x0644})) {
        Choose(7);
        return true;
    }
    if (set == TButton_Set::Abort_Retry_Ignore && is({Qt::Key_A, Qt::Key_S, 0x0633})) {
        Choose(3);
        return true;
    }
    if (set == TButton_Set::Abort_Retry_Ignore && is({Qt::Key_I, Qt::Key_O, 0x062E})) {
        Choose(5);
        return true;
    }
    if ((set == TButton_Set::Abort_Retry_Ignore || set == TButton_Set::Retry_Cancel) &&
        is({Qt::Key_R, Qt::Key_U, 0x0639})) {
        Choose(4);
        return true;
    }
    // Help answers on any set, but only when flag_help is set.
    if ((Msg_Flags & flag_help) && is({Qt::Key_H, Qt::Key_J, 0x062A})) {
        Choose(9);
        return true;
    }
    // Other Alt combinations are left to the focused widget.
    return false;
}
