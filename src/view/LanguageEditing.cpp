/*
 * Runs the language dialogs between two snapshots of what the index file records. Both entry
 * functions pass their dialog to SaveWhatChanges as a callable; it reloads the manager, takes a
 * snapshot, runs the dialog and compares again. Scheme files are written inside the dialog step,
 * apart from the index.
 */
#include "view/LanguageEditing.h"

#include "framework/forms/ClientMessageBox.h"
#include "languages/LanguageManager.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/LanguageForm.h"
#include "languages/dialogs/SyntaxSchemeEditForm.h"
#include "platform/win/Folders.h"

#include <utility>
#include <vector>

namespace {

// What the index file records: each language with its files, then each
// association.
std::vector<std::string> IndexEntries(const TLanguageManager& manager)
{
    std::vector<std::string> entries;
    for (int index = 0; index < manager.LanguageCount(); ++index) {
        const TLanguage& language = *manager.Languages(index);
        // The line breaks keep neighbouring fields apart: without them "ab" with "c" and "a" with
        // "bc" would give the same entry and hide a change.
        entries.push_back(language.Name + '\n' + language.SyntaxFile + '\n' + language.TemplateFile);
    }
    for (int index = 0; index < manager.AssociationCount(); ++index) {
        const TLanguageAssociation& association = *manager.Associations(index);
        entries.push_back(association.Extension + '\n' + association.Language);
    }
    return entries;
}

// Runs `edit` on the languages, read afresh, and writes the index file when
// the edit changed what it records.
template <class Edit>
void SaveWhatChanges(TLanguageManager& manager, Edit edit)
{
    manager.Load();
    // Taken after Load, so differences that Load itself brings in do not count as an edit. If the
    // edit throws, the comparison and Save are skipped.
    const std::vector<std::string> before = IndexEntries(manager);
    edit();
    if (IndexEntries(manager) != before)
        manager.Save();
}

void EditScheme(TLanguageManager& manager, const std::string& extension, TColor fontColor, TColor backColor)
{
    const std::string language = manager.LanguageOfExtension(extension);
    if (language.empty())
        ShowErrorMessage("No language is associated with " + extension + " files.");
    const std::string schemeFile = manager.SyntaxFileOf(language);
    if (!RegularFileExists(schemeFile))
        return;
    const auto scheme = NewEmptyScheme();
    try {
        scheme->LoadFromFile(schemeFile);
    } catch (const std::exception&) {
        return;  // the scheme layer has said why
    }
    if (ShowSyntaxSchemeEditor(fontColor, backColor, *scheme)) {
        try {
            // The target is asked for separately from the file read above. SaveWhatChanges
            // compares after this call, so a SyntaxFile changed by it would still reach the index.
            scheme->SaveToFile(manager.WritableSyntaxFile(language));
        } catch (const std::exception& error) {
            ShowErrorMessage(error.what());
        }
    }
}

}  // namespace

void EditSchemeOfExtension(TLanguageManager& manager, const std::string& extension, TColor fontColor,
                           TColor backColor)
{
    SaveWhatChanges(manager, [&] { EditScheme(manager, extension, fontColor, backColor); });
}

void EditLanguageSetup(TLanguageManager& manager, const std::string& extension, TColor fontColor,
                       TColor backColor, std::function<void()> schemeSaved)
{
    SaveWhatChanges(manager, [&] {
        // SaveWhatChanges calls the edit once, so the call-back can be moved out of the captured
        // parameter.
        ShowLanguageSetup(fontColor, backColor, manager, extension, std::move(schemeSaved));
    });
}
