// The system clipboard behind the replaceable door, and the in-memory one for tests.
#include "controls/clipboard_seam.h"

#include <QGuiApplication>

namespace Controls {

namespace {

// Forwards each call to QGuiApplication::clipboard() with the requested mode.
class TSystem_Clipboard : public TClipboard_Access {
public:
    const QMimeData *Mime_Data(QClipboard::Mode Mode) override { return QGuiApplication::clipboard()->mimeData(Mode); }
    void Set_Mime_Data(std::unique_ptr<QMimeData> Data, QClipboard::Mode Mode) override
    {
        // release() hands ownership of the data to QClipboard, which takes ownership of data set
        // through setMimeData.
        QGuiApplication::clipboard()->setMimeData(Data.release(), Mode);
    }
    void Clear(QClipboard::Mode Mode) override { QGuiApplication::clipboard()->clear(Mode); }
    bool Supports_Selection() override { return QGuiApplication::clipboard()->supportsSelection(); }
};

// Not owned: whoever installs an access object must keep it alive while it is installed; null
// selects the system clipboard.
TClipboard_Access *Current = nullptr;

// Selection uses slot 1 and every other mode uses slot 0, so a find buffer shares slot 0 with the
// clipboard.
int Slot(QClipboard::Mode Mode) { return Mode == QClipboard::Selection ? 1 : 0; }

}  // namespace

TClipboard_Access &Clipboard()
{
    static TSystem_Clipboard System;
    return Current ? *Current : System;
}

TClipboard_Access *Set_Clipboard_Access(TClipboard_Access *Access) { return std::exchange(Current, Access); }

// The pointer is owned by FData and stays valid only until the next Set_Mime_Data or Clear on the
// same slot.
const QMimeData *TMemory_Clipboard::Mime_Data(QClipboard::Mode Mode) { return FData[Slot(Mode)].get(); }

void TMemory_Clipboard::Set_Mime_Data(std::unique_ptr<QMimeData> Data, QClipboard::Mode Mode)
{
    FData[Slot(Mode)] = std::move(Data);
    // The counters let tests check how many writes and clears reached the clipboard.
    ++Set_Count;
}

void TMemory_Clipboard::Clear(QClipboard::Mode Mode)
{
    FData[Slot(Mode)].reset();
    ++Clear_Count;
}

bool Clipboard_Has_Text(QClipboard::Mode Mode)
{
    const QMimeData *Data = Clipboard().Mime_Data(Mode);
    return Data && Data->hasText();
}

bool Clipboard_Has_Image(QClipboard::Mode Mode)
{
    const QMimeData *Data = Clipboard().Mime_Data(Mode);
    return Data && Data->hasImage();
}

QString Clipboard_Text(QClipboard::Mode Mode)
{
    const QMimeData *Data = Clipboard().Mime_Data(Mode);
    return Data ? Data->text() : QString();
}

QImage Clipboard_Image(QClipboard::Mode Mode)
{
    const QMimeData *Data = Clipboard().Mime_Data(Mode);
    // Without image data, a null QImage is returned rather than a cast of an empty variant.
    return Data && Data->hasImage() ? qvariant_cast<QImage>(Data->imageData()) : QImage();
}

void Set_Clipboard_Text(const QString &Text, QClipboard::Mode Mode)
{
    auto Data = std::make_unique<QMimeData>();
    Data->setText(Text);
    Clipboard().Set_Mime_Data(std::move(Data), Mode);
}

void Clear_Clipboard(QClipboard::Mode Mode) { Clipboard().Clear(Mode); }

}  // namespace Controls
