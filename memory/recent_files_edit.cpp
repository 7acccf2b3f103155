// The recent-files list edited with its undo history.
#include "memory/recent_files_edit.h"

#include <algorithm>

// Everything before the first TAB, or the whole line when it has none, so "a.po\t3" gives "a.po".
QString TRecent_Files_Edit::File_Of(const QString &Line) { return Line.section(u'\t', 0, 0); }

QStringList TRecent_Files_Edit::View() const
{
    // A copy: sorting the view never reorders the list itself. The sort is stable, so lines that
    // compare equal keep their list order.
    QStringList Lines = FList;
    if (FSorted)
        std::stable_sort(Lines.begin(), Lines.end(),
                         [](const QString &A, const QString &B) { return A.localeAwareCompare(B) < 0; });
    return Lines;
}

void TRecent_Files_Edit::Set_Sorted(bool Value)
{
    // Setting the same state again records nothing, so no empty undo step is left.
    if (Value == FSorted)
        return;
    TAction A;
    A.Kind = Sort_Switched;
    A.Old_Sorted = FSorted;
    FActions.append(A);
    FSorted = Value;
}

bool TRecent_Files_Edit::Move(qsizetype From, qsizetype To)
{
    // Moves are refused while sorted, so a view position is always a list position here. The
    // line's text is kept so Undo can find it again wherever it has gone.
    if (FSorted || From < 0 || From >= FList.size() || To < 0 || To >= FList.size() || From == To)
        return false;
    TAction A;
    A.Kind = Moved;
    A.Index = To;
    A.Old_Index = From;
    A.Line = FList[From];
    FList.move(From, To);
    FActions.append(A);
    return true;
}

qsizetype TRecent_Files_Edit::Move_Selected(qsizetype Selected, int Direction)
{
    if (FSorted || Selected < 0 || Selected >= FList.size())
        return Selected;
    switch (Direction) {
    case 0:
        // At the top, Move(0, -1) is refused and 0 is returned; at the bottom, moving down is
        // refused in the same way.
        return Move(Selected, Selected - 1) ? Selected - 1 : Selected;
    case 1:
        return Move(Selected, Selected + 1) ? Selected + 1 : Selected;
    case 2:
        Move(Selected, 0);
        return Selected;
    case 3:
        Move(Selected, FList.size() - 1);
        return Selected;
    default:
        return Selected;
    }
}

bool TRecent_Files_Edit::Remove(const QString &Line)
{
    // With duplicate lines, only the first equal one is removed. Its index is kept so Undo can put
    // it back there.
    const qsizetype Index = FList.indexOf(Line);
    if (Index < 0)
        return false;
    TAction A;
    A.Kind = Removed;
    A.Index = A.Old_Index = Index;
    A.Line = Line;
    FList.removeAt(Index);
    FActions.append(A);
    return true;
}

qsizetype TRecent_Files_Edit::Remove_Nonexistent(const std::function<bool(const QString &File)> &Exists)
{
    qsizetype Removed_Count = 0;
    const QStringList Lines = View();
    // Lines are removed from the last to the first, so in an unsorted list each recorded index
    // stays true. For [a, b, c] with b and c gone, c is taken at 2 and b at 1; undo puts b back at
    // 1 and c at 2, which gives [a, b, c] again.
    for (qsizetype i = Lines.size() - 1; i >= 0; --i)
        if (!Exists(File_Of(Lines[i])) && Remove(Lines[i]))
            ++Removed_Count;
    return Removed_Count;
}

bool TRecent_Files_Edit::Remove_All()
{
    if (FList.isEmpty())
        return false;
    TAction A;
    A.Kind = Removed_All;
    A.Snapshot = FList;
    FList.clear();
    FActions.append(A);
    return true;
}

QString TRecent_Files_Edit::Undo()
{
    if (FActions.isEmpty())
        return {};
    const TAction A = FActions.takeLast();
    switch (A.Kind) {
    case Removed:
        // Later changes may have shortened the list: the line goes back at a valid place.
        FList.insert(std::clamp<qsizetype>(A.Index, 0, FList.size()), A.Line);
        return A.Line;
    case Removed_All:
        // The whole list comes back, and its first line is returned for selection.
        FList = A.Snapshot;
        return FList.isEmpty() ? QString() : FList.first();
    case Moved: {
        // Done on the list itself, so it works while the view is sorted too.
        const qsizetype Now = FList.indexOf(A.Line);
        if (Now >= 0)
            FList.move(Now, std::clamp<qsizetype>(A.Old_Index, 0, FList.size() - 1));
        return A.Line;
    }
    case Sort_Switched:
        FSorted = A.Old_Sorted;
        return {};
    }
    return {};
}
