/*
 * Converts bytes to base64 text and back by shifting them through a small bit buffer, eight bits
 * in and six out, or the reverse. Decoding is lenient while it runs and checks itself only at the
 * end, by encoding its result again and comparing.
 */
#include "game/core/base64.h"

namespace tessera {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kByteBits = 8;
constexpr int kLetterBits = 6;
constexpr std::uint32_t kLetterMask = 0b111111;
constexpr size_t kGroupLetters = 4;

}  // namespace

std::string ToBase64(const Bytes& bytes) {
    std::string text;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << kByteBits | byte;
        pendingBits += kByteBits;
        while (pendingBits >= kLetterBits) {
            pendingBits -= kLetterBits;
            text += kAlphabet[pending >> pendingBits & kLetterMask];
        }
    }
    // Leftover bits are filled with zeros on the right: the single byte 77 gives 19 (T), then 1
    // shifted by 4, 16 (Q), and padding makes "TQ==".
    if (pendingBits > 0) text += kAlphabet[pending << (kLetterBits - pendingBits) & kLetterMask];
    while (text.size() % kGroupLetters != 0) text += kPadding;
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char letter : text.substr(0, text.find(kPadding))) {
        // A foreign letter gives npos, which the mask turns into 63, so it decodes as "/" until
        // the final comparison rejects it.
        pending = pending << kLetterBits | (kAlphabet.find(letter) & kLetterMask);
        pendingBits += kLetterBits;
        if (pendingBits >= kByteBits) {
            pendingBits -= kByteBits;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // A foreign letter or a wrong padding does not survive the way back.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace tessera
