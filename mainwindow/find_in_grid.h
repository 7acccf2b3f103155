// The tool bar's find box: the next grid row whose cell holds the text (ignoring case and the
// accelerator "&"), the search history it remembers, and the marks in the editors.
#pragma once
#include <QString>
#include <QStringView>
#include <QStringList>

class TZelRichEdit;

// Text moves to the top of History; an equal item further down goes.
void Remember_Search(QStringList &History, const QString &Text);
// The cell holds Text, letter case ignored; a search without "&" ignores the cell's "&" marks.
bool Find_Cell_Matches(const QString &Cell, const QString &Text);
// Find_Cell_Matches prepared once for a search over many cells: nothing is copied per cell unless
// the cell holds an "&" to ignore.
class TFind_Cell_Match {
public:
    explicit TFind_Cell_Match(const QString &Text);
    bool operator()(QStringView Cell) const;
    // The same answer for the text a message shows, read from its stored text (unquoted, its lines
    // joined) in one pass: the shown text of a large message is never built whole.
    bool In_Stored(QStringView Stored) const;

private:
    bool Search(QStringView Text) const;
    QString FUpper;  // a to z in capitals, as the search compares them
    QChar FFirst_Upper, FFirst_Lower;
    bool FIgnore_Marks = false;
};

// Records Text in the search history, finds the next row, shows its entry and marks the text.
void Find_And_Remember(const QString &Text);
// Finds and selects the next row that holds Text, starting over at the top when the search
// reaches the end. False, with a note in the status bar, when no row holds it: the row stays.
bool Find_Next_In_Grid(const QString &Text);
// Takes the note that a search found nothing off the status bar: it spoke of another catalog.
void Clear_Find_Note();
// Three passes over rows Start to End: column Col, then the source column, then the translation
// column (a column already searched is not searched again); the first hit is shown. Last is the
// last row examined.
bool Find_In_Rows(qint64 Start, qint64 End, qint64 Col, qint64 &Last, const QString &Text);
// Yellow background on every occurrence of Text.
void Highlight_Find_Text(TZelRichEdit *Editor, const QString &Text);
// After a search: the entry of the grid's current row is shown with Text marked in the source and
// translation editors. An entry the editors show already (the search left the row where it was) is
// not shown again: only the marks of an earlier search go.
void Show_Found_Row(const QString &Text);
// Row R becomes current; scrolled to one below the top unless it is already inside the view.
void Show_Grid_Row(qint64 R);
