#pragma once
// Reads the current entry of a minizip archive through minizip's raw entry
// reads, with our own layer for the traditional zip encryption (Debian's
// minizip is built without it): header check, deciphering, raw inflate, and
// a CRC-32 and size check at the end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <zlib.h>

#include "services/ZipCrypto.h"

class ZipEntryReader {
public:
    // `archive` is an open unzFile positioned on the entry to read.
    explicit ZipEntryReader(void* archive);
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // An encrypted entry needs the password (a wrong one fails the header
    // check); a plain entry is read as it is whatever the password.
    bool open(const std::string& password);
    // Bytes read (> 0), 0 at the end once the CRC and size have matched, -1
    // on any failure (read error, corrupt data, wrong CRC or size).
    int read(uint8_t* buffer, size_t capacity);
    // Closes the entry; false when minizip reports a failure.
    bool close();

private:
    int rawRead(uint8_t* buffer, size_t capacity);
    int readStored(uint8_t* buffer, size_t capacity);
    int readDeflated(uint8_t* buffer, size_t capacity);
    bool readHeader(uint32_t crc, uint32_t dosDate, uint16_t flags);
    int fail();

    void* _archive;
    bool _opened = false;
    bool _inflating = false;
    bool _finished = false;
    bool _inputEnded = false;  // minizip has no more raw bytes of the entry
    bool _failed = false;
    int _method = 0;
    uint32_t _expectedCrc = 0;
    uint64_t _expectedSize = 0;
    uint32_t _crc = 0;
    uint64_t _produced = 0;
    std::unique_ptr<ZipCrypto> _crypto;
    z_stream _z{};
    uint8_t _input[8192];
};
