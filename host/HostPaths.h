#pragma once

#include <string>

// File-name rules the host offers its servers. Folders end with "/", as the
// servers append relative paths to them directly.
namespace hostpaths {

// The folder part including its final "/"; empty for a bare name.
std::string folderOf(const std::string& path);
// The file-name part without its extension.
std::string titleOf(const std::string& path);
// The extension of the file-name part with its dot; empty when there is none.
std::string extensionOf(const std::string& path);
// The name with the extension ext (given with or without its dot), appended
// unless the name already ends with it; a dot inside the name stays part of it.
std::string forceExtension(const std::string& name, const std::string& ext);
// path with its file-name part replaced by name; an absolute name stands alone.
std::string changeFileName(const std::string& path, const std::string& name);

bool isRegularFile(const std::string& path);
// Whether both names reach one file: the same name once "." and ".." are
// resolved, or one file on disk through a symbolic or hard link.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace hostpaths
