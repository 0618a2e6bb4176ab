/*
 * Gives OpenSSL's SHA-1 and Base64 encoding a string interface.
 */
#include "engine/storage/digest.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace engine {
namespace {

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(Raw(bytes), bytes.size(), Writable(digest));
    return digest;
}

std::string Base64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters: 20 bytes give 22 / 3 * 4 = 28. The zero
    // that OpenSSL writes after them lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size()));
    return text;
}

}  // namespace engine
