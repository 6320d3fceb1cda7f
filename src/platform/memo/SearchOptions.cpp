#include "platform/memo/SearchOptions.h"

TSearchOptions& TSearchOptions::Shared()
{
    static TSearchOptions options;
    return options;
}
