#pragma once

#include <cstdint>
#include <string>

// A help file of this platform is a plain-text table of its topics, one
// "context=page" a line (";" starts a comment), each page an HTML file named
// relative to the help file's folder.

// The page of `context` in `helpFile`, as a full path; empty when the file
// or the topic is missing.
std::string HelpTopicPage(const std::string& helpFile, int32_t context);
