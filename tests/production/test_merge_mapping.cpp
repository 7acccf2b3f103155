// The update window's lists and manual pairing without widgets: what the rows show, which pairs may
// be made or undone, and where a reference message is added to the base catalog.
#include "production/catalog_compare.h"
#include "production/catalog_text.h"
#include "production/merge_mapping.h"

#include <gtest/gtest.h>

using namespace Production_Test;

namespace {

struct Mapping : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<TPoList> Base, Ref;
    void SetUp() override
    {
        Base = Catalog_From(Dir, "base.po",
                            Po(QStringLiteral("msgid \"Open\"\nmsgstr \"Ouvrir\"\n\n"                // 1
                                              "msgid \"Save all\"\nmsgstr \"Tout enregistrer\"\n\n"  // 2
                                              "msgid \"Spare text\"\nmsgstr \"Texte libre\"\n\n"     // 3
                                              "msgid \"Untranslated one\"\nmsgstr \"\"\n\n"          // 4
                                              "msgid \"Other spare\"\nmsgstr \"Autre\"\n")));        // 5
        Ref = Catalog_From(
            Dir, "ref.po",
            Po(QStringLiteral("msgid \"Open\"\nmsgstr \"\"\n\n"      // 1 identical
                              "msgid \"Save All\"\nmsgstr \"\"\n\n"  // 2 case
                              "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"fichier\"\nmsgstr[1] "
                              "\"\"\n\"fichiers\"\n\n"                                               // 3 new
                              "msgid \"Brand new\"\nmsgstr \"\"\n\"line one\\n\"\n\"line two\"\n\n"  // 4 new
                              "#~ msgid \"Old\"\n#~ msgstr \"\"\n")));                               // 5 obsolete
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
    }
};

}  // namespace

TEST_F(Mapping, rows_show_differences_plurals_and_lines)
{
    const QList<QStringList> Diff = Reference_Rows(*Ref, true);
    ASSERT_EQ(Diff.size(), 3);  // not the identical pair, never the obsolete message
    EXPECT_EQ(Diff[0], QStringList({"", "2", "Save All", "", "2", "2"}));
    EXPECT_EQ(Diff[1], QStringList({"", "3", "file\r\nfiles", "fichier\r\nfichiers", "", "9"}));
    EXPECT_EQ(Diff[2][3], "line one\\n\r\nline two");
    EXPECT_EQ(Reference_Rows(*Ref, false).size(), 4);
    const QList<QStringList> Unpaired = Base_Rows(*Base);
    ASSERT_EQ(Unpaired.size(), 3);
    EXPECT_EQ(Unpaired[0], QStringList({"", "3", "Spare text", "Texte libre"}));
    EXPECT_EQ(Unpaired_Base_Count(*Base, *Ref), 3);
    EXPECT_EQ(Entry_Details(Ref->Entry(2)).Diff, "Character cases are different\r\n");
    EXPECT_EQ(Entry_Details(Ref->Entry(3)).Diff, "New\r\n");
    EXPECT_EQ(Entry_Details(Base->Entry(3)).Diff, "obsolete\r\n");
}

TEST_F(Mapping, marks_and_pairs_follow_their_conditions)
{
    // Identical reference messages and untranslated base messages cannot be marked.
    Toggle_Reference_Map_Mark(*Ref, 1);
    Toggle_Base_Map_Mark(*Base, 4);
    EXPECT_EQ(Ref->First_Map_Mark(), -1);
    EXPECT_EQ(Base->First_Map_Mark(), -1);
    // One side only: nothing happens and the mark stays.
    Toggle_Reference_Map_Mark(*Ref, 4);
    EXPECT_FALSE(Map_Marked(*Base, *Ref));
    EXPECT_EQ(Ref->First_Map_Mark(), 4);
    // A second mark moves it; marking the marked one again removes it.
    Toggle_Reference_Map_Mark(*Ref, 2);
    EXPECT_EQ(Ref->First_Map_Mark(), 2);
    Toggle_Reference_Map_Mark(*Ref, 2);
    EXPECT_EQ(Ref->First_Map_Mark(), -1);
    // A base message that is paired already cannot take a second partner.
    Toggle_Reference_Map_Mark(*Ref, 4);
    Base->Entry(2).Merge.Edit().Map_Mark = true;
    EXPECT_FALSE(Map_Marked(*Base, *Ref));

    // Re-pairing "Save All" with a spare message frees its old partner.
    Base->Clear_Map_Marks();
    Ref->Clear_Map_Marks();
    Toggle_Reference_Map_Mark(*Ref, 2);
    Toggle_Base_Map_Mark(*Base, 3);
    EXPECT_TRUE(Can_Map(*Base, *Ref));
    EXPECT_TRUE(Can_Unmap(*Ref));
    ASSERT_TRUE(Map_Marked(*Base, *Ref));
    EXPECT_FALSE(Base->Entry(2).Merge->Mapped);
    EXPECT_EQ(Ref->Entry(2).Merge->Merge_Partner, 3);
    EXPECT_EQ(Ref->Entry(2).Merge->Merge_Status, Merge_Manual_Other);
    EXPECT_EQ(Ref->First_Map_Mark(), -1);
    EXPECT_EQ(Ref->Case_Diff_Count, 0);
    EXPECT_EQ(Ref->Unmapped_Count, 3);  // the two new messages and the obsolete one

    // Unmapping makes it new again and frees the base message.
    Toggle_Reference_Map_Mark(*Ref, 2);
    ASSERT_TRUE(Unmap_Marked(*Base, *Ref));
    EXPECT_EQ(Ref->Entry(2).Merge->Merge_Status, Merge_New);
    EXPECT_FALSE(Base->Entry(3).Merge->Mapped);
    EXPECT_EQ(Ref->New_Count, 3);
}

TEST_F(Mapping, a_message_is_added_after_the_partner_of_the_paired_message_before_it)
{
    // "Open" (reference 1) is paired with base 1.
    const qint64 Count = Base->Count();
    EXPECT_EQ(Add_To_Base(*Base, *Ref, 1), -1);  // paired already
    Ref->Entry(1).Merge.Reset();                 // no paired message before reference 2 now
    Ref->Entry(2).Merge.Reset();
    EXPECT_EQ(Add_To_Base(*Base, *Ref, 2), -1);
    Compare_Catalogs(*Base, *Ref);
    // A later message paired by hand with base 5, which moves down with the insertion.
    Toggle_Reference_Map_Mark(*Ref, 4);
    Toggle_Base_Map_Mark(*Base, 5);
    ASSERT_TRUE(Map_Marked(*Base, *Ref));
    ASSERT_EQ(Add_To_Base(*Base, *Ref, 3), 3);
    EXPECT_EQ(Base->Count(), Count + 1);
    EXPECT_EQ(Base->Entry(3).Msgid.Value, "\"file\"");
    EXPECT_TRUE(Base->Entry(3).Added);
    EXPECT_TRUE(Base->Modified);
    EXPECT_EQ(Ref->Entry(3).Merge->Merge_Partner, 3);
    EXPECT_EQ(Ref->Entry(2).Merge->Merge_Partner, 2);  // before the insertion point: unchanged
    EXPECT_EQ(Ref->Entry(4).Merge->Merge_Partner, 6);
    EXPECT_EQ(Base->Entry(6).Msgid.Value, "\"Other spare\"");
}

TEST_F(Mapping, pairs_follow_base_messages_that_move_and_lose_those_that_go)
{
    // "Brand new" (reference 4) paired by hand with "Other spare" (base 5).
    Toggle_Reference_Map_Mark(*Ref, 4);
    Toggle_Base_Map_Mark(*Base, 5);
    ASSERT_TRUE(Map_Marked(*Base, *Ref));
    EXPECT_FALSE(Follow_Base_Changes(*Base, *Ref));  // nothing moved

    // "Open" and "Spare text" removed: base is now Save all, Untranslated one, Other spare.
    Base->Entry(1).Selected = true;
    Base->Entry(3).Selected = true;
    Base->Delete_Selected();
    ASSERT_TRUE(Follow_Base_Changes(*Base, *Ref));
    const struct {
        qint64 Ref_Index, Partner, Status;
    } Expected[] = {
        {1, 0, Merge_New},  // its base message is gone
        {2, 1, Merge_Case_Diff},
        {3, 0, Merge_New},
        {4, 3, Merge_Manual_Other},
    };
    for (const auto &E : Expected) {
        SCOPED_TRACE(E.Ref_Index);
        const TPoMerge_Block &M = Ref->Entry(E.Ref_Index).Merge;
        EXPECT_EQ(M.Merge_Partner, E.Partner);
        EXPECT_EQ(M.Mapped, E.Partner > 0);
        EXPECT_EQ(M.Merge_Status, E.Status);
        if (E.Partner > 0) {
            EXPECT_EQ(Base->Entry(E.Partner).Merge->Merge_Partner, E.Ref_Index);
        }
    }
    EXPECT_FALSE(Ref->Entry(1).Merge->Identical_Mark);
    EXPECT_EQ(Ref->Identical_Count, 0);
    EXPECT_EQ(Ref->Case_Diff_Count, 1);
    EXPECT_EQ(Ref->New_Count, 2);

    // A copy of a paired base message is no second partner: it is listed among the unpaired ones.
    Base->Append_Raw(Base->Entry(1));
    EXPECT_FALSE(Follow_Base_Changes(*Base, *Ref));
    EXPECT_TRUE(Base->Entry(1).Merge->Mapped);
    EXPECT_FALSE(Base->Entry(4).Merge->Mapped);
    ASSERT_EQ(Base_Rows(*Base).size(), 2);
    EXPECT_EQ(Base_Rows(*Base)[1][1], "4");
}
