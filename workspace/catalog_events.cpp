// The one announcer of the open catalog.
#include "workspace/catalog_events.h"

TCatalog_Events &Catalog_Events()
{
    static TCatalog_Events Events;
    return Events;
}
