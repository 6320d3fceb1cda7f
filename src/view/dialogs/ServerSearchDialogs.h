#pragma once

#include "platform/memo/MemoFindReplace.h"

// The server's own find and replace dialogs, handed to a text's find and
// replace so that "Find", "FindAndReplace" and "FindNext" run with them.
class TServerSearchDialogs : public TSearchDialogFactory {
public:
    std::unique_ptr<TSearchOptionsDialog> CreateFindDialog() override;
    std::unique_ptr<TSearchOptionsDialog> CreateReplaceDialog() override;
};
