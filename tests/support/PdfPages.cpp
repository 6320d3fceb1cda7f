/*
 * Turns a PDF into pictures or text by running the pdftoppm and pdftotext programs, then searches
 * the pictures pixel by pixel. RenderPdf supplies the pages that the other picture functions take,
 * and its resolution sets the scale of their pixel coordinates. The searches for bands, area and
 * leftmost column share one brightness test for ink, while the two colour searches judge colour by
 * their own rules.
 */
#include "support/PdfPages.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Goes by brightness alone, so light colours are not ink: pure yellow has a grey value of 215 and
// is passed over, though HasColouredInk finds it.
bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 200;
}

}  // namespace

std::vector<QImage> RenderPdf(const fs::path& pdf, int dpi)
{
    const fs::path folder = pdf.parent_path() / (pdf.stem().string() + "-pages");
    // Every file in the folder is taken for a page, so pages left from an earlier, longer run
    // would be counted too.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf.string() + "' '" +
                                (folder / "page").string() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    // Directory iteration promises no order, so the page order comes from this sort.
    std::sort(files.begin(), files.end());  // page-1, page-2... padded alike
    std::vector<QImage> pages;
    for (const fs::path& file : files)
        pages.emplace_back(QString::fromStdString(file.string()));
    return pages;
}

// An empty result can mean that the program failed or that the PDF holds no text.
std::string PdfText(const fs::path& pdf)
{
    const fs::path text = pdf.parent_path() / (pdf.stem().string() + ".txt");
    const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream file(text, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Column left is included and right is not. Ink in rows 3 to 5 and 9 gives {3, 5} and {9, 9}; one
// blank row is enough to split a band.
std::vector<TInkBand> InkBands(const QImage& page, int left, int right)
{
    std::vector<TInkBand> bands;
    bool inBand = false;
    for (int y = 0; y < page.height(); ++y) {
        bool ink = false;
        for (int x = std::max(left, 0); x < std::min(right, page.width()) && !ink; ++x)
            ink = IsInk(page.pixel(x, y));
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().bottom = y;
        inBand = ink;
    }
    return bands;
}

QRect InkedArea(const QImage& page)
{
    // Starts as a null rectangle, which adds nothing when united with the first inked pixel.
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (IsInk(page.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

int LeftmostInk(const QImage& page, int top, int bottom)
{
    // Columns form the outer loop, so the first hit is the leftmost. Row bottom is included, which
    // lets the values of a TInkBand be passed as they are.
    for (int x = 0; x < page.width(); ++x)
        for (int y = std::max(top, 0); y <= std::min(bottom, page.height() - 1); ++y)
            if (IsInk(page.pixel(x, y)))
                return x;
    return -1;
}

static bool AnyPixel(const QImage& page, const QRect& area, auto matches)
{
    // An area wholly off the page leaves an empty rectangle, whose bottom lies above its top, so
    // the loops do not run and the answer is false.
    const QRect clipped = area.intersected(page.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (matches(QColor(page.pixel(x, y))))
                return true;
    return false;
}

bool HasColouredInk(const QImage& page, const QRect& area)
{
    // Greys have saturation 0. The value limit drops near-blacks, whose saturation can be high:
    // (10, 0, 0) has 255.
    return AnyPixel(page, area, [](const QColor& c) { return c.hsvSaturation() > 100 && c.value() > 60; });
}

bool HasInkNear(const QImage& page, const QRect& area, QColor colour)
{
    return AnyPixel(page, area, [&](const QColor& c) {
        // Adds up the differences of the three channels. Against (255, 0, 0), a pixel (230, 10,
        // 10) differs by 45 and matches; (200, 20, 20) differs by 95 and does not.
        return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                   std::abs(c.blue() - colour.blue()) <
               60;
    });
}
