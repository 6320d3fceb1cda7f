#pragma once

#include <QString>

#include <string>

// Texts are 8-bit: shown as Latin-1, so every byte comes back unchanged.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
