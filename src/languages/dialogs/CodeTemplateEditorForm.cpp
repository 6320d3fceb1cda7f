/*
 * Edits the caller's templates directly, with a grid of names and descriptions above an editor for
 * the selected body. shownTemplate_ is the index whose body the editor holds, or -1 for none;
 * StoreBody writes the text back to that index, and ShowBody stores the old body before it loads
 * the next. Code that inserts, erases or renames templates sets shownTemplate_ to -1 before it
 * calls Refill, having stored the body first where the text is still wanted. Changes stand
 * whichever button closes the form, and the result only tells whether that was OK.
 */
#include "languages/dialogs/CodeTemplateEditorForm.h"

#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/ModalRunner.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/ColouredMemo.h"
#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/DualLineForm.h"
#include "languages/dialogs/ItemGrid.h"
#include "languages/dialogs/LanguageNames.h"
#include "languages/dialogs/TemplateOrder.h"
#include "platform/memo/widget/DCMemo.h"
#include "platform/vcl/Graphics.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// The body editor's settings: the editor's colours, a small fixed font, tabs
// taken as input.
void SetUpBodyEditor(TDCMemo& editor, TSyntaxParser& parser, TColor foreground, TColor background)
{
    editor.setObjectName("TemplateView");
    SetUpColouredMemo(editor, parser, foreground, background);
    editor.SetSelColor(clWhite);
    editor.SetSelBackColor(clNavy);
    editor.SetWantTabs(true);
    editor.SetKeyMapping("Default");
    editor.SetUndoLimit(1000);
    editor.SetBlockIndent(1);
    editor.SetTabStops("4,7");
    editor.SetStringsOptions(
        {soBackUnindents, soGroupUndo, soBeyondFileEnd, soAutoIndent, soOverwriteBlocks, soLimitEOL});
}

}  // namespace

// An empty path, or one that is not a regular file, returns early without touching the parser. The
// error_code overload makes a failed lookup count as no file instead of throwing, as this test
// stands outside the try block.
void TCodeTemplateEditorForm::LoadTemplateScheme(const std::string& syntaxFile)
{
    std::error_code error;
    if (syntaxFile.empty() || !std::filesystem::is_regular_file(syntaxFile, error))
        return;
    try {
        auto scheme = NewEmptyScheme();
        scheme->LoadFromFile(syntaxFile);
        templateParser_.SetSyntaxScheme(*scheme);
    } catch (const std::exception&) {
        // A scheme that cannot be read leaves the body uncoloured.
    }
}

TCodeTemplateEditorForm::TCodeTemplateEditorForm(TColor defaultForeground, TColor defaultBackground,
                                                 TMemoCodeTemplates& templates, const std::string& languageName,
                                                 const std::string& syntaxFile)
    : TServerDialog(),
      templates_(templates)
{
    grid_ = new TItemGrid("TemplateGrid", ShareColumnRule(30), this);
    add_ = NewButton("Add", "&Add...", this);
    edit_ = NewButton("Edit", "&Edit...", this);
    remove_ = NewButton("Remove", "&Remove", this);
    templateView_ = new TDCMemo(this);
    SetUpBodyEditor(*templateView_, templateParser_, defaultForeground, defaultBackground);
    setObjectName("CodeTemplateEditorForm");
    setWindowTitle(LanguageNameText(languageName + " Code Templates Editor"));
    connect(add_, &QPushButton::clicked, this, &TCodeTemplateEditorForm::AddClicked);
    connect(edit_, &QPushButton::clicked, this, &TCodeTemplateEditorForm::EditClicked);
    connect(remove_, &QPushButton::clicked, this, &TCodeTemplateEditorForm::RemoveClicked);
    // Selecting another row swaps the body, and ShowBody stores the one being left before it does
    // so.
    connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] { ShowBody(grid_->SelectedRow()); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (edit_->isEnabled())
            EditClicked();
    });
    // The filter on the grid handles its keys, the one on the body editor sees it lose the focus.
    grid_->installEventFilter(this);
    templateView_->installEventFilter(this);

    QGroupBox* group = NewGroup("CodeTemplatesGroup", "Code Templates", this);
    NewListWithButtons(grid_, {add_, edit_, remove_}, group);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 2);
    layout->addWidget(templateView_, 3);
    const TOkCancelButtons closing = AddOkCancelRow(*this, *layout);
    // Leaving the body editor stores its text, also when a closing button
    // is pressed without taking the focus.
    connect(closing.ok, &QPushButton::pressed, this, &TCodeTemplateEditorForm::StoreBody);
    connect(closing.cancel, &QPushButton::pressed, this, &TCodeTemplateEditorForm::StoreBody);
    connect(closing.ok, &QPushButton::clicked, this, [this] {
        StoreBody();
        accept();
    });
    // Slots run in the order they were connected, so a direct connection from Cancel to reject
    // would close the form before the body is stored. It is removed, and the lambda below does
    // both in the right order.
    disconnect(closing.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(closing.cancel, &QPushButton::clicked, this, [this] {
        StoreBody();
        reject();
    });
    resize(480, 400);
    // The scheme is loaded before the first body is shown by Refill.
    LoadTemplateScheme(syntaxFile);
    Refill(0);
}

// The body editor outlives the members, as a child of the window.
TCodeTemplateEditorForm::~TCodeTemplateEditorForm()
{
    templateView_->MemoSource().SetSyntaxParser(nullptr);
}

// Rebuilds the grid from the collection, selects `row` or the last template if `row` is past the
// end, and shows its body. After the last of three templates is removed, row 2 becomes 1; an empty
// collection gives -1 and an empty, disabled editor.
void TCodeTemplateEditorForm::Refill(int row)
{
    std::vector<std::pair<std::string, std::string>> cells;
    for (const TMemoCodeTemplate& item : templates_.Items())
        cells.emplace_back(item.Name, item.Description);
    {
        // Filling and selecting would emit itemSelectionChanged and call ShowBody for rows in
        // between. The signals are held back, and ShowBody is called once at the end.
        const QSignalBlocker blocker(grid_);
        grid_->Fill(cells);
        grid_->SelectRow(std::min(row, templates_.Count() - 1));
    }
    const bool any = grid_->HasRows();
    edit_->setEnabled(any);
    remove_->setEnabled(any);
    templateView_->setEnabled(any);
    ShowBody(any ? grid_->SelectedRow() : -1);
}

// An out-of-range row shows an empty body. The store at the start still uses the old index, so a
// caller that has shifted the templates must have set shownTemplate_ to -1: if row 1 were removed
// while shown, its text would otherwise overwrite the template that moved up to 1.
void TCodeTemplateEditorForm::ShowBody(int row)
{
    StoreBody();
    shownTemplate_ = row >= 0 && row < templates_.Count() ? row : -1;
    templateView_->MemoSource().Text().LoadFromBytes(
        shownTemplate_ < 0 ? std::string() : BodyText(templates_.Items()[static_cast<size_t>(shownTemplate_)].Code));
    templateView_->ViewChanged();
}

// Does nothing while no template is shown, and may be called repeatedly, since it only copies the
// editor's present text.
void TCodeTemplateEditorForm::StoreBody()
{
    if (shownTemplate_ < 0 || shownTemplate_ >= templates_.Count())
        return;
    templates_.Items()[static_cast<size_t>(shownTemplate_)].Code = BodyLines(templateView_->MemoSource().Text());
}

bool TCodeTemplateEditorForm::MayOverwrite(const std::string& name)
{
    return ConfirmMessage("Code template " + name + " already exists, do you wish to overwrite it?");
}

void TCodeTemplateEditorForm::AddClicked()
{
    std::string name, description;
    if (!EditDualLine("New Code Template", "Name :", "Description :", name, description))
        return;
    // The body on show is stored while its index is still right, before anything is erased or
    // inserted.
    StoreBody();
    if (const int existing = templates_.IndexOf(name); existing >= 0) {
        if (!MayOverwrite(name))
            return;
        templates_.Items().erase(templates_.Items().begin() + existing);
    }
    // From here on the index may belong to another template, so Refill must not store through it.
    shownTemplate_ = -1;
    // The position is worked out after a template of the same name is erased, so it fits the
    // shortened collection.
    const int at = NaturalInsertPosition(templates_, name);
    templates_.Items().insert(templates_.Items().begin() + at, TMemoCodeTemplate{name, description, {}});
    Refill(at);
    templateView_->setFocus();
}

void TCodeTemplateEditorForm::EditClicked()
{
    const int row = grid_->SelectedRow();
    if (row < 0 || row >= templates_.Count())
        return;
    std::string name = templates_.Items()[static_cast<size_t>(row)].Name;
    std::string description = templates_.Items()[static_cast<size_t>(row)].Description;
    if (!EditDualLine("Edit Code Template", "Name :", "Description :", name, description))
        return;
    StoreBody();
    // Erasing a template above the edited one moves the edited one up: with row 3 edited and row 1
    // overwritten, the edited template is then at 2. An overwritten template below it changes
    // nothing.
    int edited = row;
    if (const int other = OtherTemplateNamed(templates_, name, row); other >= 0) {
        if (!MayOverwrite(name))
            return;
        templates_.Items().erase(templates_.Items().begin() + other);
        if (other < edited)
            --edited;
    }
    shownTemplate_ = -1;
    templates_.Items()[static_cast<size_t>(edited)].Name = name;
    templates_.Items()[static_cast<size_t>(edited)].Description = description;
    Refill(edited);
}

void TCodeTemplateEditorForm::RemoveClicked()
{
    const int row = grid_->SelectedRow();
    if (row < 0 || row >= templates_.Count())
        return;
    // The removed template's text is dropped, not stored. Refill then selects the template that
    // moved into its row, or the new last one.
    shownTemplate_ = -1;
    templates_.Items().erase(templates_.Items().begin() + row);
    Refill(row);
}

bool TCodeTemplateEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed here and still reaches the base class, so the editor handles its
    // loss of focus as usual.
    if (watched == templateView_ && event->type() == QEvent::FocusOut)
        StoreBody();
    if (watched == grid_ && HandleListKey(*event, add_, remove_, edit_))
        return true;
    return TServerDialog::eventFilter(watched, event);
}

bool ShowCodeTemplateEditor(TColor defaultForeground, TColor defaultBackground,
                            TMemoCodeTemplates& templates, const std::string& languageName,
                            const std::string& syntaxFile)
{
    TCodeTemplateEditorForm form(defaultForeground, defaultBackground, templates, languageName, syntaxFile);
    return form.ShowModal() == mrOk;
}
