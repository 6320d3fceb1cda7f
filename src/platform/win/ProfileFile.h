#pragma once

#include <string>
#include <string_view>
#include <vector>

// One INI file read and written key by key through the private-profile
// functions (platform/win/PrivateProfile.h), with texts and lists of any
// length. It holds nothing but the file name: every call sees the file as
// it is now, and every write is on disk when it returns.
//
//   TProfileFile index(folder + "/Languages.ini");
//   for (const std::string& key : index.ReadKeyNames("FileAssociations"))
//       use(key, index.ReadString("FileAssociations", key, ""));
//   index.EraseSection("SyntaxSchemes");
//   index.WriteString("SyntaxSchemes", name, file);
//
// Section and key names must not be empty, hold a line break, or start with
// "[" or ";": such names cannot be read back from the file.
class TProfileFile {
public:
    explicit TProfileFile(std::string fileName);

    // The value without one pair of surrounding quotes; `defaultValue` when
    // the key or the file is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // Every key name of the section in file order, however many there are.
    std::vector<std::string> ReadKeyNames(std::string_view section) const;
    std::vector<std::string> ReadSectionNames() const;
    // True when the section holds at least one key.
    bool SectionExists(std::string_view section) const;

    // Each returns false when the file could not be written; it is then left
    // as it was.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    bool DeleteKey(std::string_view section, std::string_view key) const;
    bool EraseSection(std::string_view section) const;
    // Every write is already on disk; kept for callers that flush as the
    // Windows functions want.
    void Flush() const;

private:
    std::string fileName_;
};
