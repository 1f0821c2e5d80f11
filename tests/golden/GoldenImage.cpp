/*
 * Decides whether a rendered frame still looks like its stored PNG. CompareWithGolden either
 * rewrites the stored picture, when the environment asks for it, or loads it, demands the same
 * size and counts the pixels that are off. The helpers convert between the caller's straight RGBA
 * bytes and cairo's premultiplied 32-bit pixels: ToSurface one way, on behalf of Save, and Load
 * the other way. Pictures for inspection are written only when the comparison fails.
 */
#include "GoldenImage.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
// Straight RGBA to a cairo surface (premultiplied ARGB) and back.
cairo_surface_t* ToSurface(const std::vector<std::uint8_t>& rgba, int w, int h) {
    // The caller owns the returned surface and must destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo may pad its rows, so they are stepped by the stride and not by w * 4.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            const std::uint32_t a = p[3];
            // Adding 127 before dividing by 255 rounds to the nearest: 200 at alpha 128 gives
            // 25727 / 255 = 100. Cairo's pixel is a 32-bit number in the machine's byte order with
            // alpha on top, hence the shifts and the copy as a whole.
            const std::uint32_t v =
                (a << 24) | ((p[0] * a + 127) / 255 << 16) | ((p[1] * a + 127) / 255 << 8) | ((p[2] * a + 127) / 255);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &v, 4);
        }
    // Cairo must be told that its pixels were changed directly.
    cairo_surface_mark_dirty(s);
    return s;
}

bool Load(const std::string& file, std::vector<std::uint8_t>& rgba, int& w, int& h) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a missing or unreadable file through the surface's status, not a null pointer;
    // the error surface is released like any other. The outputs are left untouched then.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    w = cairo_image_surface_get_width(s);
    h = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t v;
            std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = v >> 24;
            std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Undoes the premultiplying with rounding: 100 at alpha 128 becomes (25500 + 64) / 128
            // = 199, one off the 200 it came from, while opaque pixels come back exactly. Alpha 0
            // gives 0 and avoids a division by zero.
            const auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            o[0] = un((v >> 16) & 255);
            o[1] = un((v >> 8) & 255);
            o[2] = un(v & 255);
            o[3] = static_cast<std::uint8_t>(a);
        }
    cairo_surface_destroy(s);
    return true;
}

bool Save(const std::string& file, const std::vector<std::uint8_t>& rgba, int w, int h) {
    // Cairo does not create folders, so the write would fail without this.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    cairo_surface_t* s = ToSurface(rgba, w, h);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}
} // namespace

GoldenResult CompareWithGolden(const std::string& name, const std::vector<std::uint8_t>& rgba, int width, int height,
                               int channelTolerance, double pixelFraction) {
    const std::string expectedFile = std::string(SKERRY_TEST_DIR) + "/golden/expected/" + name + ".png";
    const std::string outDir = std::string(SKERRY_BINARY_DIR) + "/golden/";
    const char* update = std::getenv("SKERRY_UPDATE_EXPECTED");
    // getenv gives null when the variable is unset, so that is tested first. Only the exact value
    // 1 switches to rewriting, and then nothing is compared.
    if (update && std::string(update) == "1") {
        if (!Save(expectedFile, rgba, width, height)) return {false, "could not write " + expectedFile};
        return {true, "rewrote " + expectedFile};
    }
    std::vector<std::uint8_t> expected;
    int w = 0, h = 0;
    if (!Load(expectedFile, expected, w, h)) {
        // Keeps the frame for a look even though there is nothing to compare it with.
        Save(outDir + name + ".actual.png", rgba, width, height);
        return {false, "no expected picture " + expectedFile + " (SKERRY_UPDATE_EXPECTED=1 writes it)"};
    }
    // Must come before the loop, which uses one index for both pictures.
    if (w != width || h != height)
        return {false, name + ": expected " + std::to_string(w) + "x" + std::to_string(h) + ", got " +
                           std::to_string(width) + "x" + std::to_string(height)};
    std::vector<std::uint8_t> diff(rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        int worst = 0;
        // The worst of the four channels, alpha included, decides. With the default tolerance 12,
        // a difference of 12 passes and 13 counts.
        for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{rgba[i + c]} - int{expected[i + c]}));
        const bool off = worst > channelTolerance;
        differing += off ? 1 : 0;
        // The difference image: the frame faded to grey, differing pixels in red.
        const auto grey = static_cast<std::uint8_t>((rgba[i] + rgba[i + 1] + rgba[i + 2]) / 6 + 40);
        // The grey runs from 40 to 765 / 6 + 40 = 167, so it fits a byte and stays distinct from
        // the red.
        diff[i] = off ? 255 : grey;
        diff[i + 1] = off ? 0 : grey;
        diff[i + 2] = off ? 0 : grey;
        diff[i + 3] = 255;
    }
    const double fraction = static_cast<double>(differing) / (static_cast<double>(width) * height);
    // By default 0.002 of 540 x 960 pixels is 1036.8, so 1036 differing pixels pass and 1037 fail.
    if (fraction <= pixelFraction) return {true, {}};
    Save(outDir + name + ".actual.png", rgba, width, height);
    Save(outDir + name + ".diff.png", diff, width, height);
    return {false, name + ": " + std::to_string(differing) + " pixels differ (" + std::to_string(fraction * 100) +
                       " %); see " + outDir + name + ".diff.png"};
}
