// Editing the recent-files list: sequences of moves, removals and sorted views with their undo
// steps, checked on the list itself after every step.
#include "memory/recent_files_edit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// One step of a case: Do gets both the editor and the very list it edits, so a step can also
// change the list behind the editor's back, as the "list shrank elsewhere" case does by assigning
// to it directly.
struct TStep {
    std::function<void(TRecent_Files_Edit &, QStringList &)> Do;
    // An empty list joins to an empty string, which is what the "remove all" case expects.
    QString Expected;  // the list after the step, lines joined by blanks
};
struct TEdit_Case {
    const char *Name;
    QStringList Start;
    QList<TStep> Steps;
};
// The list argument is unused here: undo acts only through the editor, and Expected is the list
// after it.
TStep Undo(const char *Expected)
{
    return {[](TRecent_Files_Edit &E, QStringList &) { E.Undo(); }, Expected};
}
// Checks the row Move_Selected returns for selection afterwards. The cases show the direction
// codes: 0 up, 1 down, 2 to the top, 3 to the bottom. For example, row 2 down in A B C D E gives A
// B D C E and returns 3, while row 2 to the top gives C A B D E and returns 2.
TStep Move_Sel(qsizetype Row, int Direction, qsizetype Select, const char *Expected)
{
    return {[=](TRecent_Files_Edit &E, QStringList &) { EXPECT_EQ(E.Move_Selected(Row, Direction), Select); },
            Expected};
}
}  // namespace

TEST(Recent_Files_Edit, each_change_is_one_undo_step_and_undo_restores_the_order_before_it)
{
    const QStringList ABCDE = {"A", "B", "C", "D", "E"};
    // A move that changes nothing (up or to the top from row 0, down from the last row) leaves no
    // undo step. Names are compared with case, and an undo after the list shrank elsewhere puts
    // the line back at the end when its old row no longer exists: E was at row 4 of five, and
    // comes back after A.
    const QList<TEdit_Case> Cases = {
        {"down then undo", ABCDE, {Move_Sel(2, 1, 3, "A B D C E"), Undo("A B C D E")}},
        {"the third from last down lands before the last", ABCDE, {Move_Sel(2, 1, 3, "A B D C E")}},
        {"up from the first changes nothing and records nothing",
         ABCDE,
         {Move_Sel(0, 0, 0, "A B C D E"), Move_Sel(0, 2, 0, "A B C D E"), Move_Sel(4, 1, 4, "A B C D E"),
          Undo("A B C D E")}},
        {"to the top keeps the selected position", ABCDE, {Move_Sel(2, 2, 2, "C A B D E"), Undo("A B C D E")}},
        {"to the bottom", ABCDE, {Move_Sel(1, 3, 1, "A C D E B"), Undo("A B C D E")}},
        {"a drop of A onto D",
         ABCDE,
         {{[](TRecent_Files_Edit &E, QStringList &) { EXPECT_TRUE(E.Move(0, 3)); }, "B C D A E"}, Undo("A B C D E")}},
        {"two moves undone last first",
         ABCDE,
         {Move_Sel(0, 3, 0, "B C D E A"), Move_Sel(0, 1, 1, "C B D E A"), Undo("B C D E A"), Undo("A B C D E")}},
        {"removal by name in a sorted view; undo puts it back where it was",
         {"d", "b", "a", "c"},
         {{[](TRecent_Files_Edit &E, QStringList &) {
               // The sorted view is a reordered copy: the removal takes "b" by name, and undo
               // brings it back at row 1 of the underlying order d b a c. The second undo after
               // this step also leaves d b a c.
               E.Set_Sorted(true);
               EXPECT_EQ(E.View(), QStringList({"a", "b", "c", "d"}));
               EXPECT_TRUE(E.Remove(E.View()[1]));
           },
           "d a c"},
          Undo("d b a c"),
          Undo("d b a c")}},
        {"while sorted nothing moves; undoing a move made before sorting still restores the order",
         ABCDE,
         {Move_Sel(4, 2, 4, "E A B C D"),
          {[](TRecent_Files_Edit &E, QStringList &) {
               // While sorted, Move is refused and Move_Selected returns its own row unchanged.
               // After this step only the fourth undo brings back A B C D E; the three before it
               // leave E A B C D as it is.
               E.Set_Sorted(true);
               EXPECT_FALSE(E.Move(0, 2));
               EXPECT_EQ(E.Move_Selected(1, 1), 1);
               E.Set_Sorted(false);
               E.Set_Sorted(true);
           },
           "E A B C D"},
          Undo("E A B C D"),
          Undo("E A B C D"),
          Undo("E A B C D"),
          Undo("A B C D E")}},
        {"remove all and undo from the snapshot",
         ABCDE,
         {{[](TRecent_Files_Edit &E, QStringList &) { EXPECT_TRUE(E.Remove_All()); }, ""},
          Undo("A B C D E"),
          {[](TRecent_Files_Edit &E, QStringList &) { EXPECT_FALSE(E.Can_Undo()); }, "A B C D E"}}},
        {"missing files removed one step each, the nearest the top restored first",
         ABCDE,
         {{[](TRecent_Files_Edit &E, QStringList &) {
               // The predicate says whether a file exists, and the return is the count removed: B
               // and D here, so 2. Each removal is its own undo step, and the first undo brings
               // back B, the one nearer the top.
               EXPECT_EQ(E.Remove_Nonexistent([](const QString &F) { return F != "B" && F != "D"; }), 2);
           },
           "A C E"},
          Undo("A B C E"),
          Undo("A B C D E")}},
        {"undo after the list shrank elsewhere puts the line at a valid place",
         ABCDE,
         {{[](TRecent_Files_Edit &E, QStringList &) { E.Remove("E"); }, "A B C D"},
          {[](TRecent_Files_Edit &, QStringList &L) { L = {"A"}; }, "A"},
          Undo("A E")}},
        {"names compare with case",
         {"/po/File.po", "/po/file.po"},
         {{[](TRecent_Files_Edit &E, QStringList &) { EXPECT_TRUE(E.Remove("/po/file.po")); }, "/po/File.po"},
          {[](TRecent_Files_Edit &E, QStringList &) { EXPECT_FALSE(E.Remove("/po/FILE.po")); }, "/po/File.po"},
          Undo("/po/File.po /po/file.po")}},
        {"undo with an empty history does nothing", {"A"}, {Undo("A")}},
    };
    // Each case builds a fresh list and an editor over it. Each check reads List itself, not the
    // editor, so every step is verified on the list the editor changes in place.
    for (const TEdit_Case &Case : Cases) {
        QStringList List = Case.Start;
        TRecent_Files_Edit Edit(List);
        int Step = 0;
        for (const TStep &S : Case.Steps) {
            S.Do(Edit, List);
            EXPECT_EQ(List.join(' ').toStdString(), S.Expected.toStdString()) << Case.Name << ", step " << Step;
            ++Step;
        }
    }
}

TEST(Recent_Files_Edit, a_line_names_its_file_before_a_tab)
{
    // File_Of keeps the text before the first tab, so the trailing count is dropped.
    EXPECT_EQ(TRecent_Files_Edit::File_Of("/po/fr.po\t12"), "/po/fr.po");
    QStringList List = {"/po/fr.po\tx", "/po/de.po"};
    TRecent_Files_Edit Edit(List);
    // The predicate is given only the file part: "/po/fr.po\tx" is passed as "/po/fr.po" and
    // stays, whole line included. "/po/de.po" is reported missing, so the count is 1.
    EXPECT_EQ(Edit.Remove_Nonexistent([](const QString &F) { return F == "/po/fr.po"; }), 1);
    EXPECT_EQ(List, QStringList({"/po/fr.po\tx"}));
}
