/*
 * Both directions go through libpng's simplified API with tightly packed 8-bit RGBA in memory, and
 * a failure comes back with a reason in `error`.
 */
#include "platform/window/capture/PngFile.h"

#include <png.h>

#include <cstring>

namespace tv::window {

bool PngFile::Write(const std::string& path, const Pixels& pixels, std::string& error) {
    // libpng is not told the buffer's length, so a short buffer would be read past its end; the
    // product is taken in size_t to keep large pictures from overflowing int.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() !=
            static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
        error = "the picture is empty or its size does not match its pixels";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.rgba.data(), 0, nullptr) == 0) {
        error = "'" + path + "' could not be written: " + image.message;
        return false;
    }
    return true;
}

std::optional<Pixels> PngFile::Read(const std::string& path, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = "'" + path + "' is not a readable PNG: " + image.message;
        return std::nullopt;
    }
    // Set after the header is read, which fills in the file's own format; PNG_IMAGE_SIZE depends
    // on it, and libpng converts grey or palette files to match.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr) == 0) {
        error = "'" + path + "' could not be read: " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return pixels;
}

} // namespace tv::window
