// Any bytes as an interface translation (.local) file's text. Every line that holds more than blanks
// may become a node, a record with room of its own besides the file's allowance, as no factor of the
// size holds it ("x" and its line break are two bytes): the node itself, a slot in its parent's list
// that may stand three times over while the list grows, and its name's own buffer. Lines of nodes
// dropped (a second node at the top) count too: they are held until the read ends.
#include "foundation/sml_local.h"
#include "fuzz_budget.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

static constexpr size_t Node_Bytes = 3 * sizeof(uSML::TNode) + 64;
static constexpr double Node_Seconds = 2e-6;

// The lines that hold a character other than a blank (a line break ends a line at LF or CR).
static size_t Lines_With_Text(const uint8_t *Data, size_t Size)
{
    size_t Count = 0;
    bool Counted = false;
    for (size_t I = 0; I < Size; ++I) {
        const uint8_t C = Data[I];
        if (C == '\n' || C == '\r')
            Counted = false;
        else if (C > ' ' && !Counted) {
            ++Count;
            Counted = true;
        }
    }
    return Count;
}

static size_t Read_Input(const uint8_t *Data, size_t Size)
{
    const QString Text = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
    uSML::TSML Sml;
    Sml.Parse_Text(Text);
    (void)Sml.Root.Child_Value(QStringLiteral("localization"));
    return Lines_With_Text(Data, Size);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    FuzzBudget::Run_Within_Record_Budget(Size, Node_Bytes, Node_Seconds, [&] { return Read_Input(Data, Size); });
    return 0;
}
