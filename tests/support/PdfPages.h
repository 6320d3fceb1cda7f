#pragma once

#include <QImage>
#include <QRect>

#include <filesystem>
#include <string>
#include <vector>

// The pages of a PDF file as pictures (pdftoppm), and what is inked on them.
std::vector<QImage> RenderPdf(const std::filesystem::path& pdf, int dpi);
// The text a PDF file holds (pdftotext), in UTF-8.
std::string PdfText(const std::filesystem::path& pdf);

// Rows of a picture, top to bottom, that hold ink between left and right.
struct TInkBand {
    int top;
    int bottom;
};
std::vector<TInkBand> InkBands(const QImage& page, int left, int right);
// The smallest rectangle that holds every inked pixel; empty when none.
QRect InkedArea(const QImage& page);
// The leftmost inked column within the rows, -1 when none.
int LeftmostInk(const QImage& page, int top, int bottom);
// Whether a pixel in the rectangle is clearly coloured (not a grey).
bool HasColouredInk(const QImage& page, const QRect& area);
// Whether a pixel in the rectangle is near `colour`.
bool HasInkNear(const QImage& page, const QRect& area, QColor colour);
