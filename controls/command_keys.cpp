// The filter that keeps command keys out of editors' text.
#include "controls/command_keys.h"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace Controls {
namespace {
// The text of a key event, which Qt gives no setter for.
struct TKey_Text : QKeyEvent {
    static QString &Of(QKeyEvent &Event) { return Event.*(&TKey_Text::m_text); }
};

class TCommand_Key_Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            auto *Key = static_cast<QKeyEvent *>(Event);
            // AltGr is no Alt here: the letters it types stay typing.
            if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !Key->text().isEmpty())
                TKey_Text::Of(*Key).clear();
        }
        return QObject::eventFilter(Watched, Event);
    }
};
}  // namespace

void Keep_Command_Keys_Out(QWidget *Editor)
{
    if (!Editor || Editor->property("Command_Keys_Kept_Out").toBool())
        return;
    Editor->setProperty("Command_Keys_Kept_Out", true);
    Editor->installEventFilter(new TCommand_Key_Filter(Editor));
}
}  // namespace Controls
