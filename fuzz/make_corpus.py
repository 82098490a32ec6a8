#!/usr/bin/env python3
"""Writes the map fuzzer's seed files into fuzz/corpus/: one small file for each way the
loader can read or refuse a header (both image types, both origins, every colour-map entry
size, image IDs, short and truncated files, sides other than 256). The files are committed;
run this again after changing a case. Crash inputs the fuzzer found are kept beside them
under names starting with "regression-" and are not written by this script."""

import os
import struct

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def header(id_length=0, colour_map_type=0, image_type=1, first_entry=0, colour_map_length=0,
           entry_size=0, width=256, height=256, depth=8, descriptor=0x20):
    return struct.pack("<BBBHHBHHHHBB", id_length, colour_map_type, image_type, first_entry,
                       colour_map_length, entry_size, 0, 0, width, height, depth, descriptor)


def pattern(width, rows):
    """Terrain 0..15 by row and column, with noise in the low nibble the loader drops."""
    return bytes(((15 - (r + k) % 16) << 4) | (k & 15) for r in range(rows) for k in range(width))


def grey_ramp(entries, entry_size):
    if entry_size == 16:
        return b"".join(struct.pack("<H", (i >> 3) * 0x421) for i in range(entries))
    per_entry = {24: 3, 32: 4}[entry_size]
    return b"".join(bytes([i & 255] * per_entry) for i in range(entries))


def run_length_rows(rows, literal_every):
    """Rows of 256 pixels: two 128-pixel runs, or on every literal_every-th row two
    128-byte literal packets."""
    out = bytearray()
    for r in range(rows):
        if r % literal_every == 0:
            row = pattern(256, r + 1)[-256:]
            out += bytes([127]) + row[:128] + bytes([127]) + row[128:]
        else:
            out += bytes([0xFF, (r * 16) & 0xF0, 0xFF, 0xF0 - (r * 16) % 0xF0])
    return bytes(out)


def cases():
    saver_header = header(colour_map_type=1, first_entry=1, colour_map_length=256,
                          entry_size=24)
    return {
        "short-19-bytes.tga": header()[:18] + b"\x00",
        "twenty-bytes.tga": header() + b"\xF0\x00",
        "type1-top-left.tga": header() + pattern(256, 8),
        "type1-bottom-left.tga": header(descriptor=0) + pattern(256, 8),
        "type1-width-200.tga": header(width=200) + pattern(200, 8),
        "type1-height-200-bottom-left.tga": header(height=200, descriptor=0) + pattern(256, 6),
        "type1-width-300.tga": header(width=300) + pattern(300, 4),
        "type1-neither-side-256.tga": header(width=200, height=200) + pattern(200, 4),
        "type1-depth-16.tga": header(depth=16) + pattern(256, 4),
        "type1-huge-height-bottom-left.tga": header(height=65535, descriptor=0) + pattern(256, 4),
        "saver-layout-truncated.tga": saver_header + grey_ramp(256, 24) + pattern(256, 12),
        "colour-map-16.tga": header(colour_map_type=1, colour_map_length=256, entry_size=16)
        + grey_ramp(256, 16) + pattern(256, 4),
        "colour-map-32-bottom-left.tga": header(colour_map_type=1, colour_map_length=64,
                                                entry_size=32, descriptor=0)
        + grey_ramp(64, 32) + pattern(256, 4),
        "colour-map-unknown-size.tga": header(colour_map_type=1, colour_map_length=256,
                                              entry_size=15) + pattern(256, 4),
        "colour-map-past-256.tga": header(colour_map_type=1, colour_map_length=300, entry_size=24)
        + grey_ramp(300, 24) + pattern(256, 2),
        "colour-map-past-the-end.tga": header(colour_map_type=1, colour_map_length=1000,
                                              entry_size=24) + grey_ramp(100, 24),
        "image-id.tga": header(id_length=11) + b"wayscout 2d" + pattern(256, 4),
        "image-id-past-the-end.tga": header(id_length=255) + b"short id",
        "type9-top-left.tga": header(image_type=9) + run_length_rows(256, 64),
        "type9-bottom-left.tga": header(image_type=9, descriptor=0) + run_length_rows(256, 64),
        "type9-depth-0-mixed-packets.tga": header(image_type=9, depth=0, height=2)
        + bytes([0x83, 0x00, 0x01, 0xF0, 0xFF, 0x7F]) + pattern(128, 1) + bytes([0xFA, 0x10]),
        "type9-overshoot.tga": header(image_type=9, height=1)
        + bytes([0xFF, 0xF0, 0xFF, 0x30, 0xFF, 0x00]),
        "type9-huge-height.tga": header(image_type=9, height=65535) + run_length_rows(4, 2),
        "type9-packets-past-the-end.tga": header(image_type=9) + bytes([0x7F, 0xF0, 0xE0, 0x85]),
        "type2-unsupported.tga": header(image_type=2) + pattern(256, 2),
        "type10-unsupported.tga": header(image_type=10) + bytes([0xFF, 0x00] * 8),
    }


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name, data in cases().items():
        with open(os.path.join(CORPUS, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
