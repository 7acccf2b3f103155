// The watched file belongs to the main window.
#include "workspace/write_door.h"

#include "workspace/main_window_services.h"

void Write_Door_Written(const QString &Target, const QByteArray &Written_Hash)
{
    Main_Window().Own_File_Written(Target, Written_Hash);
}
