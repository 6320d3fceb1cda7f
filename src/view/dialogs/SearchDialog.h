#pragma once

#include "view/dialogs/SearchTextDialog.h"

// " Find Text": the search text and the options of a search.
class TSearchDialog : public TSearchTextDialog {
public:
    explicit TSearchDialog(TSearchOptions& options = TSearchOptions::Shared());
};
