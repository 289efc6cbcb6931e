/*
 * Wraps Nettle's digests, ciphers and Base64 in functions from byte strings to byte strings. The
 * digests share one template that starts, feeds and finishes a context, and the keyed ones differ
 * only in how they start. Encryption pads the text to whole blocks before the cipher runs;
 * decryption checks for whole blocks, runs the cipher and then strips the padding. The ciphers
 * work in place on a copy, and each call has its own context, so calls share no state.
 */
#include "base/crypto/Crypto.h"

#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <nettle/sha2.h>

#include <stdexcept>

namespace Nimbus {

namespace {

const std::uint8_t* In(std::string_view bytes) {
    // An empty view may carry a null pointer, so the address of an empty literal stands in for it.
    // The size passed beside it is still 0.
    return reinterpret_cast<const std::uint8_t*>(bytes.empty() ? "" : bytes.data());
}

std::uint8_t* Out(std::string& bytes) {
    return reinterpret_cast<std::uint8_t*>(bytes.data());
}

template <auto Chain, auto Block>
std::string RunDes(std::string_view key, std::string_view vector, std::string bytes) {
    if (key.size() != DES_KEY_SIZE || vector.size() != DES_BLOCK_SIZE) {
        throw std::invalid_argument("a DES key and its vector are 8 bytes each");
    }
    des_ctx context{};
    // The result only tells of a weak key, which is set all the same.
    des_set_key(&context, In(key));
    // The chaining function wants a plain function pointer that takes an untyped context. This
    // lambda captures nothing, so it converts to one, and it restores the context's type for the
    // block cipher.
    const auto block = [](const void* des, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
        Block(static_cast<const des_ctx*>(des), size, to, from);
    };
    // Chaining overwrites the vector with the latest cipher block, so it needs a writable copy.
    // The byte count must be a multiple of 8, which both callers see to beforehand.
    std::string chained(vector);
    Chain(&context, block, DES_BLOCK_SIZE, Out(chained), bytes.size(), Out(bytes), In(bytes));
    return bytes;
}

/// One pass of a hash over the bytes through the library's calls; `start` begins it, with or without a key.
template <class Context, std::size_t Size, class Start>
std::string Digest(Start start, void (*update)(Context*, std::size_t, const std::uint8_t*),
                   void (*finish)(Context*, std::size_t, std::uint8_t*), std::string_view bytes) {
    Context context{};
    start(&context);
    update(&context, bytes.size(), In(bytes));
    std::string digest(Size, '\0');
    finish(&context, digest.size(), Out(digest));
    return digest;
}

/// Begins a keyed hash.
template <class Context>
auto WithKey(void (*setKey)(Context*, std::size_t, const std::uint8_t*), std::string_view key) {
    // The key is captured as a view, so the result must run while the key's bytes still exist.
    // Digest calls it at once, within the caller's own expression.
    return [setKey, key](Context* context) { setKey(context, key.size(), In(key)); };
}

/// Adds PKCS#7 padding up to whole blocks.
std::string Padded(std::string_view plain, std::size_t block) {
    // The padding is 1 to block bytes long, never 0: with blocks of 8, 5 bytes gain three bytes of
    // value 3, and 8 bytes gain a whole block of 8s. Unpadded can therefore rely on the last byte
    // being a count.
    const std::size_t padding = block - plain.size() % block;
    return std::string(plain).append(padding, static_cast<char>(padding));
}

/// Removes PKCS#7 padding after checking every one of its bytes.
std::string Unpadded(std::string plain, std::size_t block, const char* cipherName) {
    const std::size_t padding = plain.empty() ? 0 : static_cast<unsigned char>(plain.back());
    // The range test comes first and keeps the comparison string within one block. A last byte of
    // 3 requires the last three bytes all to be 3.
    if (padding == 0 || padding > block || !plain.ends_with(std::string(padding, plain.back()))) {
        throw std::invalid_argument(std::string("bad ") + cipherName + " padding: wrong key or damaged data");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

/// Runs AES-256 block by block.
std::string RunAes256(std::string_view key, std::string bytes, bool encrypt) {
    if (key.size() != AES256_KEY_SIZE) {
        throw std::invalid_argument("an AES-256 key is 32 bytes");
    }
    aes256_ctx context{};
    // AES uses its round keys differently in each direction, so the key setup has to match the
    // call that follows it.
    if (encrypt) {
        aes256_set_encrypt_key(&context, In(key));
        aes256_encrypt(&context, bytes.size(), Out(bytes), In(bytes));
    } else {
        aes256_set_decrypt_key(&context, In(key));
        aes256_decrypt(&context, bytes.size(), Out(bytes), In(bytes));
    }
    return bytes;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest<md5_ctx, MD5_DIGEST_SIZE>(md5_init, md5_update, md5_digest, bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    return Digest<hmac_sha1_ctx, SHA1_DIGEST_SIZE>(WithKey(hmac_sha1_set_key, key), hmac_sha1_update, hmac_sha1_digest,
                                                   bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest<sha256_ctx, SHA256_DIGEST_SIZE>(sha256_init, sha256_update, sha256_digest, bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    return Digest<hmac_sha256_ctx, SHA256_DIGEST_SIZE>(WithKey(hmac_sha256_set_key, key), hmac_sha256_update,
                                                       hmac_sha256_digest, bytes);
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or a rest of them, take 4 characters including the '=' signs, so 4 bytes give
    // 8.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), In(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    base64_decode_ctx context{};
    base64_decode_init(&context);
    // This length is an upper bound that leaves the decoder enough room. "TWE=" reserves 3 bytes
    // but decodes to 2, and the resize below drops the surplus.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t size = 0;
    // The update rejects characters that do not belong, and the final call rejects a text that
    // stops in the middle of a group.
    if (!base64_decode_update(&context, &size, Out(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        throw std::invalid_argument("not a Base64 text");
    }
    bytes.resize(size);
    return bytes;
}

std::string DesEncrypt(std::string_view key, std::string_view vector, std::string_view plain) {
    return RunDes<cbc_encrypt, des_encrypt>(key, vector, Padded(plain, DES_BLOCK_SIZE));
}

std::string DesDecrypt(std::string_view key, std::string_view vector, std::string_view cipher) {
    // Padding adds at least one byte, so even an empty plain text encrypts to a full block and an
    // empty cipher text cannot be genuine.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        throw std::invalid_argument("DES data must be whole blocks of 8 bytes");
    }
    return Unpadded(RunDes<cbc_decrypt, des_decrypt>(key, vector, std::string(cipher)), DES_BLOCK_SIZE, "DES");
}

std::string Aes256EcbEncrypt(std::string_view key, std::string_view plain) {
    return RunAes256(key, Padded(plain, AES_BLOCK_SIZE), true);
}

std::string Aes256EcbDecrypt(std::string_view key, std::string_view cipher) {
    // The cipher takes whole blocks only. One block of 16 bytes decrypts to 0 to 15 bytes of plain
    // text, since at least one is padding.
    if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0) {
        throw std::invalid_argument("AES data must be whole blocks of 16 bytes");
    }
    return Unpadded(RunAes256(key, std::string(cipher), false), AES_BLOCK_SIZE, "AES");
}

} // namespace Nimbus
