// The one door to the clipboard. Every copy and paste of the controls goes through it, so tests
// install an in-memory clipboard and see exactly what was put there.
#pragma once
#include "foundation/seam_scope.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QString>

#include <memory>

namespace Controls {

class TClipboard_Access {
public:
    virtual ~TClipboard_Access() = default;
    // Null when the clipboard holds nothing.
    virtual const QMimeData *Mime_Data(QClipboard::Mode Mode) = 0;
    virtual void Set_Mime_Data(std::unique_ptr<QMimeData> Data, QClipboard::Mode Mode) = 0;
    virtual void Clear(QClipboard::Mode Mode) = 0;
    // Whether the desktop has a selection clipboard (middle-click paste).
    virtual bool Supports_Selection() = 0;
};

// The system clipboard unless a test installed another.
TClipboard_Access &Clipboard();
// Installs a replacement (not owned); null restores the system clipboard. Returns the one it replaced.
TClipboard_Access *Set_Clipboard_Access(TClipboard_Access *Access);

// An in-memory clipboard for tests, with a selection clipboard.
class TMemory_Clipboard : public TClipboard_Access {
public:
    const QMimeData *Mime_Data(QClipboard::Mode Mode) override;
    void Set_Mime_Data(std::unique_ptr<QMimeData> Data, QClipboard::Mode Mode) override;
    void Clear(QClipboard::Mode Mode) override;
    bool Supports_Selection() override { return true; }
    int Set_Count = 0;    // how often something was put on it
    int Clear_Count = 0;  // how often it was emptied

private:
    std::unique_ptr<QMimeData> FData[2];
};

// Installs a replacement for the lifetime of a scope.
class TClipboard_Override : public Foundation::TSeam_Scope<TClipboard_Access *> {
public:
    explicit TClipboard_Override(TClipboard_Access *Access) : TSeam_Scope(&Set_Clipboard_Access, Access) {}
};

// Convenience over the current clipboard.
bool Clipboard_Has_Text(QClipboard::Mode Mode = QClipboard::Clipboard);
bool Clipboard_Has_Image(QClipboard::Mode Mode = QClipboard::Clipboard);
QString Clipboard_Text(QClipboard::Mode Mode = QClipboard::Clipboard);
QImage Clipboard_Image(QClipboard::Mode Mode = QClipboard::Clipboard);
// Puts Unicode text only on the clipboard.
void Set_Clipboard_Text(const QString &Text, QClipboard::Mode Mode = QClipboard::Clipboard);
void Clear_Clipboard(QClipboard::Mode Mode = QClipboard::Clipboard);

}  // namespace Controls
