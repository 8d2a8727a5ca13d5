/*
 * Reads the current entry of an open minizip archive as plain bytes, doing the decryption,
 * inflating and checking itself. open() picks the path from the entry's flags and method, and
 * read() then pulls raw bytes through ZipCrypto and zlib as needed while keeping a running CRC and
 * size. The results are compared with the directory's values only at the end, so data already
 * handed out is confirmed once read() returns 0. The archive handle is borrowed and must stay on
 * this entry until close().
 */
#include "services/ZipEntryReader.h"

#include <unzip.h>

namespace {
constexpr int kStored = 0;
constexpr int kDeflated = Z_DEFLATED;
constexpr uint16_t kFlagEncrypted = 0x1;
constexpr uint16_t kFlagStrongEncryption = 0x40;

unzFile handle(void* p) { return static_cast<unzFile>(p); }
}  // namespace

ZipEntryReader::ZipEntryReader(void* archive) : _archive(archive) {}

// Also cleans up after an open() that failed halfway, when the entry or the inflater was already
// opened.
ZipEntryReader::~ZipEntryReader() { close(); }

bool ZipEntryReader::open(const std::string& password) {
    unz_file_info64 info;
    if (_opened || !_archive ||
        unzGetCurrentFileInfo64(handle(_archive), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    const uint16_t flags = static_cast<uint16_t>(info.flag);
    _method = static_cast<int>(info.compression_method);
    const bool encrypted = (flags & kFlagEncrypted) != 0;
    if ((_method != kStored && _method != kDeflated) || (flags & kFlagStrongEncryption)) return false;
    if (encrypted && password.empty()) return false;
    int method = 0, level = 0;
    // The final 1 asks for raw bytes, so minizip hands over the stored form, encryption header
    // included, and does not inflate it.
    if (unzOpenCurrentFile2(handle(_archive), &method, &level, 1) != UNZ_OK) return false;
    _opened = true;
    _expectedCrc = static_cast<uint32_t>(info.crc);
    _expectedSize = info.uncompressed_size;
    _crc = crc32(0L, Z_NULL, 0);
    if (encrypted) {
        _crypto = std::make_unique<ZipCrypto>(password);
        // The header precedes the compressed data and must be consumed before the first read, or
        // its bytes would reach inflate().
        if (!readHeader(_expectedCrc, static_cast<uint32_t>(info.dosDate), flags)) return false;
    }
    if (_method == kDeflated) {
        // Negative window bits select a bare deflate stream, since zip entries carry no zlib
        // header.
        if (inflateInit2(&_z, -MAX_WBITS) != Z_OK) return false;
        _inflating = true;
    }
    return true;
}

bool ZipEntryReader::readHeader(uint32_t crc, uint32_t dosDate, uint16_t flags) {
    uint8_t header[ZipCrypto::kHeaderSize];
    size_t got = 0;
    // A read may deliver fewer bytes than asked, so it repeats until all twelve are there; an
    // early end counts as failure.
    while (got < sizeof header) {
        int n = unzReadCurrentFile(handle(_archive), header + got, static_cast<unsigned>(sizeof header - got));
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return _crypto->checkHeader(header, ZipCrypto::expectedCheckByte(flags, crc, dosDate));
}

// Passes on minizip's result: a positive byte count, 0 at the end, negative on error. Only the
// bytes received are deciphered, which keeps the keys in step.
int ZipEntryReader::rawRead(uint8_t* buffer, size_t capacity) {
    int n = unzReadCurrentFile(handle(_archive), buffer, static_cast<unsigned>(capacity));
    if (n > 0 && _crypto) _crypto->decrypt(buffer, static_cast<size_t>(n));
    return n;
}

int ZipEntryReader::readStored(uint8_t* buffer, size_t capacity) {
    int n = rawRead(buffer, capacity);
    if (n == 0) _finished = true;
    return n;
}

// Returns as soon as some output exists, so a call may give less than capacity. It gives 0 only at
// the end of the stream, and capacity must not be 0, which read() ensures.
int ZipEntryReader::readDeflated(uint8_t* buffer, size_t capacity) {
    _z.next_out = buffer;
    _z.avail_out = static_cast<uInt>(capacity);
    while (_z.avail_out == capacity) {
        if (_z.avail_in == 0 && !_inputEnded) {
            int n = rawRead(_input, sizeof _input);
            if (n < 0) return -1;
            _inputEnded = n == 0;
            _z.next_in = _input;
            _z.avail_in = static_cast<uInt>(n);
        }
        // With the input used up, zlib may still hold the stream's last bits
        // (the final codes and the end of the stream), so inflate once more;
        // only a call that makes no progress means the data ended too soon.
        int status = inflate(&_z, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            _finished = true;
            break;
        }
        // This includes the no-progress status that zlib gives when the input ended before the
        // stream did.
        if (status != Z_OK) return -1;
    }
    return static_cast<int>(capacity - _z.avail_out);
}

// Makes the failure permanent: every later read() returns -1.
int ZipEntryReader::fail() {
    _failed = true;
    return -1;
}

// Returns the byte count, 0 at the checked end of the entry, or -1.
int ZipEntryReader::read(uint8_t* buffer, size_t capacity) {
    if (!_opened || _failed || capacity == 0) return _failed || !_opened ? -1 : 0;
    if (_finished) return 0;
    int n = _method == kStored ? readStored(buffer, capacity) : readDeflated(buffer, capacity);
    if (n < 0) return fail();
    _crc = static_cast<uint32_t>(crc32(_crc, buffer, static_cast<uInt>(n)));
    _produced += static_cast<uint64_t>(n);
    // Stops as soon as the output exceeds the declared size, rather than unpacking an oversized
    // stream to its end.
    if (_produced > _expectedSize) return fail();
    // Stored entries reach this on the read that returns 0, deflated ones already with their last
    // bytes; on a mismatch those bytes are reported as a failure.
    if (_finished && (_crc != _expectedCrc || _produced != _expectedSize)) return fail();
    return n;
}

// May be called repeatedly: the flags let the inflater and the entry be closed once each, and
// later calls return true.
bool ZipEntryReader::close() {
    if (_inflating) inflateEnd(&_z);
    _inflating = false;
    if (!_opened) return true;
    _opened = false;
    return unzCloseCurrentFile(handle(_archive)) == UNZ_OK;
}
