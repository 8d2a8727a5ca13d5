/*
 * Deciphers traditionally encrypted zip entries with three running keys. The constructor mixes in
 * the password, checkHeader() must then consume the entry's header, and the data follows in order,
 * so each entry needs its own object.
 */
#include "services/ZipCrypto.h"

#include <zlib.h>

namespace {
const z_crc_t* crcTable() { return get_crc_table(); }
}  // namespace

ZipCrypto::ZipCrypto(const std::string& password) : _keys{0x12345678u, 0x23456789u, 0x34567890u} {
    for (unsigned char c : password) updateKeys(c);
}

uint32_t ZipCrypto::crc32Byte(uint32_t crc, uint8_t byte) {
    return static_cast<uint32_t>(crcTable()[(crc ^ byte) & 0xffu]) ^ (crc >> 8);
}

void ZipCrypto::updateKeys(uint8_t plain) {
    _keys[0] = crc32Byte(_keys[0], plain);
    _keys[1] = (_keys[1] + (_keys[0] & 0xffu)) * 134775813u + 1u;
    _keys[2] = crc32Byte(_keys[2], static_cast<uint8_t>(_keys[1] >> 24));
}

uint8_t ZipCrypto::streamByte() const {
    uint32_t temp = (_keys[2] & 0xffffu) | 2u;
    return static_cast<uint8_t>(((temp * (temp ^ 1u)) >> 8) & 0xffu);
}

uint8_t ZipCrypto::decryptByte(uint8_t cipher) {
    uint8_t plain = static_cast<uint8_t>(cipher ^ streamByte());
    // The keys advance with the deciphered byte, so one skipped or repeated byte garbles all that
    // follow.
    updateKeys(plain);
    return plain;
}

void ZipCrypto::decrypt(uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) data[i] = decryptByte(data[i]);
}

bool ZipCrypto::checkHeader(const uint8_t* header, uint8_t expected) {
    uint8_t plain[kHeaderSize];
    // All twelve bytes are run through although one is compared, because the keys must have moved
    // past the header before the data. One byte lets about 1 in 256 wrong passwords through; the
    // reader's CRC check catches those later.
    for (size_t i = 0; i < kHeaderSize; ++i) plain[i] = decryptByte(header[i]);
    return plain[kHeaderSize - 1] == expected;
}

uint8_t ZipCrypto::expectedCheckByte(uint16_t flags, uint32_t crc, uint32_t dosDateTime) {
    // With bit 3 set the CRC was not known when the header was written, so the time stands in:
    // 0x6A3C gives 0x6A.
    if (flags & 0x8u) return static_cast<uint8_t>((dosDateTime >> 8) & 0xffu);
    return static_cast<uint8_t>(crc >> 24);
}
