/*
 * Translates file paths between two folder trees by comparing and swapping root prefixes. A path
 * is reduced to its part below a root, then appended to the other root. The disk is consulted only
 * to see whether a user's file exists and to copy a shipped one.
 */
#include "languages/LanguageTrees.h"

#include "platform/win/Folders.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The root's trailing "/" makes the prefix end at a folder boundary: "/a/b/" does not match
// "/a/bc/x". The root itself does not count.
bool LiesBelow(const std::string& path, const std::string& root)
{
    return !root.empty() && path.size() > root.size() && path.starts_with(root);
}

}  // namespace

TLanguageTrees::TLanguageTrees(std::string shippedRoot, std::string userRoot)
    : shippedRoot_(std::move(shippedRoot)), userRoot_(std::move(userRoot))
{
}

std::string TLanguageTrees::Shipped(const std::string& relative) const
{
    // Without a root the result is empty, since a bare relative path would resolve against the
    // working directory.
    return shippedRoot_.empty() ? std::string() : shippedRoot_ + relative;
}

std::string TLanguageTrees::User(const std::string& relative) const
{
    return userRoot_.empty() ? std::string() : userRoot_ + relative;
}

std::string TLanguageTrees::InEffect(const std::string& relative) const
{
    std::error_code error;
    const std::string user = User(relative);
    return !user.empty() && fs::exists(user, error) ? user : Shipped(relative);
}

std::string TLanguageTrees::Relative(const std::string& path) const
{
    // The user's tree may lie inside the shipped one (a home below the
    // build folder), so the longer root is tried first.
    const bool userFirst = userRoot_.size() >= shippedRoot_.size();
    for (const std::string* root : {userFirst ? &userRoot_ : &shippedRoot_, userFirst ? &shippedRoot_ : &userRoot_})
        if (LiesBelow(path, *root))
            return path.substr(root->size());
    return path;
}

bool TLanguageTrees::IsShipped(const std::string& path) const
{
    return LiesBelow(path, shippedRoot_) && !LiesBelow(path, userRoot_);
}

std::string TLanguageTrees::WritableCopy(const std::string& path) const
{
    if (!IsShipped(path) || userRoot_.empty())
        return path;
    const std::string copy = User(Relative(path));
    std::error_code error;
    if (!fs::exists(copy, error)) {
        // The folder must come first, because copy_file creates no parent folders.
        ForceDirectories(fs::path(copy).parent_path().string());
        fs::copy_file(path, copy, error);
    }
    return copy;
}
