// A label of one line that never asks for the width of its whole text: where it is narrower than
// its text it draws the text shortened, and its hint gives the whole text. Its text stays whole, as
// a screen reader reads it.
#pragma once
#include <QLabel>

class TElided_Label : public QLabel {
public:
    explicit TElided_Label(QWidget *Parent = nullptr, Qt::TextElideMode Mode = Qt::ElideRight);
    TElided_Label(const QString &Text, QWidget *Parent, Qt::TextElideMode Mode = Qt::ElideRight);

    // The text as drawn in the label's present width.
    QString Shown_Line() const;
    bool Shortened() const { return Shown_Line() != text(); }

    // A few letters wide and one line high: the label takes the width it is given.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;
    // The whole text as the hint of a shortened label without a hint of its own.
    bool event(QEvent *Event) override;

private:
    Qt::TextElideMode FMode;
};
