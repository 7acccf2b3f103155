// Editing the recent-files list in place with an undo history: moves, removals of one entry, of
// the entries whose files are gone, or of all entries, and a sorted view that leaves the list's
// order alone. Names compare case-sensitively, as Linux file names do.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TRecent_Files_Edit {
public:
    explicit TRecent_Files_Edit(QStringList &List) : FList(List) {}

    // The lines as shown: in list order, or sorted when the view is sorted.
    QStringList View() const;
    bool Sorted() const { return FSorted; }
    // Switches the sorted view (one undo step when it changes).
    void Set_Sorted(bool Value);

    // Moves the line at view position From to view position To; refused while sorted or for a
    // position outside the list. One undo step.
    bool Move(qsizetype From, qsizetype To);
    // Direction 0 up, 1 down, 2 to the top, 3 to the bottom, for the line at view position
    // Selected; the view position to select afterwards.
    qsizetype Move_Selected(qsizetype Selected, int Direction);
    // Removes the line (found by its text); one undo step. False when the list does not hold it.
    bool Remove(const QString &Line);
    // Removes every line whose file Exists denies, the last first, each its own undo step.
    qsizetype Remove_Nonexistent(const std::function<bool(const QString &File)> &Exists);
    // Removes every line; one undo step. False when the list is empty.
    bool Remove_All();

    bool Can_Undo() const { return !FActions.isEmpty(); }
    // Undoes the last step; the line to select afterwards (empty when none).
    QString Undo();

    // The file name of a line: the part before a TAB.
    static QString File_Of(const QString &Line);

private:
    enum TKind { Removed, Removed_All, Moved, Sort_Switched };
    struct TAction {
        TKind Kind = Removed;
        qsizetype Index = 0;
        qsizetype Old_Index = 0;
        QString Line;
        bool Old_Sorted = false;
        QStringList Snapshot;
    };
    QStringList &FList;
    bool FSorted = false;
    QList<TAction> FActions;
};
