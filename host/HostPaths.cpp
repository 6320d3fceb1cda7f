/*
 * Splits and rebuilds file names as plain text, with "/" as the one separator; isRegularFile and
 * sameFile are the functions that look at the disk. The others rest on fileNameStart and
 * extensionStart, so they agree on where the name and its extension begin.
 */
#include "HostPaths.h"

#include "framework/TextUtilities.h"

#include <filesystem>

namespace hostpaths {

namespace {

std::string::size_type fileNameStart(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

std::string::size_type extensionStart(const std::string& path)
{
    const auto dot = path.rfind('.');
    // A dot before the last "/" belongs to a folder: "a.d/file" has no extension. A leading dot in
    // the name does count, so ".profile" is all extension and its title is empty.
    return dot == std::string::npos || dot < fileNameStart(path) ? std::string::npos : dot;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size()
        && TextEquals(std::string_view(text).substr(text.size() - tail.size()), tail);
}

}  // namespace

std::string folderOf(const std::string& path)
{
    return path.substr(0, fileNameStart(path));
}

std::string titleOf(const std::string& path)
{
    const auto start = fileNameStart(path);
    const auto dot = extensionStart(path);
    return path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
}

std::string extensionOf(const std::string& path)
{
    const auto dot = extensionStart(path);
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string forceExtension(const std::string& name, const std::string& ext)
{
    const std::string dotted = ext.empty() || ext.front() == '.' ? ext : "." + ext;
    // With "txt", "notes.TXT" stays as it is and "v1.2" becomes "v1.2.txt".
    if (dotted.empty() || endsWithIgnoringCase(name.substr(fileNameStart(name)), dotted))
        return name;
    return name + dotted;
}

std::string changeFileName(const std::string& path, const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    return folderOf(path) + name;
}

bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool sameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    // Comparing the names first lets files match that do not exist yet; the disk check fails for
    // those, and its error counts as different.
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal())
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace hostpaths
