#include "view/dialogs/ServerSearchDialogs.h"

#include "framework/forms/ModalRunner.h"
#include "view/dialogs/ReplaceDialog.h"
#include "view/dialogs/SearchDialog.h"

namespace {

// Each run builds a fresh form on the options the search hands in.
template <typename Form>
class TModalSearchDialog : public TSearchOptionsDialog {
public:
    bool Execute(TSearchOptions& options) override
    {
        Form form(options);
        return form.ShowModal() == mrOk;
    }
};

}  // namespace

std::unique_ptr<TSearchOptionsDialog> TServerSearchDialogs::CreateFindDialog()
{
    return std::make_unique<TModalSearchDialog<TSearchDialog>>();
}

std::unique_ptr<TSearchOptionsDialog> TServerSearchDialogs::CreateReplaceDialog()
{
    return std::make_unique<TModalSearchDialog<TReplaceDialog>>();
}
