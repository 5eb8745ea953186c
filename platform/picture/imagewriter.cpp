/*
 * Turns a QImage into a picture file: a file name's ending selects the format, giflib encodes GIF
 * and Qt encodes BMP, JPEG and PNG. WriteImage checks its input, opens a kernel::FileReplacement
 * for the resolved path and has either encoder write to that descriptor. Only an encoding that
 * reported no failure is committed over the target. Failures travel back as texts, and an empty
 * text means success, so callers must test the result.
 */
#include "picture/imagewriter.h"

#include "kernel/file_replace.h"

#include <gif_lib.h>

#include <QFile>
#include <QImageWriter>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace picture::detail {
namespace {

// Changes only the letters a to z, so the result does not depend on the locale.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// GifErrorString gives null for a code it does not know, hence the fallback text.
std::string gifError(int code) {
    const char* text = GifErrorString(code);
    return std::string("GIF: ") + (text ? text : "write error");
}

// Palette indices for an image of at most 256 colours; false when it has more.
bool exactPalette(const QImage& img, std::vector<GifColorType>& colours,
                  std::vector<GifByteType>& indices) {
    // Maps each colour to its palette position in order of first appearance, so the third new
    // colour gets index 2.
    std::unordered_map<QRgb, int> index;
    indices.resize(size_t(img.width()) * img.height());
    size_t k = 0;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Drops the alpha byte, so pixels that differ only there share one palette entry.
            QRgb c = line[x] & 0xFFFFFF;
            auto it = index.find(c);
            if (it == index.end()) {
                // The 257th distinct colour ends the scan, since an index must fit in one byte.
                // Both vectors are then only partly meaningful.
                if (index.size() == 256) return false;
                it = index.emplace(c, int(index.size())).first;
                colours.push_back(
                    {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
            }
            indices[k++] = GifByteType(it->second);
        }
    }
    return true;
}

// GifQuantizeBuffer takes red, green and blue as separate planes, so the pixels are split first,
// row by row, in the order WriteGif later writes them.
bool quantised(const QImage& img, std::vector<GifColorType>& colours,
               std::vector<GifByteType>& indices) {
    size_t n = size_t(img.width()) * img.height();
    std::vector<GifByteType> r(n), g(n), b(n);
    size_t k = 0;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x, ++k) {
            r[k] = GifByteType(qRed(line[x]));
            g[k] = GifByteType(qGreen(line[x]));
            b[k] = GifByteType(qBlue(line[x]));
        }
    }
    // Goes in as the largest palette allowed and comes back as the number of entries used, to
    // which colours is then cut.
    int size = 256;
    colours.resize(256);
    indices.resize(n);
    if (GifQuantizeBuffer(unsigned(img.width()), unsigned(img.height()), &size, r.data(), g.data(),
                          b.data(), indices.data(), colours.data()) != GIF_OK)
        return false;
    colours.resize(size_t(size));
    return true;
}

} // namespace

// Only the last dot after the last slash counts: "/a.b/pic" is Unknown, "x.tar.gif" is Gif. "jpeg"
// is not accepted, only "jpg" in either case.
Format FormatOfPath(const std::string& path) {
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return Format::Unknown;
    std::string ext = upper(path.substr(dot + 1));
    if (ext == "BMP") return Format::Bmp;
    if (ext == "GIF") return Format::Gif;
    if (ext == "JPG") return Format::Jpg;
    if (ext == "PNG") return Format::Png;
    return Format::Unknown;
}

std::string WriteGif(const QImage& image, int fd) {
    // RGB32 stores one QRgb per pixel, which the scan line casts in both palette helpers rely on.
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    // GIF stores width and height in 16 bits each.
    if (img.isNull() || img.width() > 65535 || img.height() > 65535) return "GIF: invalid picture";
    std::vector<GifColorType> colours;
    std::vector<GifByteType> indices;
    if (!exactPalette(img, colours, indices)) {
        colours.clear();
        if (!quantised(img, colours, indices)) return "GIF: the colours cannot be reduced";
    }
    // A colour map holds a power of two entries, at least 2.
    int mapSize = 2;
    // Five colours give a map of 8. The added black entries are padding that no pixel refers to.
    while (mapSize < int(colours.size()))
        mapSize *= 2;
    colours.resize(size_t(mapSize), GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    if (!map) return "GIF: out of memory";

    int error = 0;
    // giflib closes the handle it is given.
    int handle = dup(fd);
    GifFileType* gif = handle < 0 ? nullptr : EGifOpenFileHandle(handle, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return gifError(error);
    }
    std::string failure;
    if (EGifPutScreenDesc(gif, img.width(), img.height(), 8, 0, map) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), false, nullptr) != GIF_OK) {
        failure = gifError(gif->Error);
    } else {
        for (int y = 0; y < img.height() && failure.empty(); ++y)
            if (EGifPutLine(gif, indices.data() + size_t(y) * img.width(), img.width()) != GIF_OK)
                failure = gifError(gif->Error);
    }
    // Closing also writes the end of the file, so its result counts too, but an earlier failure
    // keeps its own text.
    if (EGifCloseFile(gif, &error) != GIF_OK && failure.empty()) failure = gifError(error);
    GifFreeMapObject(map);
    return failure;
}

std::string WriteImage(const QImage& image, const std::string& path, Format format) {
    if (image.isNull()) return "invalid picture";
    if (format == Format::Unknown) return "unknown picture file type";
    // Through a temporary file that a killed process leaves nowhere, synced before and
    // after it is renamed over the picture.
    std::string target = kernel::ResolvedPath(path);
    if (target.empty()) return kernel::RefusedLinkReason(path);
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives the
    // new file mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    kernel::FileReplacement file;
    if (!file.Begin(target, 0666 & ~mask))
        return "cannot write in the folder " + kernel::FolderOf(target);
    std::string failure;
    if (format == Format::Gif) {
        failure = WriteGif(image, file.Fd());
    } else {
        // Indexed by the value of Format, so the order must match the enum. Gif and Unknown are
        // handled before this point.
        static const char* names[] = {"", "BMP", "", "JPEG", "PNG"};
        QFile out;
        // The descriptor stays open when out is destroyed, because Commit still needs the file.
        if (!out.open(file.Fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return "cannot write " + path;
        QImageWriter writer(&out, names[int(format)]);
        if (format == Format::Jpg) writer.setQuality(90);
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
            failure = writer.errorString().toStdString();
        // QFile buffers its output, so it must be flushed before Commit renames the file.
        if (!out.flush() && failure.empty()) failure = "cannot write " + path;
    }
    if (failure.empty() && !file.Commit()) failure = "cannot replace " + path;
    return failure;
}

} // namespace picture::detail
