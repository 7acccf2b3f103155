// The font frame: face, script and size boxes kept in step with the frame's font.
#include "controls/fram_font.h"

#include "controls/frm_font_dialog.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

Tfram_Font::Tfram_Font(QWidget *Owner) : QWidget(Owner)
{
    resize(417, 47);
    grb_Font = new QGroupBox(QStringLiteral("Font"));
    cmb_Fonts = new QComboBox;
    cmb_Fonts->setFixedWidth(193);
    cmb_Fonts->setMaxVisibleItems(16);
    cmb_Charset = new QComboBox;
    cmb_Charset->setFixedWidth(122);
    cmb_Charset->setMaxVisibleItems(12);
    cmb_Size = new QComboBox;
    cmb_Size->setEditable(true);
    cmb_Size->setInsertPolicy(QComboBox::NoInsert);
    cmb_Size->setFixedWidth(60);
    cmb_Size->setMaxVisibleItems(16);
    cmb_Size->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setAutoRaise(true);

    auto *row = new QHBoxLayout(grb_Font);
    row->addWidget(cmb_Fonts);
    row->addWidget(cmb_Charset);
    row->addWidget(cmb_Size);
    row->addWidget(SpeedButton1);
    row->addStretch(1);
    auto *frame_layout = new QVBoxLayout(this);
    frame_layout->setContentsMargins(0, 0, 0, 0);
    frame_layout->addWidget(grb_Font);
    Localize();

    cmb_Fonts->addItems(Font_Catalog().Families());
    Font = TChosen_Font::From_QFont(font());
    FFontName = Font.Name;
    FCharset = Font.Charset;
    FCharsetName = Charset_Display_By_Number(FCharset);
    FFontSize = Font.Size;
    Update_Font();

    // Only the user's choices come back as changes; Update_Font's own writes do not.
    connect(cmb_Fonts, &QComboBox::activated, this, [this] { SetFontName(cmb_Fonts->currentText()); });
    connect(cmb_Charset, &QComboBox::activated, this, [this] {
        if (cmb_Charset->currentIndex() >= 0)
            SetCharset(cmb_Charset->currentData().toInt());
    });
    const auto size_changed = [this] {
        // While the box is being retyped (empty, or 0) the previous size stays.
        const int size = QelUtil::Str_To_Int_Def(cmb_Size->currentText());
        if (size > 0)
            SetFontSize(size);
    };
    connect(cmb_Size, &QComboBox::activated, this, size_changed);
    connect(cmb_Size->lineEdit(), &QLineEdit::textEdited, this, size_changed);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void Tfram_Font::Localize()
{
    grb_Font->setTitle(Local_Text(Caption));
    // Without labels of their own, the boxes are named by their hints, not all three by the group.
    for (QComboBox *Box : {cmb_Fonts, cmb_Charset, cmb_Size}) {
        const char *Hint = Box == cmb_Fonts ? "Font face" : Box == cmb_Charset ? "Font script" : "Font size";
        Box->setToolTip(Local_Text(QString::fromLatin1(Hint)));
        Box->setAccessibleName(Box->toolTip());
    }
    SpeedButton1->setToolTip(Local_Text(QStringLiteral("Font dialog")));
}

void Tfram_Font::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    Localize();
}

void Tfram_Font::SetFontName(const QString &Name)
{
    FFontName = Name;
    Font.Name = Name;
    Update_Font();
}

void Tfram_Font::SetFontSize(int Size)
{
    FFontSize = Size;
    Font.Size = Size;
    Update_Font();
}

void Tfram_Font::SetCharset(int Value)
{
    FCharset = Value;
    Font.Charset = Value;
    FCharsetName = Charset_Display_By_Number(Value);
    Update_Font();
}

void Tfram_Font::SetCharsetName(const QString &Name)
{
    FCharsetName = Name;
    FCharset = Get_Charset_By_Name(Name);
}

void Tfram_Font::Update_Font()
{
    if (cmb_Fonts->count() > 0) {
        int face = cmb_Fonts->findText(Font.Name, Qt::MatchFixedString);
        QString shown = face >= 0 ? cmb_Fonts->itemText(face) : QString();
        if (face < 0 && !Font.Name.isEmpty()) {
            // A face that is not installed is drawn in another one: the boxes name that one, while
            // the stored face stays until the user chooses another.
            shown = QFontInfo(Font.To_QFont()).family();
            face = cmb_Fonts->findText(shown, Qt::MatchFixedString);
        }
        cmb_Fonts->setPlaceholderText(face < 0 ? shown : QString());
        cmb_Fonts->setCurrentIndex(face);
        if (!shown.isEmpty()) {
            cmb_Charset->clear();
            for (const TCharset_Item &script : Fill_Charsets(shown))
                cmb_Charset->addItem(script.Display, script.Charset);
            if (cmb_Charset->count() > 0)
                cmb_Charset->setCurrentIndex(0);
            const int script = cmb_Charset->findData(Font.Charset);
            if (script >= 0)
                cmb_Charset->setCurrentIndex(script);
        }
    }
    // Rewriting the same text would move the caret while the user types.
    const QString size = QString::number(Font.Size);
    if (cmb_Size->currentText() != size)
        cmb_Size->setEditText(size);
}

void Tfram_Font::Take_Dialog_Font(const TChosen_Font &Chosen)
{
    SetFontName(Chosen.Name);
    SetCharset(Chosen.Charset);
    SetFontSize(Chosen.Size);
}

void Tfram_Font::SpeedButton1Click()
{
    Tfrm_Font_Dialog dialog(window());
    dialog.On_Apply = [this](const TChosen_Font &Chosen) { Take_Dialog_Font(Chosen); };
    dialog.Font = Font;
    dialog.Execute();
    // After Cancel the dialog's font is the one it was given, changed only by Apply.
    Take_Dialog_Font(dialog.Font);
}
