// A small PNG writer for the tests' screenshots: 8-bit RGB, deflate's stored blocks
// (no compression), so the tests need no image library of their own.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace pngwrite {

// Returns the raw register without the final inversion, which Chunk applies, so a result passed
// back in as crc continues the sum over further bytes.
inline uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; i++) {
        crc ^= data[i];
        // The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, uint32_t(data.size()));
    // The length written above counts the data alone, while the CRC covers the four type letters
    // as well, hence the joined body.
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// `pixels` holds width x height colours as 0x00BBGGRR (the layer's COLORREF).
inline bool Write(const std::string& path, int width, int height,
                  const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; y++) {
        raw.push_back(0); // no filter
        for (int x = 0; x < width; x++) {
            uint32_t c = pixels[size_t(y) * size_t(width) + size_t(x)];
            // The low byte of a COLORREF is red, so taking the bytes from the bottom up gives
            // PNG's order of red, green, blue.
            raw.push_back(uint8_t(c));
            raw.push_back(uint8_t(c >> 8));
            raw.push_back(uint8_t(c >> 16));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // The Adler-32 checksum runs over the unpacked rows, filter bytes included, not over the
    // blocks built in z.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    // A stored block's length has 16 bits, so 70000 bytes become a block of 65535 with flag 0 and
    // a last one of 4465 with flag 1. The test for pos == 0 lets empty input still produce its one
    // final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n >= raw.size() ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        // The length is repeated as its complement, low byte first; a decoder rejects the block if
        // the two disagree.
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        if (raw.empty()) break;
    }
    // Unlike the block lengths, the checksum goes in high byte first.
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(file);
}

} // namespace pngwrite
