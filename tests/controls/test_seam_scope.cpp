// The controls' replacements installed for a scope: the clipboard, the font list, the keyboard
// service and the font dialog's answer each come back to the one in place before.
#include "controls/charsets.h"
#include "controls/clipboard_seam.h"
#include "controls/frm_font_dialog.h"
#include "controls/keyboard_service.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {
// A catalog that offers just one family, its given name, so a test can tell which catalog is
// answering.
struct Named_Fonts : TFont_Catalog {
    explicit Named_Fonts(QString Name) : Name(std::move(Name)) {}
    QStringList Families() const override { return {Name}; }
    QString Name;
};

TEST(SeamScope, ClipboardAndFontListComeBackToTheOuterReplacement)
{
    Controls::TMemory_Clipboard outer, inner;
    {
        const Controls::TClipboard_Override outer_scope(&outer);
        {
            // Overrides nest: while the inner scope lives, the set text goes to inner only; after
            // it ends, the next set reaches outer, so each memory clipboard counts exactly one
            // set.
            const Controls::TClipboard_Override inner_scope(&inner);
            Controls::Set_Clipboard_Text(QStringLiteral("inner"));
        }
        Controls::Set_Clipboard_Text(QStringLiteral("outer"));
    }
    EXPECT_EQ(inner.Set_Count, 1);
    EXPECT_EQ(outer.Set_Count, 1);
    EXPECT_NE(&Controls::Clipboard(), &outer) << "the system clipboard is back after the last scope";

    const TFont_Catalog_Scope fonts(std::make_unique<Named_Fonts>(QStringLiteral("Outer")));
    {
        // The narrower catalog answers while it lives, then the outer one answers again.
        const TFont_Catalog_Scope narrower(std::make_unique<Named_Fonts>(QStringLiteral("Inner")));
        EXPECT_EQ(Font_Catalog().Families(), QStringList{QStringLiteral("Inner")});
    }
    EXPECT_EQ(Font_Catalog().Families(), QStringList{QStringLiteral("Outer")});
}

TEST(SeamScope, KeyboardServiceOfTheScopeIsDeletedAndTheOuterOneServesAgain)
{
    auto *outer = new TFake_Keyboard_Service({QStringLiteral("en_US")});
    const TKeyboard_Service_Scope outer_scope(outer);
    // A QPointer turns null when its object is deleted, so the check after the inner scope can
    // tell the scope deleted its service without touching freed memory.
    QPointer<TKeyboard_Service> inner = new TFake_Keyboard_Service({QStringLiteral("ar_SA")});
    {
        const TKeyboard_Service_Scope inner_scope(inner);
        EXPECT_EQ(&Keyboard_Service(), inner.data());
    }
    EXPECT_TRUE(inner.isNull());
    EXPECT_EQ(&Keyboard_Service(), outer);
}

TEST(SeamScope, FontDialogAnswerComesBack)
{
    TFont_Catalog_Scope fonts(std::make_unique<Named_Fonts>(QStringLiteral("Outer")));
    int answered_by = 0;
    const Tfrm_Font_Dialog::TExecute_Hook_Scope outer([&](Tfrm_Font_Dialog &) {
        answered_by = 1;
        return false;
    });
    Tfrm_Font_Dialog dialog;
    {
        const Tfrm_Font_Dialog::TExecute_Hook_Scope inner([&](Tfrm_Font_Dialog &) {
            answered_by = 2;
            return true;
        });
        // Execute gives the innermost hook's answer, here true, with answered_by set to 2.
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(answered_by, 2);
    }
    // With the inner scope gone, the outer hook answers false and sets answered_by to 1.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(answered_by, 1);
}
}
