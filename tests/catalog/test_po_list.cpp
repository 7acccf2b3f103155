// The catalog object: a new catalog, the modified state and its event, inserting entries.
#include "catalog/po_list.h"

#include "catalog/message_text.h"
#include "entry_builder.h"

#include <gtest/gtest.h>

using namespace EntryBuilder;

namespace {

TEST(PoList, NewCatalogIsEmpty)
{
    TPoList List;
    EXPECT_EQ(List.Count(), 0);
    EXPECT_FALSE(List.Modified);
    EXPECT_TRUE(List.LineBreak.isEmpty());
    EXPECT_EQ(List.Props.Line_Width, 0);
    EXPECT_EQ(List.Stat.Total, 0);
    EXPECT_EQ(List.Max_Form_Index, 0);
}

TEST(PoList, SetModifiedFiresTheChangeEventOnEveryCall)
{
    TPoList List;
    QList<bool> Seen;
    // The handler gets the list as the sender and sees Modified already set to the new value.
    List.OnChange = [&](TPoList *Sender) {
        EXPECT_EQ(Sender, &List);
        Seen += Sender->Modified;
    };
    List.Set_Modified(true);
    // A second call with the same value still fires, so listeners cannot rely on getting only real
    // changes.
    List.Set_Modified(true);
    List.Set_Modified(false);
    EXPECT_EQ(Seen, QList<bool>({true, true, false}));

    TPoList Silent;  // no event assigned
    // With no handler assigned, Set_Modified still sets the flag.
    Silent.Set_Modified(true);
    EXPECT_TRUE(Silent.Modified);
}

TEST(PoList, InsertEntryRenumbersMarksAndTellsTheWindow)
{
    TPoList List;
    // An insert at 2 gives a count of 4, so Fill leaves three entries here, and "c" moves from 2
    // to 3.
    Fill(List, {Entry("a"), Entry("c")});
    qint64 Inserted_At = -1;
    int Changes = 0;
    List.OnEntryInserted = [&](TPoList *, qint64 Index) { Inserted_At = Index; };
    List.OnChange = [&](TPoList *) { ++Changes; };

    EXPECT_TRUE(List.Insert_Entry(2, Entry("b")));
    EXPECT_EQ(Inserted_At, 2);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(List.Modified);
    ASSERT_EQ(List.Count(), 4);
    // Every entry's Index is renumbered to its new position after the insert.
    for (qint64 i = 0; i < List.Count(); ++i)
        EXPECT_EQ(List.Entry(i).Index, i);
    EXPECT_EQ(Message_Text(List.Entry(2).Msgid), "b");
    // Only the inserted entry is marked Added. An entry that only moved is not.
    EXPECT_TRUE(List.Entry(2).Modified && List.Entry(2).Added);
    EXPECT_FALSE(List.Entry(3).Added);

    // Inserting at Count() appends the entry, and the event reports the new last index, 4.
    List.Insert_Entry(List.Count(), Entry("d"));
    EXPECT_EQ(Inserted_At, 4);
    EXPECT_EQ(Message_Text(List.Entry(4).Msgid), "d");
}

TEST(PoList, ClearEmptiesEntriesIndexesAndCheckResults)
{
    TPoList List;
    Fill(List, {Entry("a")});
    List.Loaded_Errors += TPoItemError();
    List.Source_Output.Add("line", 1);
    List.References += TReference{"a.c", 1};
    // Clear also empties the loaded errors, the source output and the references, not only the
    // entries.
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_TRUE(List.Loaded_Errors.isEmpty());
    EXPECT_EQ(List.Source_Output.Count(), 0);
    EXPECT_TRUE(List.References.isEmpty());
}

// Members most entries leave empty are kept apart; a copy of an entry must still own its own.
TEST(PoList, EntryCopiesOwnTheirRarelyUsedMembers)
{
    TPoEntry A;
    // Before any Edit, these members read as empty defaults.
    EXPECT_TRUE(A.Msgctxt->Value.isEmpty());
    EXPECT_FALSE(A.Error->Has_Error);
    A.Msgctxt.Edit().Value = QStringLiteral("\"menu\"");
    A.Extracted = QStringList{QStringLiteral("first")};
    A.Error.Edit().Has_Error = true;

    // The copy must not share records with A: the edits to B below leave A's values as they were.
    TPoEntry B = A;
    B.Msgctxt.Edit().Value = QStringLiteral("\"other\"");
    B.Extracted.Edit().append(QStringLiteral("second"));
    B.Error.Edit().Has_Error = false;
    EXPECT_EQ(A.Msgctxt->Value, "\"menu\"");
    EXPECT_EQ(*A.Extracted, QStringList{"first"});
    EXPECT_TRUE(A.Error->Has_Error);

    TPoEntry C;
    C = B;
    // Reset empties B's context without touching C, which was assigned from B.
    B.Msgctxt.Reset();
    EXPECT_EQ(C.Msgctxt->Value, "\"other\"");
    EXPECT_TRUE(B.Msgctxt->Value.isEmpty());

    // Emptying a member gives its record back.
    A.Extracted = QStringList();
    EXPECT_EQ(A.Extracted.Existing(), nullptr);
}

TEST(PoList, TemplateIsDecidedByTheExtension)
{
    const struct {
        QString Name;
        bool Pot;
    } Cases[] = {{"/a/b.pot", true}, {"/a/b.POT", true}, {"/a/b.po", false}, {"/a.pot/b", false}, {"", false}};
    TPoList List;
    for (const auto &C : Cases) {
        List.Set_FileName(C.Name);
        EXPECT_EQ(List.FileName, C.Name);
        EXPECT_EQ(List.Is_Pot(), C.Pot) << C.Name.toStdString();
    }
}

}  // namespace
