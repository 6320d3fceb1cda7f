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

// Replaces the file's content by `bytes`, as ReplaceFileWith does. Returns
// 0, or the errno of the failure.
int ReplaceFileContents(const std::string& path, std::string_view bytes);

// Replaces the file's content by what `writeTemporary` writes into the
// temporary file it is named (already made, empty) and answers 0 or an
// errno for. A symbolic link is followed and its target replaced.
//
// Mostly the temporary lies beside the file, gets the file's owner, group
// and permissions, is synced and renamed over it, so the file is always
// whole, old or new. Where a new file could not take the old one's place
// unnoticed (the folder may not be written, the file has more than one
// link or extended attributes such as ACLs, or its owner cannot be given
// to a new file) the file is written in place instead: the temporary goes
// into the temporary folder, the file's room is reserved, then the bytes
// are copied over the old ones; a copy that fails puts the old bytes back.
// On any failure the old file stays as it was; only a save killed during
// that copy can leave a mixed file, its new bytes still in the temporary.
//
// Temporaries are named "." + file name + ".saving-" and six letters or
// digits, and are locked while their save runs; each save first removes
// those of its file that no running save holds (left by a save that was
// killed).
using TTemporaryFileWriter = std::function<int(const std::string& temporaryPath)>;
int ReplaceFileWith(const std::string& path, const TTemporaryFileWriter& writeTemporary);
