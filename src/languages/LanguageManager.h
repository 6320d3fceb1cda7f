#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TLanguageTrees;

// A language: a scheme file and, optionally, a code template file.
class TLanguage {
public:
    std::string Name;
    std::string SyntaxFile;    // full path of the file in effect
    std::string TemplateFile;  // likewise, empty when the language has none
};

// A file-name extension (without the dot, as entered) and its language.
class TLanguageAssociation {
public:
    std::string Extension;
    std::string Language;
};

// A language name becomes a file name below the language folder and a key of
// the index file, so it must be neither blank nor hold a path separator, "..",
// a control character or "=", nor start with "[" or ";".
bool IsValidLanguageName(std::string_view name);
// An extension is a key of the index file: not blank, no control character
// or "=", not starting with "[" or ";".
bool IsValidExtension(std::string_view extension);

// The host's installation folder, with a trailing "/": the folder the host
// names for its executable. Empty when the executable cannot be found.
std::string HostInstallationFolder();

// The languages of the host installation: one scheme file per language in
// the language folder, template files beside them, and the index file that
// maps extensions to languages. Names and extensions compare without regard
// to the case of ASCII letters. The shipped folder lies below the host
// executable's folder and is only read; the user's folder of the same
// layout below the per-user data folder takes every change, and its files
// win over shipped files of the same name. Managers of several documents
// share both and see each other's changes through the index file's
// modification time.
class TLanguageManager {
public:
    TLanguageManager() = default;
    TLanguageManager(const TLanguageManager&) = delete;
    TLanguageManager& operator=(const TLanguageManager&) = delete;
    virtual ~TLanguageManager() = default;

    // Relative to the host's folder, each with a trailing "/".
    std::string SyntaxDirectory;
    std::string TemplateDirectory;
    // Without the dot.
    std::string SyntaxFileExtension;
    std::string TemplateFileExtension;
    // The index file inside SyntaxDirectory.
    std::string IniFileName;

    // Reads the folders and the associations again when the index file (the
    // user's where there is one, else the shipped one) is
    // newer than at the last reading (two-second resolution), or when its
    // size or its full-resolution time changed: a write within the same two
    // seconds is seen too.
    void Load();
    // Rewrites the sections "SyntaxSchemes", "CodeTemplates" and
    // "FileAssociations" at the end of the user's index file, made from the
    // shipped one when missing; paths into either folder are written
    // relative to it, and a shipped language the user removed is listed
    // under "SyntaxSchemes" without a file. The next Load reads again.
    void Save() const;
    void Clear();

    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    // nullptr for an index outside the list.
    TLanguage* Languages(int index) const;
    int AssociationCount() const { return static_cast<int>(associations_.size()); }
    TLanguageAssociation* Associations(int index) const;

    bool LanguageExists(std::string_view name) const;
    // Appends a language with empty paths unless one of that name exists.
    void AddLanguage(std::string_view name);
    // Sets the scheme file of the first language of that name, or appends
    // a language with that scheme file.
    void SetSyntaxFile(std::string_view language, std::string_view fileName);
    // Sets the template file of the first language of that name, if any.
    void SetTemplateFile(std::string_view language, std::string_view fileName);
    // Deletes the language, the user's scheme and template files and its
    // associations; a shipped language stays hidden from then on.
    void DeleteLanguage(std::string_view name);
    // Renames the language, its files and its associations, when a language
    // `oldName` exists, none named `newName` does and that name has files.
    // Shipped files are copied to the new name in the user's folder.
    void RenameLanguage(std::string_view oldName, std::string_view newName);

    // True when the installation ships a scheme file of that name.
    bool HasShippedForm(std::string_view name) const;
    // The shipped languages the user removed, in the order removed.
    std::vector<std::string> RemovedShippedLanguages() const;
    // Puts a shipped language back as it was installed: its own scheme and
    // template files and the shipped index's associations.
    void RestoreShippedLanguage(std::string_view name);
    // Where a change of the language's scheme or template file is written:
    // the file itself, or for a shipped file the user's copy of it, made on
    // this first change and recorded as the language's file. Empty for an
    // unknown language; a language without templates gets TemplateFilePath.
    std::string WritableSyntaxFile(std::string_view language);
    std::string WritableTemplateFile(std::string_view language);

    // For an existing language: re-points the first association with that
    // extension, or appends one.
    void SetAssociation(std::string_view extension, std::string_view language);
    void RemoveAssociations(std::string_view language);
    // Appends the extensions of that language, in association order.
    void GetExtensions(std::string_view language, std::vector<std::string>& list) const;
    // The language of the (trimmed) extension, or empty.
    std::string LanguageOfExtension(std::string_view extension) const;
    // The files of the (trimmed) language name, or empty.
    std::string SyntaxFileOf(std::string_view language) const;
    std::string TemplateFileOf(std::string_view language) const;

    // Where the files of a language of that name belong in the user's
    // folder, whether they exist or not: the name followed by the extension.
    // Empty for a name that is not a valid language name or whose file would
    // not carry it back.
    std::string SyntaxFilePath(std::string_view language) const;
    std::string TemplateFilePath(std::string_view language) const;

private:
    std::string BaseFolder() const;
    TLanguageTrees Trees() const;
    std::string IndexRelativePath() const;
    std::string FilePath(const std::string& root, const std::string& directory, std::string_view language,
                         const std::string& extension) const;
    std::string ShippedFile(const std::string& directory, std::string_view language,
                            const std::string& extension) const;
    std::string WritableFile(std::string_view language, std::string TLanguage::*file);
    void HideShipped(const std::string& name);
    TLanguage* FindLanguage(std::string_view name) const;
    TLanguageAssociation* FindAssociation(std::string_view extension) const;
    // The language of the trimmed name; nullptr for a blank one.
    const TLanguage* FindTrimmed(std::string_view language) const;
    void ReadFolder(const TLanguageTrees& trees);
    // The names of a folder's files with that extension, each with its path
    // in effect, the user's winning.
    std::vector<std::pair<std::string, std::string>> FolderEntries(const TLanguageTrees& trees,
                                                                   const std::string& directory,
                                                                   const std::string& extension) const;
    void ReadIndex(const TLanguageTrees& trees, const std::string& indexPath);

    std::vector<std::unique_ptr<TLanguage>> languages_;
    std::vector<std::unique_ptr<TLanguageAssociation>> associations_;
    // What Load compares of the index file.
    struct TIndexStamp {
        int64_t TwoSeconds = 0;  // modification time in two-second units
        int64_t Seconds = 0;
        int64_t Nanoseconds = 0;
        int64_t Size = 0;
        std::string Path;  // the index read: the shipped one until the user has one
    };
    static std::optional<TIndexStamp> StampOf(const std::string& path);
    bool IsNewer(const std::optional<TIndexStamp>& stamp) const;

    // None before the first reading and after a Save.
    mutable std::optional<TIndexStamp> indexStamp_;
    // Shipped languages the user removed.
    std::vector<std::string> hiddenShipped_;
};

// Sets the folders and names of the host installation's languages:
// "System/Languages/" with "syn", "tpl" and "Languages.ini".
void PointAtInstalledLanguages(TLanguageManager& manager);
