// Any bytes as an sml document: decoded as a state file is, parsed and searched, and decoded once
// more as if the file went on past them; then the tree is written back out.
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "fuzz_budget.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

static void Read_Input(QByteArrayView Bytes, TDataTree &Tree)
{
    Tree = TDataTree();
    Tree.Parse_Text(Foundation::Decode_State_Bytes(Bytes).Text);
    (void)Tree.Find_Node(QStringLiteral("x"));
    (void)Foundation::Decode_State_Bytes(Bytes, true, qint64(Bytes.size()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArrayView Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    TDataTree Tree;
    FuzzBudget::Run_Within_Budget(Size, [&] { Read_Input(Bytes, Tree); });
    // The writer is no reader: its text follows the tree (values over many lines line up under
    // their names), so it runs outside the reader's budget.
    (void)Tree.To_Text();
    return 0;
}
