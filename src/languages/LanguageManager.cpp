/*
 * Keeps the list of languages, each with a syntax and a template file, and the file extensions
 * that belong to them. Files come from two folder trees, the shipped one and the user's; changes
 * go to the user's tree only. Load builds the lists from the folders and an index file, the
 * editing methods change the lists and files, and Save writes the index. Shipped languages the
 * user removed are remembered by name, because their files stay in place. The directories,
 * extensions and index name must be set before any of this.
 */
#include "languages/LanguageManager.h"

#include "framework/HostEntryPoints.h"
#include "framework/TextUtilities.h"
#include "languages/LanguageTrees.h"
#include "platform/win/Folders.h"
#include "platform/win/ProfileFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SyntaxSchemesSection = "SyntaxSchemes";
constexpr std::string_view CodeTemplatesSection = "CodeTemplates";
constexpr std::string_view FileAssociationsSection = "FileAssociations";

// Names and paths are cut the same way when stored and when searched for, so a text that is too
// long still finds its entry.
std::string_view Cut(std::string_view text) { return ShortText(text); }

bool HasControlCharacter(std::string_view text)
{
    // Without the cast, bytes from 128 up would be negative where char is signed and would count
    // as control characters.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// Keys the index file can carry back: a "[" or ";" at the start would read
// as a header or a comment, an "=" would split the key.
bool IsProfileKey(std::string_view key)
{
    // The first character is tested after trimming, so " [x" is refused just like "[x".
    const std::string_view trimmed = TrimmedView(key);
    return !trimmed.empty() && !HasControlCharacter(key) && key.find('=') == std::string_view::npos &&
           trimmed.front() != '[' && trimmed.front() != ';';
}

bool EndsWithExtension(const std::string& fileName, const std::string& extension)
{
    const std::string suffix = "." + extension;
    // The name must be longer than the suffix: "C.SYN" matches "syn", but a file called just
    // ".syn" has no language name and is left out.
    return fileName.size() > suffix.size() &&
           TextEquals(std::string_view(fileName).substr(fileName.size() - suffix.size()), suffix);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) { return UpperCaseASCII(a) < UpperCaseASCII(b); }

// The entries of `folder` named "*.<extension>", in name order as the
// original file system lists them.
std::vector<std::string> EntriesWithExtension(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing or unreadable folder gives an empty list instead of an
    // exception.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (EndsWithExtension(name, extension))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

std::string WithoutExtension(const std::string& fileName, const std::string& extension)
{
    // The 1 is the dot: "Pascal.syn" has 10 characters, less 3 and 1 leaves "Pascal". The name
    // must already have passed EndsWithExtension, or the length would be wrong.
    return fileName.substr(0, fileName.size() - extension.size() - 1);
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    // Looks at a link itself, not its target, so a dangling link counts as an existing file and is
    // not overwritten by a rename or copy.
    return !path.empty() && fs::exists(fs::symlink_status(path, error));
}

void DeleteFileIfExists(const std::string& path)
{
    std::error_code error;
    if (FileExists(path))
        fs::remove(path, error);
}

// Like the Windows rename, it never replaces an existing file.
void RenameFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    // POSIX rename silently replaces its target, so the check has to come first. An empty target,
    // the sign of an unusable name, does nothing.
    if (!to.empty() && !FileExists(to))
        fs::rename(from, to, error);
}

// Like the Windows copy that refuses to replace a file.
void CopyFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (to.empty() || FileExists(to))
        return;
    ForceDirectories(fs::path(to).parent_path().string());
    fs::copy_file(from, to, error);
}

template <class Item>
Item* ItemAt(const std::vector<std::unique_ptr<Item>>& items, int index)
{
    // The sign is tested before the conversion, which would turn -1 into a huge index.
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].get() : nullptr;
}

// The first item whose field equals text (cut), ignoring ASCII case.
template <class Item>
Item* FindByText(const std::vector<std::unique_ptr<Item>>& items, std::string Item::*field, std::string_view text)
{
    text = Cut(text);
    for (const auto& item : items)
        if (TextEquals((*item).*field, text))
            return item.get();
    return nullptr;
}

}  // namespace

bool IsValidLanguageName(std::string_view name)
{
    // The name becomes part of a file path: a separator or ".." could lead out of the language
    // folder. A single dot is allowed here; FilePath refuses names that already end in the
    // extension.
    return IsProfileKey(name) && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool IsValidExtension(std::string_view extension) { return IsProfileKey(extension); }

std::string HostInstallationFolder()
{
    // Callers append relative paths directly, hence the closing slash. An empty folder stays
    // empty, because "/" would pass for a known root.
    std::string folder = ExtractFileDirFromPath(ExecutablePath());
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string TLanguageManager::BaseFolder() const
{
    return HostInstallationFolder();
}

// Without the host's folder neither tree is known: the user's tree mirrors
// a shipped one.
TLanguageTrees TLanguageManager::Trees() const
{
    const std::string base = BaseFolder();
    const std::string user = UserDataFolder();
    return TLanguageTrees(base, base.empty() || user.empty() ? std::string() : user + "/");
}

// With the settings of PointAtInstalledLanguages this is "System/Languages/Languages.ini", below
// either tree.
std::string TLanguageManager::IndexRelativePath() const { return SyntaxDirectory + IniFileName; }

std::string TLanguageManager::FilePath(const std::string& root, const std::string& directory,
                                       std::string_view language, const std::string& extension) const
{
    // An empty path tells callers that the user's tree is unknown or the name unusable;
    // RenameLanguage relies on it to check the new name.
    if (root.empty() || !IsValidLanguageName(Cut(language)))
        return {};
    // The host keeps a name that already ends in the extension as it is;
    // such a path would be the file of another language ("C.syn" is C's).
    const std::string stem = root + directory + std::string(Cut(language));
    const std::string path = ForceFileNameExtension(stem, extension);
    if (path != stem + "." + extension)
        return {};
    // A fresh user has no folder yet; every writer of a new language file
    // comes through here.
    ForceDirectories(root + directory);
    return path;
}

std::string TLanguageManager::SyntaxFilePath(std::string_view language) const
{
    return FilePath(Trees().User(""), SyntaxDirectory, language, SyntaxFileExtension);
}

std::string TLanguageManager::TemplateFilePath(std::string_view language) const
{
    return FilePath(Trees().User(""), TemplateDirectory, language, TemplateFileExtension);
}

// The shipped file of that language, its name compared without regard to
// case; empty when the installation has none.
std::string TLanguageManager::ShippedFile(const std::string& directory, std::string_view language,
                                          const std::string& extension) const
{
    const std::string folder = Trees().Shipped(directory);
    language = TrimmedView(Cut(language));
    if (folder.empty() || language.empty())
        return {};
    // Returns the entry as spelled on disk, since on a case-sensitive file system the caller's
    // spelling might not open it.
    for (const std::string& entry : EntriesWithExtension(folder, extension))
        if (TextEquals(WithoutExtension(entry, extension), language))
            return folder + entry;
    return {};
}

void TLanguageManager::Load()
{
    const TLanguageTrees trees = Trees();
    if (!trees.IsKnown())
        return;
    const std::string indexPath = trees.InEffect(IndexRelativePath());
    if (!FileExists(indexPath))
        return;
    const std::optional<TIndexStamp> stamp = StampOf(indexPath);
    // An unchanged index leaves the lists alone, including changes not saved yet.
    if (!IsNewer(stamp))
        return;
    // The stamp was taken before reading, so an index written during the read differs from it and
    // is loaded again next time.
    indexStamp_ = stamp;
    Clear();
    ReadIndex(trees, indexPath);
}

// Whole seconds from stat: the library's clock conversions overflow for
// dates past 2262. None when the file cannot be read.
std::optional<TLanguageManager::TIndexStamp> TLanguageManager::StampOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    const int64_t seconds = status.st_mtim.tv_sec;
    // Halves are rounded down on both sides of 1970: 5 seconds give 2, and -3 gives (-3 - 1) / 2 =
    // -2, where plain division would give -1.
    return TIndexStamp{seconds >= 0 ? seconds / 2 : (seconds - 1) / 2, seconds, status.st_mtim.tv_nsec,
                       status.st_size, path};
}

// An unreadable time counts as newer, as does any change the two-second
// units cannot show.
bool TLanguageManager::IsNewer(const std::optional<TIndexStamp>& stamp) const
{
    // There is no earlier stamp before the first load and after each Save, so both lead to a full
    // read.
    if (!stamp || !indexStamp_)
        return true;
    const TIndexStamp& last = *indexStamp_;
    // The path counts too, as the index in effect may be the shipped one at one time and the
    // user's at another.
    return stamp->TwoSeconds > last.TwoSeconds || stamp->Size != last.Size || stamp->Seconds != last.Seconds ||
           stamp->Nanoseconds != last.Nanoseconds || stamp->Path != last.Path;
}

std::vector<std::pair<std::string, std::string>> TLanguageManager::FolderEntries(const TLanguageTrees& trees,
                                                                                 const std::string& directory,
                                                                                 const std::string& extension) const
{
    // The user's files all count, and a shipped one joins only if the user has no file of that
    // name and has not removed the language. With "C.syn" from the user, "c.syn" and "Pascal.syn"
    // shipped and "Pascal" hidden, only "C" is found.
    std::vector<std::string> entries = EntriesWithExtension(trees.User(directory), extension);
    for (std::string& entry : EntriesWithExtension(trees.Shipped(directory), extension)) {
        const bool userHasIt = std::any_of(entries.begin(), entries.end(),
                                           [&](const std::string& own) { return TextEquals(own, entry); });
        const bool hidden = std::any_of(hiddenShipped_.begin(), hiddenShipped_.end(), [&](const std::string& name) {
            return TextEquals(name, WithoutExtension(entry, extension));
        });
        if (!userHasIt && !hidden)
            entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), LessIgnoringCase);
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& entry : entries)
        found.emplace_back(WithoutExtension(entry, extension), trees.InEffect(directory + entry));
    return found;
}

void TLanguageManager::ReadFolder(const TLanguageTrees& trees)
{
    // Syntax files come first because they create the languages; a template file whose language is
    // unknown is passed over.
    for (const auto& [name, path] : FolderEntries(trees, SyntaxDirectory, SyntaxFileExtension)) {
        AddLanguage(name);
        SetSyntaxFile(name, path);
    }
    for (const auto& [name, path] : FolderEntries(trees, TemplateDirectory, TemplateFileExtension))
        SetTemplateFile(name, path);
}

// Of the user's index, "SyntaxSchemes" is read for the shipped languages
// the user removed: those listed without a file.
void TLanguageManager::ReadIndex(const TLanguageTrees& trees, const std::string& indexPath)
{
    const TProfileFile index(indexPath);
    hiddenShipped_.clear();
    if (!trees.IsShipped(indexPath))
        for (const std::string& name : index.ReadKeyNames(SyntaxSchemesSection))
            if (index.ReadString(SyntaxSchemesSection, name, "").empty())
                hiddenShipped_.push_back(name);
    // The order matters: FolderEntries needs the hidden names collected above, and SetAssociation
    // below accepts only languages that are already in the list.
    ReadFolder(trees);
    for (const std::string& extension : index.ReadKeyNames(FileAssociationsSection))
        SetAssociation(extension, index.ReadString(FileAssociationsSection, extension, ""));
}

void TLanguageManager::Save() const
{
    const TLanguageTrees trees = Trees();
    if (!trees.IsKnown())
        return;
    const std::string indexPath = trees.User(IndexRelativePath());
    const std::string shippedIndex = trees.Shipped(IndexRelativePath());
    // The first save starts from a copy of the shipped index, so sections not rewritten below are
    // carried over.
    if (!FileExists(indexPath) && FileExists(shippedIndex))
        trees.WritableCopy(shippedIndex);
    ForceDirectories(fs::path(indexPath).parent_path().string());
    const TProfileFile index(indexPath);
    // Each section is erased before it is written, or the entries of deleted languages and
    // extensions would stay behind.
    index.EraseSection(SyntaxSchemesSection);
    for (const auto& language : languages_)
        index.WriteString(SyntaxSchemesSection, language->Name, trees.Relative(language->SyntaxFile));
    // An empty value marks a removed shipped language, which ReadIndex recognises. A name in use
    // again is skipped, as the empty value would overwrite the path written above.
    for (const std::string& hidden : hiddenShipped_)
        if (!LanguageExists(hidden))
            index.WriteString(SyntaxSchemesSection, hidden, "");
    index.EraseSection(CodeTemplatesSection);
    for (const auto& language : languages_)
        index.WriteString(CodeTemplatesSection, language->Name, trees.Relative(language->TemplateFile));
    index.EraseSection(FileAssociationsSection);
    for (const auto& association : associations_)
        index.WriteString(FileAssociationsSection, association->Extension, association->Language);
    index.Flush();
    // Without a stamp the next Load reads the index again, whatever its time.
    indexStamp_.reset();
}

void TLanguageManager::Clear()
{
    // The hidden names are kept on purpose of their own: ReadIndex resets them, and a Save after
    // Clear still records the removed languages.
    languages_.clear();
    associations_.clear();
}

TLanguage* TLanguageManager::Languages(int index) const
{
    // Null when out of range. The manager owns the object; adding languages does not move it, but
    // deleting it, Clear or a reload ends its life.
    return ItemAt(languages_, index);
}

TLanguageAssociation* TLanguageManager::Associations(int index) const
{
    return ItemAt(associations_, index);
}

TLanguage* TLanguageManager::FindLanguage(std::string_view name) const
{
    return FindByText(languages_, &TLanguage::Name, name);
}

TLanguageAssociation* TLanguageManager::FindAssociation(std::string_view extension) const
{
    return FindByText(associations_, &TLanguageAssociation::Extension, extension);
}

bool TLanguageManager::LanguageExists(std::string_view name) const { return FindLanguage(name) != nullptr; }

void TLanguageManager::AddLanguage(std::string_view name)
{
    // Cut before the checks, so two long names that become equal count as one. Invalid and
    // duplicate names are ignored without notice.
    name = Cut(name);
    if (!IsValidLanguageName(name) || LanguageExists(name))
        return;
    auto language = std::make_unique<TLanguage>();
    language->Name = name;
    languages_.push_back(std::move(language));
}

void TLanguageManager::SetSyntaxFile(std::string_view language, std::string_view fileName)
{
    AddLanguage(language);
    // The lookup still fails when AddLanguage refused the name.
    if (TLanguage* found = FindLanguage(language))
        found->SyntaxFile = Cut(fileName);
}

void TLanguageManager::SetTemplateFile(std::string_view language, std::string_view fileName)
{
    // Unlike SetSyntaxFile this adds no language: a template alone does not make one.
    if (TLanguage* found = FindLanguage(language))
        found->TemplateFile = Cut(fileName);
}

void TLanguageManager::HideShipped(const std::string& name)
{
    // Only a name with a shipped file needs hiding, and it is listed once, compared without regard
    // to case.
    if (HasShippedForm(name) && std::none_of(hiddenShipped_.begin(), hiddenShipped_.end(),
                                             [&](const std::string& hidden) { return TextEquals(hidden, name); }))
        hiddenShipped_.push_back(name);
}

void TLanguageManager::DeleteLanguage(std::string_view name)
{
    // A copy, because the caller may pass the name held by the very entry that is destroyed below.
    const std::string deleted(Cut(name));
    const TLanguageTrees trees = Trees();
    std::erase_if(languages_, [&](const std::unique_ptr<TLanguage>& language) {
        if (!TextEquals(language->Name, deleted))
            return false;
        // Only files outside the shipped tree are deleted. The shipped ones stay, so the name has
        // to be hidden or the next read of the folder would bring the language back.
        for (const std::string* file : {&language->SyntaxFile, &language->TemplateFile})
            if (!trees.IsShipped(*file))
                DeleteFileIfExists(*file);
        HideShipped(language->Name);
        return true;
    });
    RemoveAssociations(deleted);
}

bool TLanguageManager::HasShippedForm(std::string_view name) const
{
    return FileExists(ShippedFile(SyntaxDirectory, name, SyntaxFileExtension));
}

std::vector<std::string> TLanguageManager::RemovedShippedLanguages() const
{
    std::vector<std::string> removed;
    // Leaves out names the user has since given to a language of their own, and those whose
    // shipped file has gone.
    for (const std::string& name : hiddenShipped_)
        if (!LanguageExists(name) && HasShippedForm(name))
            removed.push_back(name);
    return removed;
}

void TLanguageManager::RestoreShippedLanguage(std::string_view name)
{
    const std::string restored(Cut(name));
    if (!HasShippedForm(restored))
        return;
    // The user's files go first; left in place, they would be found ahead of the shipped ones at
    // the next load.
    DeleteFileIfExists(SyntaxFilePath(restored));
    DeleteFileIfExists(TemplateFilePath(restored));
    std::erase_if(hiddenShipped_, [&](const std::string& hidden) { return TextEquals(hidden, restored); });
    SetSyntaxFile(restored, ShippedFile(SyntaxDirectory, restored, SyntaxFileExtension));
    SetTemplateFile(restored, ShippedFile(TemplateDirectory, restored, TemplateFileExtension));
    // The user's extensions for this language are dropped and the shipped index is read for its
    // own. An extension now held by another language moves back; the language must already be
    // listed for SetAssociation to accept it.
    RemoveAssociations(restored);
    const TProfileFile shipped(Trees().Shipped(IndexRelativePath()));
    for (const std::string& extension : shipped.ReadKeyNames(FileAssociationsSection))
        if (TextEquals(shipped.ReadString(FileAssociationsSection, extension, ""), restored))
            SetAssociation(extension, restored);
}

std::string TLanguageManager::WritableFile(std::string_view language, std::string TLanguage::*file)
{
    language = TrimmedView(language);
    TLanguage* found = language.empty() ? nullptr : FindLanguage(language);
    if (!found)
        return {};
    // A reference into the language itself, so the path of the writable copy replaces the old one
    // and later lookups name the copy.
    std::string& path = (*found).*file;
    path = Cut(Trees().WritableCopy(path));
    return path;
}

std::string TLanguageManager::WritableSyntaxFile(std::string_view language)
{
    return WritableFile(language, &TLanguage::SyntaxFile);
}

std::string TLanguageManager::WritableTemplateFile(std::string_view language)
{
    const std::string file = WritableFile(language, &TLanguage::TemplateFile);
    // A known language without a template gets the path where a new one belongs; an unknown
    // language gets an empty path.
    return file.empty() && FindTrimmed(language) ? TemplateFilePath(TrimmedView(language)) : file;
}

void TLanguageManager::RenameLanguage(std::string_view oldName, std::string_view newName)
{
    const std::string from(Cut(oldName));
    const std::string to(Cut(newName));
    // Everything is checked before anything changes. As names ignore case, changing "pascal" to
    // "Pascal" counts as an existing name and is refused.
    if (SyntaxFilePath(to).empty() || TemplateFilePath(to).empty() || !LanguageExists(from) || LanguageExists(to))
        return;
    const TLanguageTrees trees = Trees();
    for (const auto& language : languages_) {
        if (!TextEquals(language->Name, from))
            continue;
        // Must run while the entry still has its old name; otherwise the shipped language would
        // reappear beside the renamed one.
        HideShipped(language->Name);
        language->Name = to;
        // A shipped file stays; the user's folder gets it under the new name.
        const auto moveFile = [&](std::string& file, const std::string& path) {
            if (!FileExists(file))
                return;
            if (trees.IsShipped(file))
                CopyFile(file, path);
            else
                RenameFile(file, path);
            file = Cut(path);
        };
        moveFile(language->SyntaxFile, SyntaxFilePath(to));
        moveFile(language->TemplateFile, TemplateFilePath(to));
    }
    // Associations refer to their language by name, not by pointer, so they have to follow the
    // rename.
    for (const auto& association : associations_)
        if (TextEquals(association->Language, from))
            association->Language = to;
}

void TLanguageManager::SetAssociation(std::string_view extension, std::string_view language)
{
    const TLanguage* target = FindLanguage(language);
    if (!target || !IsValidExtension(Cut(extension)))
        return;
    // An extension already listed is redirected instead of added again, so it belongs to one
    // language at most.
    TLanguageAssociation* association = FindAssociation(extension);
    if (!association) {
        associations_.push_back(std::make_unique<TLanguageAssociation>());
        association = associations_.back().get();
        association->Extension = Cut(extension);
    }
    // Stores the language's own spelling, not the caller's.
    association->Language = target->Name;
}

void TLanguageManager::RemoveAssociations(std::string_view language)
{
    language = Cut(language);
    std::erase_if(associations_, [&](const std::unique_ptr<TLanguageAssociation>& association) {
        return TextEquals(association->Language, language);
    });
}

void TLanguageManager::GetExtensions(std::string_view language, std::vector<std::string>& list) const
{
    language = Cut(language);
    // Appends to the list and leaves what the caller already has in it.
    for (const auto& association : associations_)
        if (TextEquals(association->Language, language))
            list.push_back(association->Extension);
}

std::string TLanguageManager::LanguageOfExtension(std::string_view extension) const
{
    extension = TrimmedView(extension);
    if (extension.empty())
        return {};
    const TLanguageAssociation* association = FindAssociation(extension);
    return association ? association->Language : std::string();
}

const TLanguage* TLanguageManager::FindTrimmed(std::string_view language) const
{
    // Blanks around the name are ignored, and a blank name finds nothing.
    language = TrimmedView(language);
    return language.empty() ? nullptr : FindLanguage(language);
}

std::string TLanguageManager::SyntaxFileOf(std::string_view language) const
{
    const TLanguage* found = FindTrimmed(language);
    return found ? found->SyntaxFile : std::string();
}

std::string TLanguageManager::TemplateFileOf(std::string_view language) const
{
    const TLanguage* found = FindTrimmed(language);
    return found ? found->TemplateFile : std::string();
}

void PointAtInstalledLanguages(TLanguageManager& manager)
{
    // Both kinds of file share one folder and differ by extension: "Pascal" has "Pascal.syn" and
    // "Pascal.tpl". The closing slash is needed, as file names are appended directly.
    manager.SyntaxDirectory = "System/Languages/";
    manager.TemplateDirectory = "System/Languages/";
    manager.SyntaxFileExtension = "syn";
    manager.TemplateFileExtension = "tpl";
    manager.IniFileName = "Languages.ini";
}
