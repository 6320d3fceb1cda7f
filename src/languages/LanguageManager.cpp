#include "languages/LanguageManager.h"

#include "framework/HostEntryPoints.h"
#include "framework/TextUtilities.h"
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

std::string_view Cut(std::string_view text) { return text.substr(0, MaxLanguageTextLength); }

bool HasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// Keys the index file can carry back: a "[" or ";" at the start would read
// as a header or a comment, an "=" would split the key.
bool IsProfileKey(std::string_view key)
{
    const std::string_view trimmed = TrimmedView(key);
    return !trimmed.empty() && !HasControlCharacter(key) && key.find('=') == std::string_view::npos &&
           trimmed.front() != '[' && trimmed.front() != ';';
}

std::string ExecutablePath()
{
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

bool EndsWithExtension(const std::string& fileName, const std::string& extension)
{
    const std::string suffix = "." + extension;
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
    return fileName.substr(0, fileName.size() - extension.size() - 1);
}

bool FileExists(const std::string& path)
{
    std::error_code error;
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
    if (!to.empty() && !FileExists(to))
        fs::rename(from, to, error);
}

template <class Item>
Item* ItemAt(const std::vector<std::unique_ptr<Item>>& items, int index)
{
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
    return IsProfileKey(name) && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool IsValidExtension(std::string_view extension) { return IsProfileKey(extension); }

std::string TLanguageManager::BaseFolder() const
{
    std::string folder = ExtractFileDirFromPath(ExecutablePath());
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string TLanguageManager::IndexFilePath() const
{
    const std::string base = BaseFolder();
    return base.empty() ? std::string() : base + SyntaxDirectory + IniFileName;
}

std::string TLanguageManager::FilePath(const std::string& directory, std::string_view language,
                                       const std::string& extension) const
{
    const std::string base = BaseFolder();
    if (base.empty() || !IsValidLanguageName(Cut(language)))
        return {};
    // The host keeps a name that already ends in the extension as it is;
    // such a path would be the file of another language ("C.syn" is C's).
    const std::string stem = base + directory + std::string(Cut(language));
    const std::string path = ForceFileNameExtension(stem, extension);
    return path == stem + "." + extension ? path : std::string();
}

std::string TLanguageManager::SyntaxFilePath(std::string_view language) const
{
    return FilePath(SyntaxDirectory, language, SyntaxFileExtension);
}

std::string TLanguageManager::TemplateFilePath(std::string_view language) const
{
    return FilePath(TemplateDirectory, language, TemplateFileExtension);
}

void TLanguageManager::Load()
{
    const std::string indexPath = IndexFilePath();
    if (!FileExists(indexPath))
        return;
    const std::optional<TIndexStamp> stamp = StampOf(indexPath);
    if (!IsNewer(stamp))
        return;
    indexStamp_ = stamp;
    Clear();
    ReadFolder();
    ReadAssociations();
}

// Whole seconds from stat: the library's clock conversions overflow for
// dates past 2262. None when the file cannot be read.
std::optional<TLanguageManager::TIndexStamp> TLanguageManager::StampOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    const int64_t seconds = status.st_mtim.tv_sec;
    return TIndexStamp{seconds >= 0 ? seconds / 2 : (seconds - 1) / 2, seconds, status.st_mtim.tv_nsec,
                       status.st_size};
}

// An unreadable time counts as newer, as does any change the two-second
// units cannot show.
bool TLanguageManager::IsNewer(const std::optional<TIndexStamp>& stamp) const
{
    if (!stamp || !indexStamp_)
        return true;
    const TIndexStamp& last = *indexStamp_;
    return stamp->TwoSeconds > last.TwoSeconds || stamp->Size != last.Size || stamp->Seconds != last.Seconds ||
           stamp->Nanoseconds != last.Nanoseconds;
}

void TLanguageManager::ReadFolder()
{
    const std::string base = BaseFolder();
    for (const std::string& entry : EntriesWithExtension(base + SyntaxDirectory, SyntaxFileExtension)) {
        const std::string name = WithoutExtension(entry, SyntaxFileExtension);
        AddLanguage(name);
        SetSyntaxFile(name, base + SyntaxDirectory + entry);
    }
    for (const std::string& entry : EntriesWithExtension(base + TemplateDirectory, TemplateFileExtension))
        SetTemplateFile(WithoutExtension(entry, TemplateFileExtension), base + TemplateDirectory + entry);
}

void TLanguageManager::ReadAssociations()
{
    const TProfileFile index(IndexFilePath());
    for (const std::string& extension : index.ReadKeyNames(FileAssociationsSection))
        SetAssociation(extension, index.ReadString(FileAssociationsSection, extension, ""));
}

void TLanguageManager::Save() const
{
    const std::string indexPath = IndexFilePath();
    if (indexPath.empty())
        return;
    const TProfileFile index(indexPath);
    index.EraseSection(SyntaxSchemesSection);
    for (const auto& language : languages_)
        index.WriteString(SyntaxSchemesSection, language->Name, language->SyntaxFile);
    index.EraseSection(CodeTemplatesSection);
    for (const auto& language : languages_)
        index.WriteString(CodeTemplatesSection, language->Name, language->TemplateFile);
    index.EraseSection(FileAssociationsSection);
    for (const auto& association : associations_)
        index.WriteString(FileAssociationsSection, association->Extension, association->Language);
    index.Flush();
    indexStamp_.reset();
}

void TLanguageManager::Clear()
{
    languages_.clear();
    associations_.clear();
}

TLanguage* TLanguageManager::Languages(int index) const
{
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
    if (TLanguage* found = FindLanguage(language))
        found->SyntaxFile = Cut(fileName);
}

void TLanguageManager::SetTemplateFile(std::string_view language, std::string_view fileName)
{
    if (TLanguage* found = FindLanguage(language))
        found->TemplateFile = Cut(fileName);
}

void TLanguageManager::DeleteLanguage(std::string_view name)
{
    const std::string deleted(Cut(name));
    std::erase_if(languages_, [&](const std::unique_ptr<TLanguage>& language) {
        if (!TextEquals(language->Name, deleted))
            return false;
        DeleteFileIfExists(language->SyntaxFile);
        DeleteFileIfExists(language->TemplateFile);
        return true;
    });
    RemoveAssociations(deleted);
}

void TLanguageManager::RenameLanguage(std::string_view oldName, std::string_view newName)
{
    const std::string from(Cut(oldName));
    const std::string to(Cut(newName));
    if (SyntaxFilePath(to).empty() || TemplateFilePath(to).empty() || !LanguageExists(from) || LanguageExists(to))
        return;
    for (const auto& language : languages_) {
        if (!TextEquals(language->Name, from))
            continue;
        language->Name = to;
        const auto moveFile = [](std::string& file, const std::string& path) {
            if (!FileExists(file))
                return;
            RenameFile(file, path);
            file = Cut(path);
        };
        moveFile(language->SyntaxFile, SyntaxFilePath(to));
        moveFile(language->TemplateFile, TemplateFilePath(to));
    }
    for (const auto& association : associations_)
        if (TextEquals(association->Language, from))
            association->Language = to;
}

void TLanguageManager::SetAssociation(std::string_view extension, std::string_view language)
{
    const TLanguage* target = FindLanguage(language);
    if (!target || !IsValidExtension(Cut(extension)))
        return;
    TLanguageAssociation* association = FindAssociation(extension);
    if (!association) {
        associations_.push_back(std::make_unique<TLanguageAssociation>());
        association = associations_.back().get();
        association->Extension = Cut(extension);
    }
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
