/*
 * Makes password-protected archives on disk and finds or generates the bytes that tests need to
 * alter them. The plain files are written below a source folder, the external zip tool packs them,
 * and for the CRC form the finished archive is read back, patched and rewritten. That form depends
 * on steps that must agree: padding the data, setting the file time in UTC, running zip in UTC and
 * then changing the headers.
 */
#include "tests/services/StoreFixtures.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <zlib.h>

#include "tests/platform/engine/base/TempDir.h"

extern char** environ;

namespace lktest {
namespace {

uint16_t le16(const std::vector<uint8_t>& d, size_t at) { return uint16_t(d[at] | (d[at + 1] << 8)); }

bool makeFolders(const std::string& path) {
    // The search starts at 1 to skip a leading '/'. Results for the parent folders are ignored,
    // since most exist already; only the last mkdir decides.
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1))
        ::mkdir(path.substr(0, pos).c_str(), 0755);
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

uint32_t crcOf(const std::vector<uint8_t>& data) {
    return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), data.data(), static_cast<uInt>(data.size())));
}

// Info-ZIP always writes a data descriptor for encrypted entries, so its
// header check byte is the high byte of the DOS time. Giving each file a
// modification time whose high byte equals its CRC's high byte, then clearing
// the descriptor flag and moving the stored time away, yields an archive
// whose headers check by the CRC alone: a valid archive of the other form.
bool setTimeFromCrc(const std::string& path, uint32_t crc) {
    const unsigned check = crc >> 24;  // <= 191 by construction
    struct tm t {};
    t.tm_year = 120;
    t.tm_mday = 1;
    // The high byte of a DOS time holds the hour in its upper five bits and the top three bits of
    // the minute. For a check byte of 191 this gives hour 23 and minute 56, and 23 * 8 + 56 / 8 is
    // 191 again.
    t.tm_hour = static_cast<int>(check >> 3);
    t.tm_min = static_cast<int>((check & 7u) << 3);
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = timegm(&t);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

void toCrcForm(std::vector<uint8_t>& zip) {
    // The furthest byte touched is the high time byte of a central header, at i + 13, so the bound
    // keeps every access inside the archive.
    for (size_t i = 0; i + 14 < zip.size(); ++i) {
        if (zip[i] != 'P' || zip[i + 1] != 'K') continue;
        // Local header: flags at 6, time at 10; central header: flags at 8, time at 12.
        size_t flags = 0, time = 0;
        if (zip[i + 2] == 3 && zip[i + 3] == 4) flags = i + 6, time = i + 10;
        if (zip[i + 2] == 1 && zip[i + 3] == 2) flags = i + 8, time = i + 12;
        // No signature matched, or bit 0 says the entry is not encrypted: such headers stay as
        // they are.
        if (!flags || !(zip[flags] & 0x01)) continue;
        // Bit 3 announces the data descriptor. With it cleared, a reader compares the check byte
        // with the CRC; flipping a bit of the stored time makes sure the time no longer matches as
        // well.
        zip[flags] &= uint8_t(~0x08);
        zip[time + 1] ^= 0x01;
    }
}

}  // namespace

bool runZip(const std::string& folder, const std::vector<std::string>& args) {
    std::vector<std::string> argv{"zip", "-q"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // These pointers lead into the strings of argv, so argv must not change from here until the
    // spawn.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    std::string tz = "TZ=UTC0";
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TZ=", 3) != 0) env.push_back(*e);
    // DOS times are local times. Forcing UTC makes zip store the very hour and minute that
    // setTimeFromCrc chose through timegm.
    env.push_back(tz.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder of the child only; the test process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, "zip", &actions, nullptr, raw.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool makeEncryptedZip(const std::string& folder, const std::string& archive, const std::string& password,
                      const std::vector<PlainFile>& files, const std::vector<std::string>& folders,
                      const std::vector<std::string>& roots, bool stored, bool crcForm) {
    const std::string src = folder + "src/";
    if (!makeFolders(src)) return false;
    for (const std::string& f : folders)
        if (!makeFolders(src + f)) return false;
    for (PlainFile f : files) {
        // A DOS hour ends at 23, so the high time byte cannot exceed 23 * 8 + 7 = 191. Dots are
        // added to this copy of the file until its CRC fits, so the archived data can be longer
        // than what the caller passed.
        if (crcForm)
            while ((crcOf(f.data) >> 24) > 191) f.data.push_back('.');
        size_t slash = f.name.rfind('/');
        if (slash != std::string::npos && !makeFolders(src + f.name.substr(0, slash))) return false;
        if (!writeFile(src + f.name, f.data)) return false;
        // Comes after the write, which would itself set a new modification time.
        if (crcForm && !setTimeFromCrc(src + f.name, crcOf(f.data))) return false;
    }
    std::vector<std::string> args{"-r", "-P", password};
    if (stored) args.push_back("-0");
    // zip runs inside the source folder while the patching below opens the same name from the test
    // process, so the path should be absolute.
    args.push_back(archive);
    args.insert(args.end(), roots.begin(), roots.end());
    if (!runZip(src, args)) return false;
    if (!crcForm) return true;
    std::vector<uint8_t> bytes = readFile(archive);
    toCrcForm(bytes);
    return writeFile(archive, bytes);
}

std::vector<size_t> localHeaders(const std::vector<uint8_t>& zip) {
    std::vector<size_t> at;
    const uint8_t sig[4] = {'P', 'K', 3, 4};
    // A local header has 30 fixed bytes. Requiring all of them lets entryDataOffset read the two
    // length fields of any offset returned.
    for (size_t i = 0; i + 30 <= zip.size(); ++i)
        if (std::memcmp(zip.data() + i, sig, 4) == 0) at.push_back(i);
    return at;
}

// The name and extra-field lengths at 26 and 28 follow the fixed part: a header at 0 with a 5-byte
// name and no extra field gives 35. In an encrypted entry the 12-byte encryption header comes
// first there.
size_t entryDataOffset(const std::vector<uint8_t>& zip, size_t header) {
    return header + 30 + le16(zip, header + 26) + le16(zip, header + 28);
}

std::vector<uint8_t> patternBytes(size_t size, uint32_t seed, bool compressible) {
    std::vector<uint8_t> out(size);
    // A xorshift generator, so equal seeds give equal bytes. Seed 0 starts from 1, since a state
    // of zero would stay zero; its first value is 270369, which gives 'b' in the compressible form
    // with its four letters.
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = compressible ? static_cast<uint8_t>('a' + (x % 4)) : static_cast<uint8_t>(x >> 24);
    }
    return out;
}

}  // namespace lktest
