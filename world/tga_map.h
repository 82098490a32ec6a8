// Map files: 8-bit colour-mapped TGA images, one pixel per cell, whose grey level is the
// terrain (white free, black wall). The loader reads uncompressed and run-length-encoded
// images with either origin and at least one side of 256 pixels; the saver always writes the
// one 256 x 256 uncompressed layout the loader reads back exactly.
//
// A map file is outside input, so the loader trusts none of its header: every length is
// checked against the bytes actually read and a short file loads as far as its data goes.
// Loading always ends in finishMap, whatever the file held, so the border and the presearch
// labels are fresh even after a failure.
#pragma once

#include <cstdint>
#include <string>

#include "world/world.h"

namespace wayscout {

// The size of every file the saver writes: header, 256 grey colour-map entries, pixels.
constexpr int kSavedTgaSize = 18 + 256 * 3 + kCellCount;

// What a load made of a file. Every verdict but Decoded left the cells as they were.
enum class TgaVerdict : std::uint8_t {
    Decoded,          // the pixels were read, as far as the file holds them
    Unreadable,       // not a regular file that could be opened and read
    TooShort,         // fewer than 20 bytes
    NoSideOf256,      // neither the width nor the height is 256
    UnsupportedType,  // an image type other than 1 and 9
    UnsupportedDepth, // an uncompressed image of a depth other than 8 bits
    EndsBeforePixels, // the image ID or the colour map runs past the end of the file
};

// Loads the file and tells what became of it. The World's finishMap runs in every case.
TgaVerdict readTgaMap(World& world, const std::string& path);

// True when the file (a regular file) could be opened and read; its content may still have
// been unusable, in which case the cells are unchanged. The World's finishMap runs in every
// case.
bool loadTgaMap(World& world, const std::string& path);

// Why a file read as TGA left the cells alone, in words, the header (as the load stored it)
// filling in the details; empty for Decoded and Unreadable.
std::string describeTgaRefusal(TgaVerdict verdict, const TgaHeader& header);

// True when the whole file was written, through the safe writer: a failed or short write
// leaves the previous file intact, nothing planted beside the target can redirect the write,
// and only a regular file that may be written is replaced (keeping its owner and mode). A
// symbolic link is followed: the file it points to is written and the link stays. A writable
// map in a folder that takes no new file is written in place.
bool saveTgaMap(const World& world, const std::string& path);

} // namespace wayscout
