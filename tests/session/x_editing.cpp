// Editing the current message with keys from a real X server (xdotool), run by under_x.sh: caret
// keys in the translator comments of several lines change nothing, so a save keeps them byte for
// byte, and Return there starts a comment line of its own; in the translation, text typed where a
// line ends in \n stays on that line, shown and stored alike.
#include "mainwindow/edit_window.h"
#include "session/x_tools.h"

#include "catalog/message_text.h"
#include "controls/grid_editor.h"

#include <QGuiApplication>
#include <QTest>

#include <sys/stat.h>

namespace {
struct X_Editing : Edit_Window {
    QString Path;

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh";
        TARNELO_NEED_TOOL("xdotool");
        Edit_Window::SetUp();
        Form->resize(1000, 700);
        ASSERT_NO_FATAL_FAILURE(X_Tools::Show_Focused(Form.get()));
        Path = Load(QStringLiteral("mainwindow/edit/lines.po"));
        Select(1);
    }
    static void Keys(const QStringList &Names) { X_Tools::Keys(Names, 60); }
    static void Type(const QString &Text) { X_Tools::Type(Text, 60); }
    static void Click(QWidget *W, QPoint At)
    {
        const QPoint P = W->mapToGlobal(At);
        X_Tools::Xdotool({QStringLiteral("mousemove"), QString::number(P.x()), QString::number(P.y()),
                          QStringLiteral("click"), QStringLiteral("1")});
    }
    // Each save writes a new file in the old one's place.
    ino_t Inode() const
    {
        struct stat S {};
        return ::stat(Path.toLocal8Bit().constData(), &S) == 0 ? S.st_ino : 0;
    }
    void Save_With_Ctrl_S()
    {
        const ino_t Before = Inode();
        Keys({QStringLiteral("ctrl+s")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Inode() != Before; })) << "Ctrl+S wrote nothing";
    }
};
}  // namespace

TEST_F(X_Editing, caret_keys_in_a_comment_of_three_lines_keep_it_byte_for_byte_and_return_starts_a_line)
{
    const QByteArray Before = TestSupport::Read_Bytes(Path);
    // The side panes shown, the translator comments clicked into, as a translator does.
    Click(Form->bt_Show_Collaps_Host, Form->bt_Show_Collaps_Host->rect().center());
    TZelRichEdit *Notes = Form->txtComments;
    ASSERT_TRUE(QTest::qWaitFor([Notes] { return Notes->isVisible(); }));
    Click(Notes->viewport(), QPoint(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([Notes] { return Notes->hasFocus(); }));
    Keys({QStringLiteral("End"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Up"),
          QStringLiteral("Home"), QStringLiteral("Right"), QStringLiteral("End")});
    ASSERT_TRUE(QTest::qWaitFor([Notes] { return Notes->GetCurLine() == 1 && Notes->GetCurCol() == 27; }))
        << Notes->GetCurLine() << ":" << Notes->GetCurCol();
    EXPECT_FALSE(Po_List->Modified) << "a caret key counts as an edit";
    Save_With_Ctrl_S();
    EXPECT_EQ(Masked(TestSupport::Read_Bytes(Path)).toStdString(), Masked(Before).toStdString());

    Keys({QStringLiteral("ctrl+End"), QStringLiteral("Return"), QStringLiteral("minus")});
    Type(QStringLiteral(" a third line"));
    ASSERT_TRUE(QTest::qWaitFor([] { return Po_List->Entry(1).Comments.size() == 4; }));
    ASSERT_TRUE(QTest::qWaitFor([] { return Po_List->Entry(1).Comments.last() == QStringLiteral("- a third line"); }));
    Save_With_Ctrl_S();
    const QByteArray After = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(After.contains("# Translators: keep it short.\n# - the first line is a title\n"
                               "# - the second line is a hint\n# - a third line\n#: src/main.c:10\n"))
        << After.toStdString();
}

TEST_F(X_Editing, text_typed_where_a_line_ends_in_newline_stays_on_that_line_shown_and_stored)
{
    TZelRichEdit *Str = Form->txtMsgStr;
    ASSERT_EQ(Str->Text(), QStringLiteral("a\\n\r\nb"));
    Keys({QStringLiteral("ctrl+t"), QStringLiteral("ctrl+Home"), QStringLiteral("End")});
    Type(QStringLiteral("XY"));
    ASSERT_TRUE(QTest::qWaitFor([] { return Message_Text(Po_List->Entry(1).Msgstr) == QStringLiteral("aXY\\nb"); }))
        << Message_Text(Po_List->Entry(1).Msgstr).toStdString();
    EXPECT_EQ(Str->Text(), QStringLiteral("aXY\\n\r\nb"));
    // Return inside a line is the blank it is stored as, shown at once.
    Keys({QStringLiteral("Left"), QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([] { return Message_Text(Po_List->Entry(1).Msgstr) == QStringLiteral("aX Y\\nb"); }))
        << Message_Text(Po_List->Entry(1).Msgstr).toStdString();
    EXPECT_EQ(Str->Text(), QStringLiteral("aX Y\\n\r\nb"));
}

// Keys of the program held with Alt never land in a comment, wherever the caret was left: Alt+Z in
// the translator comments marks the message fuzzy and writes nothing there. A Return at the end of
// the translation becomes a blank once a word follows, so the word is not glued on.
TEST_F(X_Editing, alt_z_in_the_comments_writes_nothing_and_return_at_the_end_of_a_translation_is_a_blank)
{
    Click(Form->bt_Show_Collaps_Host, Form->bt_Show_Collaps_Host->rect().center());
    TZelRichEdit *Notes = Form->txtComments;
    ASSERT_TRUE(QTest::qWaitFor([Notes] { return Notes->isVisible(); }));
    Click(Notes->viewport(), QPoint(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([Notes] { return Notes->hasFocus(); }));
    const QStringList Comments = Po_List->Entry(1).Comments;
    const bool Fuzzy = Po_List->Entry(1).Fuzzy;
    Keys({QStringLiteral("ctrl+End"), QStringLiteral("alt+z")});
    ASSERT_TRUE(QTest::qWaitFor([Fuzzy] { return Po_List->Entry(1).Fuzzy != Fuzzy; })) << "Alt+Z did not reach its command";
    Keys({QStringLiteral("alt+q"), QStringLiteral("alt+x")});
    QTest::qWait(300);  // the keys above have nothing to wait for when they rightly do nothing
    EXPECT_EQ(Po_List->Entry(1).Comments, Comments);
    EXPECT_EQ(Notes->Text(), Comments.join(QStringLiteral("\r\n")));

    Select(1);
    TZelRichEdit *Str = Form->txtMsgStr;
    Keys({QStringLiteral("ctrl+t"), QStringLiteral("ctrl+End"), QStringLiteral("Return")});
    Type(QStringLiteral("deux"));
    ASSERT_TRUE(QTest::qWaitFor([] { return Message_Text(Po_List->Entry(1).Msgstr) == QStringLiteral("a\\nb deux"); }))
        << Message_Text(Po_List->Entry(1).Msgstr).toStdString();
    EXPECT_EQ(Str->Text(), QStringLiteral("a\\n\r\nb deux"));
}

// The grid's cell editor, as a translator uses it: F2 on the row (the message's cell is current),
// a word and an Alt+Return, another word, then Ctrl+S: the file has the text the cell showed, the
// line break as the blank it is stored as.
TEST_F(X_Editing, text_typed_in_the_grid_s_cell_editor_is_saved_by_ctrl_s)
{
    Select(2);
    TZelGrid *G = Form->g;
    Click(G->viewport(), G->CellRect(int(Grid_Col_Source()), G->Row()).center() - G->viewport()->pos());
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->hasFocus(); }));
    Keys({QStringLiteral("F2")});
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->Editor()->Showing(); })) << "F2 opened no editor";
    Keys({QStringLiteral("ctrl+End")});
    Type(QStringLiteral(" la"));
    Keys({QStringLiteral("alt+Return")});
    Type(QStringLiteral("porte"));
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->Editor()->Text() == QStringLiteral("Fermez la porte"); }))
        << G->Editor()->Text().toStdString();
    Save_With_Ctrl_S();
    const QByteArray After = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(After.contains("msgid \"Close\"\nmsgstr \"Fermez la porte\"")) << After.toStdString();
}

// Keys that leave a fuzzy translation as it was keep its mark in the saved file: F2 then Return in
// its cell, and a Tab pressed once too often from the list into the translation, taken back by
// Ctrl+Z.
TEST_F(X_Editing, f2_return_and_a_tab_taken_back_keep_the_fuzzy_mark_in_the_saved_file)
{
    const QByteArray Fuzzy = "#, fuzzy\nmsgid \"Close\"\nmsgstr \"Fermez\"";
    ASSERT_TRUE(TestSupport::Read_Bytes(Path).contains(Fuzzy));
    Select(2);
    TZelGrid *G = Form->g;
    Click(G->viewport(), G->CellRect(int(Grid_Col_Source()), G->Row()).center() - G->viewport()->pos());
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->hasFocus(); }));
    Keys({QStringLiteral("F2")});
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->Editor()->Showing(); })) << "F2 opened no editor";
    Keys({QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([G] { return !G->Editor()->Showing(); })) << "Return left the cell open";
    Save_With_Ctrl_S();
    EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains(Fuzzy)) << TestSupport::Read_Bytes(Path).toStdString();

    TZelRichEdit *Str = Form->txtMsgStr;
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->hasFocus(); }));
    // Tab from the list goes through the controls on its way to the translation; one Tab more is typed.
    for (int I = 0; I < 12 && !Str->hasFocus(); ++I) {
        Keys({QStringLiteral("Tab")});
        if (QTest::qWaitFor([Str] { return Str->hasFocus(); }, 300))
            break;
    }
    ASSERT_TRUE(Str->hasFocus()) << "Tab did not reach the translation";
    Keys({QStringLiteral("Tab")});
    ASSERT_TRUE(QTest::qWaitFor([] { return !Po_List->Entry(2).Fuzzy; })) << "the Tab typed changed nothing";
    Keys({QStringLiteral("ctrl+z")});
    ASSERT_TRUE(QTest::qWaitFor([] { return Message_Text(Po_List->Entry(2).Msgstr) == QStringLiteral("Fermez"); }))
        << Message_Text(Po_List->Entry(2).Msgstr).toStdString();
    EXPECT_TRUE(Po_List->Entry(2).Fuzzy);
    Save_With_Ctrl_S();
    EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains(Fuzzy)) << TestSupport::Read_Bytes(Path).toStdString();
}
