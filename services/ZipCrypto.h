#pragma once
// The traditional zip encryption ("zip -P"): the three-key schedule driven by
// the password, and the check of the 12-byte header that starts every
// encrypted entry.
#include <cstddef>
#include <cstdint>
#include <string>

class ZipCrypto {
public:
    static constexpr size_t kHeaderSize = 12;

    explicit ZipCrypto(const std::string& password);

    // Deciphers one byte and advances the keys.
    uint8_t decryptByte(uint8_t cipher);
    void decrypt(uint8_t* data, size_t size);

    // Deciphers the 12-byte header; true when its last byte is the expected
    // check byte: the CRC's high byte, or for entries with a data descriptor
    // (general-purpose flag bit 3) the high byte of the DOS modification time.
    bool checkHeader(const uint8_t* header, uint8_t expected);
    static uint8_t expectedCheckByte(uint16_t flags, uint32_t crc, uint32_t dosDateTime);

    static uint32_t crc32Byte(uint32_t crc, uint8_t byte);

private:
    void updateKeys(uint8_t plain);
    uint8_t streamByte() const;

    uint32_t _keys[3];
};
