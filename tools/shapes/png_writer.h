// A PNG written strip by strip: RGB, 8 bits per channel, rows top first. The sheet can be far
// taller than any buffer worth holding, so rows go to libpng as they are rendered.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct PngWriter {
    FILE* file;
    png_structp png;
    png_infop info;
    int32_t width;  // pixels
    int32_t height; // pixels
};

// Creates the file and writes the header. On failure returns false with a one-line reason in
// error and leaves nothing open (a created file is removed).
bool begin_png(PngWriter& writer, const char* path, int32_t width, int32_t height, char* error,
               size_t error_capacity);

// Appends count rows of width x 3 bytes each, stored one after another.
bool write_png_rows(PngWriter& writer, const uint8_t* rows, int32_t count);

// Writes the end of the image and closes the file.
bool finish_png(PngWriter& writer);

// Closes without finishing and removes the half-written file at path.
void abandon_png(PngWriter& writer, const char* path);
