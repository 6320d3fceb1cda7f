/*
 * Builds C source as one string. Make starts from three include lines and has the base class
 * append whole units, asking in turn for a ring buffer, a tokenizer and a UART driver. Each unit
 * writes fixed C into a string stream and fills the gaps with random draws and the unit number.
 * The draws come from the one engine in the base class, so their order is part of the result: a
 * draw added, removed or moved changes the text from there on.
 */
#pragma once

// A large C text for benchmarks: ring buffers, parsers, device drivers and
// tables of our own, in the shape of real C (preprocessor lines, block and
// line comments, strings with escapes, hexadecimal and suffixed numbers),
// repeated with varied names and values until the wanted size is reached.
// The same seed gives the same text.

#include "CorpusGenerator.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace ccorpus {

// The base is private, as is the default for a class, so callers see just the constructor and
// Make. The engine keeps its state between calls: a second Make on the same object starts again at
// unit 0 but goes on drawing where the first stopped. A repeatable text needs a fresh Generator.
class Generator : CorpusGenerator {
public:
    explicit Generator(uint32_t seed) : CorpusGenerator(seed, {"rx", "tx", "main", "aux", "fast", "slow", "core", "io"}) {}

    // The size is tested before each unit and no unit is cut, so the text can run past minBytes by
    // part of the last unit. A minBytes of 0 gives just the include lines.
    std::string Make(std::size_t minBytes)
    {
        return grow("#include <stddef.h>\n#include <stdint.h>\n#include <string.h>\n\n", minBytes, [this](int unit) {
            // Units 0, 3, 6 are ring buffers, 1, 4, 7 tokenizers and 2, 5, 8 drivers. A further
            // kind needs a larger divisor as well as a case.
            switch (unit % 3) {
            case 0: return ringBuffer(unit);
            case 1: return tokenizer(unit);
            default: return driver(unit);
            }
        });
    }

private:
    // Each digit is its own draw, so leading zeros occur and the width stays fixed. A suffix such
    // as UL is added by the caller.
    std::string hex(int digits) { return "0x" + hexDigits(digits, "0123456789abcdef"); }

    std::string ringBuffer(int unit)
    {
        const std::string type = name("ring", unit);
        // The size must be a power of two, here 16 to 4096, because the generated code wraps its
        // indices with size - 1. With 256 bytes the mask is 255, and index 260 lands on 260 & 255
        // = 4. The fill level is head - tail in unsigned arithmetic, which stays right when head
        // passes the 32-bit limit: head 3 and tail 0xFFFFFFFE give 5.
        const int size = 1 << pick(4, 12);
        std::ostringstream out;
        out << "/*\n * " << type << ": a single-producer, single-consumer ring of " << size << " bytes.\n"
            << " * The indices run freely; the mask takes them into the buffer.\n */\n"
            << "#define " << type << "_SIZE " << size << "u\n"
            << "#define " << type << "_MASK (" << type << "_SIZE - 1u)\n\n"
            << "struct " << type << " {\n"
            << "    volatile uint32_t head;  /* written by the producer only */\n"
            << "    volatile uint32_t tail;  /* written by the consumer only */\n"
            << "    unsigned char data[" << type << "_SIZE];\n"
            << "};\n\n"
            << "static inline size_t " << type << "_used(const struct " << type << " *ring)\n{\n"
            << "    return (size_t)(ring->head - ring->tail);\n}\n\n"
            << "size_t " << type << "_put(struct " << type << " *ring, const void *bytes, size_t count)\n{\n"
            << "    const unsigned char *from = bytes;\n"
            << "    size_t room = " << type << "_SIZE - " << type << "_used(ring);\n"
            << "    size_t i;\n\n"
            << "    if (count > room)\n        count = room;  // a full ring drops the rest\n"
            << "    for (i = 0; i < count; ++i)\n"
            << "        ring->data[(ring->head + i) & " << type << "_MASK] = from[i];\n"
            << "    ring->head += (uint32_t)count;\n"
            << "    return count;\n}\n\n"
            << "size_t " << type << "_get(struct " << type << " *ring, void *bytes, size_t count)\n{\n"
            << "    unsigned char *to = bytes;\n"
            << "    size_t used = " << type << "_used(ring), i;\n\n"
            << "    if (count > used)\n        count = used;\n"
            << "    for (i = 0; i < count; i++) {\n"
            << "        to[i] = ring->data[(ring->tail + i) & " << type << "_MASK];\n"
            << "    }\n"
            << "    ring->tail += (uint32_t)count;\n"
            << "    return count;\n}\n\n";
        return out.str();
    }

    // The generated function drops quote marks and lets them switch blanks on and off as
    // separators: from "a b" c, with its quotes, it takes the word a b and leaves the cursor on
    // the blank before c. A quote still open at the end of the input gives TK_ERROR.
    std::string tokenizer(int unit)
    {
        const std::string function = name("next_token", unit);
        std::ostringstream out;
        // Backslashes are doubled here so that the escapes reach the corpus as escapes: \\n is
        // written as \n inside a C string, and \\\" as \", which a scanner must not take for the
        // end of the string.
        out << "// " << function << ": splits a command line into words; quotes keep blanks.\n"
            << "enum token_kind_" << unit << " { TK_END, TK_WORD, TK_NUMBER, TK_ERROR = -1 };\n\n"
            << "static const char *const messages_" << unit << "[] = {\n"
            << "    \"unexpected end of input\\n\",\n"
            << "    \"unterminated \\\"quoted\\\" word\\n\",\n"
            << "    \"number out of range: %ld\\n\",\n"
            << "};\n\n"
            << "int " << function << "(const char **cursor, char *word, size_t room)\n{\n"
            << "    const char *p = *cursor;\n"
            << "    size_t length = 0;\n"
            << "    int quoted = 0;\n\n"
            << "    while (*p == ' ' || *p == '\\t')\n        ++p;\n"
            << "    if (*p == '\\0')\n        return TK_END;\n"
            << "#if defined(TOKEN_TRACE) && TOKEN_TRACE > " << pick(0, 3) << "\n"
            << "    fprintf(stderr, \"token at %p\\n\", (const void *)p);\n"
            << "#endif\n"
            << "    if (*p >= '0' && *p <= '9') {\n"
            << "        long value = strtol(p, (char **)&p, 0);\n"
            << "        if (value > " << pick(1000, 99999) << "L || value < -" << pick(1, 999) << "L)\n"
            << "            return TK_ERROR;\n"
            << "        *cursor = p;\n"
            << "        return TK_NUMBER;\n    }\n"
            << "    while (*p != '\\0' && (quoted || (*p != ' ' && *p != '\\t'))) {\n"
            << "        if (*p == '\"') {\n            quoted = !quoted;\n            ++p;\n            continue;\n        }\n"
            << "        if (length + 1 < room)\n            word[length++] = *p;\n"
            << "        ++p;\n    }\n"
            << "    word[length] = '\\0';\n"
            << "    *cursor = p;\n"
            << "    return quoted ? TK_ERROR : TK_WORD;\n}\n\n";
        return out.str();
    }

    std::string driver(int unit)
    {
        const std::string device = name("uart", unit);
        std::ostringstream out;
        // The two clock draws are joined as plain digits, so 48 and 5 make 48.5e0, not 48.05e0.
        // The generated divisor adds 0.5 before the cast to round to the nearest whole number: 50
        // MHz at 9600 baud is 325.52, which becomes 326. Its test for a baud of 0 has to precede
        // the division.
        out << "/* Registers of " << device << " (memory mapped). */\n"
            << "#define " << device << "_BASE    " << hex(8) << "UL\n"
            << "#define " << device << "_STATUS  (*(volatile uint32_t *)(" << device << "_BASE + 0x04))\n"
            << "#define " << device << "_DATA    (*(volatile uint32_t *)(" << device << "_BASE + 0x08))\n"
            << "#define " << device << "_READY   (1u << " << pick(0, 7) << ")\n\n"
            << "static const double " << device << "_clock_mhz = " << pick(8, 200) << "." << pick(0, 99)
            << "e0;\n"
            << "static const float " << device << "_tolerance = " << pick(1, 9) << ".5f;\n\n"
            << "unsigned " << device << "_divisor(unsigned baud)\n{\n"
            << "    if (baud == 0)\n        return 0;\n"
            << "    return (unsigned)(" << device << "_clock_mhz * 1.0e6 / (16.0 * baud) + 0.5);\n}\n\n"
            << "int " << device << "_write(const char *text)\n{\n"
            << "    int sent = 0;\n"
            << "    while (*text) {\n"
            << "        while (!(" << device << "_STATUS & " << device << "_READY)) {\n"
            << "            /* busy wait: the FIFO holds " << pick(8, 64) << " bytes */\n"
            << "        }\n"
            << "        " << device << "_DATA = (uint32_t)(unsigned char)*text++;\n"
            << "        sent++;\n"
            << "    }\n"
            << "    return sent;\n}\n\n"
            << "static const uint16_t " << device << "_crc_table[8] = {\n"
            << "    " << hex(4) << ", " << hex(4) << ", " << hex(4) << ", " << hex(4) << ",\n"
            << "    " << hex(4) << ", " << hex(4) << ", " << hex(4) << ", " << hex(4) << ",\n"
            << "};\n\n";
        return out.str();
    }
};

}  // namespace ccorpus
