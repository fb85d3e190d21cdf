/*
 * Splits a fuzz input into typed values the way libFuzzer's provider does: integers are read byte
 * by byte from the end of the buffer and strings from the front, so the unread window shrinks from
 * both sides. The object keeps only a pointer to the unread front and a count of remaining bytes,
 * and every consume call narrows that window. Once it is empty, integers come out as min and
 * strings come out empty. A target must consume in the same order every time for a corpus file to
 * decode the same way.
 */
#pragma once
// For the replay build without clang: the part of libFuzzer's input splitter
// the targets use, taking the bytes the same way (numbers from the end,
// strings from the front, "\" ending a random-length string), so a corpus
// file replays as the fuzzer ran it.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <cstdlib>
#include <type_traits>

class FuzzedDataProvider {
public:
    FuzzedDataProvider(const uint8_t* data, size_t size)
        : data_(data)
        , remaining_(size)
    {
    }

    template <typename T>
    T ConsumeIntegral()
    {
        return ConsumeIntegralInRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }

    template <typename T>
    T ConsumeIntegralInRange(T min, T max)
    {
        static_assert(std::is_integral<T>::value, "an integral type");
        if (min > max)
            std::abort();
        const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
        uint64_t result = 0;
        size_t offset = 0;
        // Reads at most sizeof(T) bytes and stops as soon as the range needs no more. For example,
        // ConsumeIntegralInRange<int>(0, 9) has range 9, so it reads one last byte, say 42, and
        // returns 42 % 10 = 2.
        while (offset < sizeof(T) * CHAR_BIT && (range >> offset) > 0 && remaining_ != 0) {
            --remaining_;
            result = (result << CHAR_BIT) | data_[remaining_];
            offset += CHAR_BIT;
        }
        // For the full uint64 range, range + 1 would wrap to zero, so the modulo is skipped.
        if (range != std::numeric_limits<uint64_t>::max())
            result = result % (range + 1);
        // Adding in uint64 and casting back wraps a negative min correctly. For int8 -128..127,
        // byte 5 gives -128 + 5 = -123.
        return static_cast<T>(static_cast<uint64_t>(min) + result);
    }

    bool ConsumeBool() { return 1 & ConsumeIntegral<uint8_t>(); }

    std::string ConsumeRandomLengthString(size_t maxLength)
    {
        std::string result;
        for (size_t i = 0; i < maxLength && remaining_ != 0; ++i) {
            char next = static_cast<char>(data_[0]);
            advance(1);
            if (next == '\\' && remaining_ != 0) {
                next = static_cast<char>(data_[0]);
                advance(1);
                if (next != '\\')
                    break;
            }
            result += next;
        }
        return result;
    }

    std::string ConsumeRemainingBytesAsString()
    {
        // Built with an explicit length, so NUL bytes are kept.
        std::string result(reinterpret_cast<const char*>(data_), remaining_);
        advance(remaining_);
        return result;
    }

    size_t remaining_bytes() const { return remaining_; }

private:
    void advance(size_t n)
    {
        data_ += n;
        remaining_ -= n;
    }

    const uint8_t* data_;
    size_t remaining_;
};
