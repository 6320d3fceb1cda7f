/*
 * Runs the language setup dialog: a list of the manager's languages, with buttons and a matching
 * menu that add, copy, rename, remove, restore and edit them. New and copied languages and edited
 * templates are registered with the manager only once their files are written, while a rename goes
 * through the manager first and then updates the scheme file. Actions that change the list rebuild
 * it through Refill, and UpdateControls then derives the button states and the associations text
 * from the manager and the current row. File work runs inside FileStep, which turns an exception
 * into a message and a false answer.
 */
#include "languages/dialogs/LanguageForm.h"

#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/ModalRunner.h"
#include "languages/LanguageManager.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/AssociationsForm.h"
#include "languages/dialogs/CodeTemplateEditorForm.h"
#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/LanguageNames.h"
#include "languages/dialogs/SingleLineForm.h"
#include "languages/dialogs/SyntaxSchemeEditForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace {

bool IsFile(const std::string& path)
{
    // The overload with an error code does not throw when the path cannot be examined; such a path
    // counts as no file.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Runs a step that reads or writes language files; a failure is shown and
// answers false.
template <class Step>
bool FileStep(Step step)
{
    // An exception skips the rest of the step, so a step that loads and then saves writes nothing
    // when the load throws. What was done before the exception is not undone.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ShowErrorMessage(error.what());
        return false;
    }
}

// Handles no exception itself, so callers run it inside FileStep.
std::unique_ptr<TSyntaxScheme> LoadScheme(const std::string& path)
{
    auto scheme = NewEmptyScheme();
    scheme->LoadFromFile(path);
    return scheme;
}

// True when `path` names a file; otherwise says that it cannot be found.
bool FindFile(const std::string& path)
{
    if (IsFile(path))
        return true;
    ShowErrorMessage("Unable to find " + path);
    return false;
}

// The scheme kept in `path`; nullptr, with the fault shown, when the file is
// missing or cannot be read.
std::unique_ptr<TSyntaxScheme> LoadExistingScheme(const std::string& path)
{
    std::unique_ptr<TSyntaxScheme> scheme;
    // When the load throws, the assignment is never reached and the scheme stays null, which
    // callers take as the sign to stop.
    if (FindFile(path))
        FileStep([&] { scheme = LoadScheme(path); });
    return scheme;
}

// Asks for a language name and takes it trimmed: the index file keeps no
// blanks around a key, so a name with them would lose its associations at
// the next reading. False when cancelled.
bool EditLanguageName(const char* caption, std::string& name)
{
    // The edit starts with the name passed in, and `name` is written only after the user confirms,
    // so a cancelled dialog leaves the caller's value as it was.
    QString text = LanguageNameText(name);
    if (!EditSingleLine(caption, "Name :", text))
        return false;
    name = Trim(LanguageNameOf(text));
    return true;
}

// The same, and false when the name is invalid (which is shown).
bool AskLanguageName(const char* caption, std::string& name)
{
    if (!EditLanguageName(caption, name))
        return false;
    if (IsValidLanguageNameText(name))
        return true;
    ShowErrorMessage(InvalidLanguageNameMessage());
    return false;
}

}  // namespace

TLanguageForm::TLanguageForm(TColor defaultForeground, TColor defaultBackground, TLanguageManager& manager,
                             const std::string& currentExtension, std::function<void()> schemeSaved)
    : TServerDialog(),
      manager_(manager),
      schemeSaved_(std::move(schemeSaved)),
      defaultForeground_(defaultForeground),
      defaultBackground_(defaultBackground)
{
    list_ = new QListWidget(this);
    associations_ = NewTextEdit("AssociationsEdit", this);
    new_ = NewButton("New", "&New...", this);
    remove_ = NewButton("Remove", "&Remove", this);
    duplicate_ = NewButton("Duplicate", "&Duplicate...", this);
    rename_ = NewButton("Rename", "Rename...", this);
    restore_ = NewButton("Restore", "Res&tore", this);
    syntax_ = NewButton("Syntax", "&Syntax...", this);
    templates_ = NewButton("Templates", "Templates...", this);
    associate_ = NewButton("Associations", "Associations...", this);
    browse_ = NewButton("Browse", "...", this);
    menuButton_ = NewButton("Menu", "&Menu", this);
    menu_ = new QMenu(this);
    setObjectName("LanguageForm");
    setWindowTitle(" Language Setup");
    list_->setObjectName("LanguageList");
    associations_->setMaxLength(32767);
    menu_->setObjectName("PopupMenu");
    browse_->setFixedWidth(28);

    // The buttons and their handlers are paired here so that one loop connects them. Browse and
    // Associations share a handler.
    const std::pair<QPushButton*, void (TLanguageForm::*)()> actions[] = {
        {new_, &TLanguageForm::NewClicked},           {remove_, &TLanguageForm::RemoveClicked},
        {duplicate_, &TLanguageForm::DuplicateClicked}, {rename_, &TLanguageForm::RenameClicked},
        {restore_, &TLanguageForm::RestoreClicked},
        {syntax_, &TLanguageForm::SyntaxClicked},     {templates_, &TLanguageForm::TemplatesClicked},
        {associate_, &TLanguageForm::AssociationsClicked}, {browse_, &TLanguageForm::AssociationsClicked}};
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, action);
    // The menu copies captions and object names from the buttons, so they must exist by now.
    FillMenu();
    connect(menuButton_, &QPushButton::clicked, this,
            [this] { menu_->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height()))); });
    connect(list_, &QListWidget::currentRowChanged, this, &TLanguageForm::UpdateControls);
    // A double click does not pass through the Syntax button, so its enabled state is checked by
    // hand.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (syntax_->isEnabled())
            SyntaxClicked();
    });
    // Keys arrive at the list itself but mouse presses at its viewport, so eventFilter has to
    // watch both.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);

    LayOutControls();
    resize(400, 330);

    // Starts on the language of the extension passed in. When the manager has no such language,
    // Refill selects nothing and the first row is taken instead.
    const std::string current = manager_.LanguageOfExtension(currentExtension);
    Refill(manager_.LanguageExists(current) ? current : std::string());
    if (list_->currentRow() < 0 && list_->count() > 0)
        list_->setCurrentRow(0);
    UpdateControls();
}

// The menu repeats the buttons, each item enabled as its button is.
void TLanguageForm::FillMenu()
{
    const auto addMenuItem = [this](QPushButton* button) {
        QAction* item = menu_->addAction(button->text());
        item->setObjectName(button->objectName() + "Item");
        // Going through the button's click() gives the menu the same action, and a disabled button
        // ignores it.
        connect(item, &QAction::triggered, button, &QPushButton::click);
        // The state is copied each time the menu is about to open, so UpdateControls needs to know
        // only the buttons. The lambda captures by value because the local pointers are gone by
        // the time it runs.
        connect(menu_, &QMenu::aboutToShow, item, [item, button] { item->setEnabled(button->isEnabled()); });
    };
    for (QPushButton* button : {new_, remove_, duplicate_, rename_, restore_})
        addMenuItem(button);
    menu_->addSeparator();
    for (QPushButton* button : {syntax_, templates_})
        addMenuItem(button);
    menu_->addSeparator();
    addMenuItem(associate_);
}

// Layouts made without a parent pass to the dialog once they are added to the outer layout, and
// the stretch above Exit keeps that button at the bottom.
void TLanguageForm::LayOutControls()
{
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button :
         {menuButton_, new_, remove_, duplicate_, rename_, restore_, syntax_, templates_, associate_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    QPushButton* exit = NewButton("Exit", "Exit", this);
    // There is nothing to apply at this point, as the actions have already taken effect; accepting
    // only closes the dialog.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(exit);

    auto* associationRow = new QHBoxLayout;
    associationRow->addWidget(new QLabel("Associations :", this));
    associationRow->addWidget(associations_, 1);
    associationRow->addWidget(browse_);
    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addLayout(associationRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
}

// Answers the bytes stored with the current item, not its shown text, so they can be handed back
// to the manager as a key. An empty string means that no row is current.
std::string TLanguageForm::SelectedLanguage() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

// Rebuilds the list from the manager and selects the language named `select`; an empty or unknown
// name leaves no row current.
void TLanguageForm::Refill(const std::string& select)
{
    {
        // Clearing and filling would otherwise run UpdateControls for each change of the current
        // row, on a half-filled list. The inner block ends the blocking before the single update
        // below.
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (int i = 0; i < manager_.LanguageCount(); ++i) {
            const std::string& name = manager_.Languages(i)->Name;
            // The item keeps the name's bytes: the text shown may not carry them back.
            auto* item = new QListWidgetItem(LanguageNameText(name), list_);
            // Constructing the item with the list as parent has already appended it, so row i is
            // the manager's language i and can be selected at once.
            item->setData(Qt::UserRole, QByteArray::fromStdString(name));
            if (!select.empty() && TextEquals(name, select))
                list_->setCurrentRow(i);
        }
    }
    UpdateControls();
}

// Used after a removal to keep the selection near the old place. With three languages and the last
// one, row 2, removed, two remain and the clamp gives row 1. An empty list is left without a
// current row, since the clamp needs an upper bound of at least 0.
void TLanguageForm::RefillAt(int row)
{
    Refill({});
    if (list_->count() > 0)
        list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
    UpdateControls();
}

// Brings the controls in line with the list and the manager. It must run after anything that
// changes the languages, their associations or the current row; row changes arrive by signal, the
// others by direct calls.
void TLanguageForm::UpdateControls()
{
    const bool any = list_->count() > 0;
    list_->setEnabled(any);
    for (QPushButton* button : {remove_, duplicate_, syntax_, templates_, associate_, browse_})
        button->setEnabled(any);
    const std::string language = SelectedLanguage();
    std::vector<std::string> extensions;
    if (!language.empty())
        manager_.GetExtensions(language, extensions);
    // The text is replaced with what the manager holds, and is empty when no language is selected.
    associations_->setText(ToQString(AssociationText(extensions)));
    associations_->setEnabled(!language.empty());
    // Restore has two uses: resetting the selected language, or bringing back a removed one. The
    // second keeps the button enabled even when the list is empty.
    restore_->setEnabled((!language.empty() && manager_.HasShippedForm(language)) ||
                         !manager_.RemovedShippedLanguages().empty());
}

// `keep` is trimmed before the comparison because the entered name already is. An empty `keep`, as
// passed for a new language, switches that check off. On false the caller must stop, as `name` may
// already hold the rejected text.
bool TLanguageForm::AskNewName(const char* caption, std::string& name, const std::string& keep)
{
    if (!AskLanguageName(caption, name))
        return false;
    if (!manager_.LanguageExists(name))
        return true;
    // Replacing the language being copied or renamed would lose it.
    if (!keep.empty() && TextEquals(name, Trim(keep)))
        return false;
    if (!ConfirmMessage("Language " + name + " already exists, do you wish to overwrite it?"))
        return false;
    // The existing language goes before the caller writes its file and adds its own entry under
    // this name.
    manager_.DeleteLanguage(name);
    return true;
}

void TLanguageForm::NewClicked()
{
    std::string name;
    if (!AskNewName("New Language Name", name, {}))
        return;
    auto scheme = NewEmptyScheme();
    scheme->Name = name;
    const std::string path = manager_.SyntaxFilePath(name);
    // The manager learns of the language only when its file exists, so a failed save adds no entry
    // without a scheme.
    if (FileStep([&] { scheme->SaveToFile(path); })) {
        manager_.AddLanguage(name);
        manager_.SetSyntaxFile(name, path);
    }
    // Runs after a failed save too, because AskNewName may have deleted a language that the list
    // still shows.
    Refill(name);
}

void TLanguageForm::RemoveClicked()
{
    const std::string name = SelectedLanguage();
    if (name.empty() || !ConfirmMessage("Are you sure you want to delete language " + name))
        return;
    // The row has to be read before the refill, which clears the list and with it the current row.
    const int row = list_->currentRow();
    manager_.DeleteLanguage(name);
    RefillAt(row);
}

// Copies the scheme file and, when there is one, the template file under a new name; for a source
// named "C" the name offered is "Copy of C". An empty source ends the method before anything is
// asked.
void TLanguageForm::DuplicateClicked()
{
    const std::string source = SelectedLanguage();
    std::string name = "Copy of " + source;
    if (source.empty() || !AskNewName("New Language Name", name, source))
        return;
    const std::string syntaxFile = manager_.SyntaxFileOf(source);
    const std::string templateFile = manager_.TemplateFileOf(source);
    if (!FindFile(syntaxFile))
        return;
    const std::string copyPath = manager_.SyntaxFilePath(name);
    const bool copied = FileStep([&] {
        auto scheme = LoadScheme(syntaxFile);
        // The scheme carries its language name inside, so the copy is loaded, renamed and saved
        // rather than copied as a file.
        scheme->Name = name;
        scheme->SaveToFile(copyPath);
    });
    if (!copied)
        return;
    manager_.AddLanguage(name);
    manager_.SetSyntaxFile(name, copyPath);
    // Templates are optional: without a template file, or when copying it fails, the new language
    // stays but no template file is set for it.
    if (IsFile(templateFile)) {
        const std::string copyTemplates = manager_.TemplateFilePath(name);
        TMemoCodeTemplates templates;
        if (FileStep([&] {
                templates.LoadFromFile(templateFile);
                templates.SaveToFile(copyTemplates);
            }))
            manager_.SetTemplateFile(name, copyTemplates);
    }
    Refill(name);
}

// The scheme is loaded before the name is asked, so a language whose file is missing or unreadable
// is refused early and the manager stays untouched.
void TLanguageForm::RenameClicked()
{
    const std::string language = SelectedLanguage();
    const std::unique_ptr<TSyntaxScheme> scheme = LoadExistingScheme(manager_.SyntaxFileOf(language));
    if (!scheme)
        return;
    // The language chosen in the list is renamed, also when its scheme
    // file carries another name.
    std::string name = language;
    if (!AskLanguageName("Edit Language Name", name))
        return;
    std::string select = language;
    // A name that TextEquals takes for the old one skips the whole rename, which also keeps the
    // overwrite branch from deleting the language being renamed.
    if (!TextEquals(name, language)) {
        if (manager_.LanguageExists(name)) {
            if (!ConfirmMessage("Language " + name + " already exists, do you wish to overwrite it?"))
                return;
            manager_.DeleteLanguage(name);
        }
        manager_.RenameLanguage(language, name);
        // Checks that the rename took effect. If the manager does not know the new name, the
        // scheme is not rewritten and the old name stays selected.
        if (manager_.LanguageExists(name)) {
            scheme->Name = name;
            select = name;
            // The path is asked for under the new name, the one the manager knows the language by
            // after the rename.
            FileStep([&] { scheme->SaveToFile(manager_.SyntaxFileOf(name)); });
        }
    }
    Refill(select);
}

void TLanguageForm::SyntaxClicked()
{
    const std::string language = SelectedLanguage();
    const std::string syntaxFile = manager_.SyntaxFileOf(language);
    const std::unique_ptr<TSyntaxScheme> scheme = LoadExistingScheme(syntaxFile);
    if (!scheme)
        return;
    if (!ShowSyntaxSchemeEditor(defaultForeground_, defaultBackground_, *scheme))
        return;
    // The callback is optional, and calling an empty std::function throws, hence the test. It runs
    // only after a successful save.
    if (FileStep([&] { scheme->SaveToFile(manager_.WritableSyntaxFile(language)); }) && schemeSaved_)
        schemeSaved_();
    // The scheme's own name can differ from the one in the list, so it is selected only when the
    // manager knows it; otherwise the previous language stays selected.
    Refill(manager_.LanguageExists(scheme->Name) ? scheme->Name : language);
}

bool TLanguageForm::AskLanguageToRestore(std::string& name)
{
    name = SelectedLanguage();
    const std::vector<std::string> removed = manager_.RemovedShippedLanguages();
    // With nothing removed, the selected language is the one to reset, and no name is asked for.
    if (removed.empty())
        return !name.empty();
    name = removed.back();
    if (!EditLanguageName("Restore Language", name))
        return false;
    // The typed name need not be one of the removed languages; any language with a shipped form is
    // accepted.
    if (manager_.HasShippedForm(name))
        return true;
    ShowErrorMessage("No language named " + name + " was installed.");
    return false;
}

void TLanguageForm::RestoreClicked()
{
    std::string name;
    if (!AskLanguageToRestore(name))
        return;
    // A removed language has no changes to lose.
    if (manager_.LanguageExists(name) &&
        !ConfirmMessage("Restore language " + name + " as it was installed? Your changes to it will be lost."))
        return;
    manager_.RestoreShippedLanguage(name);
    Refill(name);
}

// A missing template file is no error and opens the editor without loaded templates. A file that
// exists but cannot be read ends the method, so that a later save does not replace its contents
// with an empty set.
void TLanguageForm::TemplatesClicked()
{
    const std::string language = SelectedLanguage();
    if (language.empty())
        return;
    const std::string templateFile = manager_.TemplateFileOf(language);
    TMemoCodeTemplates templates;
    if (IsFile(templateFile) && !FileStep([&] { templates.LoadFromFile(templateFile); }))
        return;
    if (!ShowCodeTemplateEditor(defaultForeground_, defaultBackground_, templates, language,
                                manager_.SyntaxFileOf(language)))
        return;
    const std::string target = manager_.WritableTemplateFile(language);
    // The manager is pointed at the target only after the file has been written there.
    if (FileStep([&] { templates.SaveToFile(target); }))
        manager_.SetTemplateFile(language, target);
}

void TLanguageForm::AssociationsClicked()
{
    const std::string language = SelectedLanguage();
    if (language.empty())
        return;
    // The list comes from the edit and not from the manager, so text typed there is carried into
    // the dialog.
    std::vector<std::string> extensions = ReadAssociationText(FromQString(associations_->text()));
    if (!EditAssociations(extensions))
        return;
    // The old associations are cleared first; otherwise extensions taken out in the dialog would
    // stay with the language.
    manager_.RemoveAssociations(language);
    for (const std::string& extension : extensions)
        manager_.SetAssociation(extension, language);
    UpdateControls();
}

bool TLanguageForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && HandleListKey(*event, new_, remove_, syntax_))
        return true;
    // A right press selects the item under the pointer and is then consumed, so the list does not
    // handle it as well. Beside the items the selection stays as it is.
    if (list_ && watched == list_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (QListWidgetItem* item = list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            list_->setCurrentItem(item);
        return true;
    }
    return TServerDialog::eventFilter(watched, event);
}

bool ShowLanguageSetup(TColor defaultForeground, TColor defaultBackground, TLanguageManager& manager,
                       const std::string& currentExtension, std::function<void()> schemeSaved)
{
    TLanguageForm form(defaultForeground, defaultBackground, manager, currentExtension, std::move(schemeSaved));
    return form.ShowModal() == mrOk;
}
