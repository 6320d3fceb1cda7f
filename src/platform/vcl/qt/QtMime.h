#pragma once

#include "platform/vcl/TextEncoding.h"

#include <QString>

#include <string_view>

class QMimeData;

// The editor's text as the clipboard and drag and drop carry it: as plain
// text, and a column block also under a type of ours, so that it keeps its
// kind while nothing else replaced it.
inline constexpr char kColumnBlockMimeType[] = "application/x-textedit-column-block";

struct TMimeText {
    QString text;
    bool columnBlock = false;
};

QMimeData* NewTextMimeData(std::string_view text, bool columnBlock, TTextEncoding encoding);
bool HoldsText(const QMimeData& data);
TMimeText TextOf(const QMimeData& data);
