// Commands of the Catalog menu that change every entry at once, and the selection marks with the
// removal, saving and line-wrapping windows that act on them.
#pragma once
#include <QString>

// The confirmed commands, in menu order.
enum class TCatalog_Command {
    Clear_Fuzzy_Marks,
    Delete_Fuzzy_Translations,
    Remove_Obsolete,
    Remove_Previous,
    Remove_Translator_Comments,
    Set_All_Approved,
    Set_All_Unapproved,
    Reset_Review_Flags
};

// The question a command asks: "heading|body" text and caption, in the interface language.
struct TCatalog_Question {
    QString Text;
    QString Caption;
};
TCatalog_Question Catalog_Command_Question(TCatalog_Command Command);

// Asks with the warning icon; on Yes with a catalog open runs the operation, marks the catalog
// modified and refreshes what the command shows. False when nothing was done.
bool Run_Catalog_Command(TCatalog_Command Command);

bool Clear_All_Fuzzy_Marks();
bool Delete_Fuzzy_Translations();
bool Remove_Obsolete_Messages();
bool Remove_Previous_Tags();
bool Remove_Translator_Comments();
bool Set_All_Approved();
bool Set_All_Unapproved();
bool Reset_Review_Flags();

// Selection marks (they live in the entries and are never saved).
void Toggle_Selected(qint64 Index);
void Clear_Selection();
void Remove_Selected_Messages();
void Save_Selected_Messages();
void Show_Line_Wrapping_Dialog();
