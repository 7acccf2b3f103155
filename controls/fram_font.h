// Tfram_Font: a one-line font chooser (face, script, size and a "..." button that opens the font
// dialog); the options dialog holds three of them and reads the choice back.
#pragma once
#include "controls/charsets.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QToolButton;

class Tfram_Font : public QWidget {
    Q_OBJECT
public:
    explicit Tfram_Font(QWidget *Owner = nullptr);

    // The chosen font, owned by the frame; a copy of the frame's own font at creation.
    TChosen_Font Font;

    QString FontName() const { return FFontName; }
    int Charset() const { return FCharset; }
    QString CharsetName() const { return FCharsetName; }
    int FontSize() const { return FFontSize; }

    void SetFontName(const QString &Name);
    void SetFontSize(int Size);
    void SetCharset(int Value);
    // Keeps the name and its number only: the font and the boxes stay as they are.
    void SetCharsetName(const QString &Name);

    // Shows Font in the three boxes.
    void Update_Font();
    // Opens a font dialog of its own on the frame's font; Apply and the closed dialog's font
    // both come back into the frame.
    void SpeedButton1Click();

    // The English heading of the frame; shown through the interface language each time the frame shows.
    QString Caption = QStringLiteral("Font");

    QGroupBox *grb_Font = nullptr;
    QComboBox *cmb_Fonts = nullptr;
    QComboBox *cmb_Charset = nullptr;
    QComboBox *cmb_Size = nullptr;
    QToolButton *SpeedButton1 = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Localize();
    void Take_Dialog_Font(const TChosen_Font &Chosen);

    QString FFontName;
    int FCharset = DEFAULT_CHARSET;
    QString FCharsetName;
    int FFontSize = 0;
};
