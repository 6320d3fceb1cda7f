#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes that never leave a half-written file behind.

enum class TFileReadResult { Read, Missing, Failed };

// Reads every byte of `path` into `bytes`; Missing when there is no such
// file, Failed when it exists but is no regular file or cannot be read.
TFileReadResult ReadWholeFile(const std::string& path, std::string& bytes);

// Replaces the file's content by `bytes`: writes a temporary file beside it
// and renames it over the original, so on any failure the old file stays as
// it was. A symbolic link is followed and its target replaced. An existing
// file keeps its permissions. Returns 0, or the errno of the failure.
int ReplaceFileContents(const std::string& path, std::string_view bytes);

// The same with a writer of its own: `writeTemporary` fills the temporary
// file it is named (already made, empty, with the final permissions) and
// answers 0 or an errno. The file is then synced and renamed over `path`;
// on any failure it is removed and the old file stays.
using TTemporaryFileWriter = std::function<int(const std::string& temporaryPath)>;
int ReplaceFileWith(const std::string& path, const TTemporaryFileWriter& writeTemporary);
