#pragma once
// The password of the encrypted seed archives (fuzz/make-corpus writes them
// with the same text). Not the product's password: the decryption layer
// treats every password alike.
namespace lkfuzz {
inline constexpr char kZipPassword[] = "fuzz-seed-password";
}
