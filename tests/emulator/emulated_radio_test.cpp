/*
 * These tests drive EmulatedRadio through receive(), which takes the bytes a host sends and
 * returns the bytes the radio answers at once. quiet() returns what the radio still owes once the
 * host stops sending, and memory() shows what writes stored. The helpers build the entry codes, a
 * 16-byte write frame, and the expected answer to a read, which is taken from the radio's own
 * current memory. Faults are set before the entry code; `at` picks one answer of a kind, counted
 * from 0. Refused writes are checked against sampleMemory(), the memory a new radio starts with.
 */
#include "emulator/emulated_radio.h"
#include "emulator/sample_memory.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::emulator;
using Bytes = std::vector<std::uint8_t>;

// The entry code alone, with no request after it.
Bytes entry7() {
    return {Comm_Entry_Code.begin(), Comm_Entry_Code.end()};
}
// The entry code with the identification request in the same piece, so one receive() must answer
// both.
Bytes entry8() {
    Bytes b = entry7();
    b.push_back(Pkt_Ident_Req);
    return b;
}
// The identification frame, compared whole against the radio's answer to 0x02 or to Pkt_Ident_Req.
const Bytes Ident{0xAA, 0x01, 0x36, 0x01, 0x74, 0x00, 0x00, 0xDD};

Bytes send(EmulatedRadio& r, const Bytes& b) {
    return r.receive(b);
}

Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Expected answer to a read "0x53, high, low, 0x40": 'X', the address in two bytes, 0x40, then the
// 64 bytes at that address. For 0x17C0 the header is 'X', 0x17, 0xC0, 0x40. The bytes come from
// the radio itself, so the answer stays right after writes.
Bytes dataReply(const EmulatedRadio& r, int address) {
    Bytes b{'X', std::uint8_t(address >> 8), std::uint8_t(address & 0xFF), 0x40};
    b.reserve(68);
    b.insert(b.end(), r.memory().begin() + address, r.memory().begin() + address + 64);
    return b;
}

// A 20-byte write frame: 'X', the address in two bytes, length 0x10, then sixteen copies of
// `fill`.
Bytes writeFrame(int address, std::uint8_t fill) {
    Bytes b{'X', std::uint8_t(address >> 8), std::uint8_t(address & 0xFF), 0x10};
    b.reserve(20);
    b.insert(b.end(), 16, fill);
    return b;
}

TEST(EmulatedRadio, EntryCodeAloneThenRequestThenAcknowledgement) {
    EmulatedRadio radio;
    EXPECT_EQ(radio.receive(entry7()), Bytes{0x06});
    EXPECT_EQ(send(radio, {0x02}), Ident);
    // A lone 0x06 is answered once the host has gone quiet...
    EXPECT_TRUE(send(radio, {0x06}).empty());
    // The lone 0x06 gave nothing at once but left an answer owed.
    EXPECT_TRUE(radio.answerPending());
    EXPECT_EQ(radio.quiet(), Bytes{0x06});
    // The owed 0x06 comes out of quiet() only once.
    EXPECT_TRUE(radio.quiet().empty());
    EXPECT_EQ(send(radio, {0x53, 0x00, 0x40, 0x40}), dataReply(radio, 0x0040));
    // ... or in front of whatever the next request brings.
    EXPECT_TRUE(send(radio, {0x06}).empty());
    // The owed 0x06 is put in front of the data reply, and nothing is owed afterwards.
    EXPECT_EQ(send(radio, {0x53, 0x17, 0xC0, 0x40}), cat({0x06}, dataReply(radio, 0x17C0)));
    EXPECT_FALSE(radio.answerPending());
}

TEST(EmulatedRadio, EachWriteFrameGetsOneAnswerAlsoWhenA06LeadsIt) {
    EmulatedRadio radio;
    radio.receive(entry8());
    // Led by the acknowledgement of the identification, in one piece or byte by byte.
    EXPECT_EQ(radio.receive(cat({0x06}, writeFrame(0x3000, 1))), Bytes{0x06});
    Bytes answers;
    // The same bytes fed one at a time must give one 0x06 in total across all the calls.
    for (std::uint8_t b : cat({0x06}, writeFrame(0x3010, 2)))
        answers = cat(answers, send(radio, {b}));
    EXPECT_EQ(answers, Bytes{0x06});
    EXPECT_TRUE(radio.quiet().empty());
    EXPECT_EQ(radio.memory()[0x301F], 2);

    // A refused frame is answered 0x15 alone: nothing in front of it looks like an acceptance.
    radio.faults.wrongAck = true;
    // `at` counts from 0. The frames at 0x3000 and 0x3010 were 0 and 1, so this third frame,
    // number 2, is refused.
    radio.faults.at = 2;
    EXPECT_EQ(radio.receive(cat({0x06}, writeFrame(0x3020, 3))), Bytes{0x15});
    // The refused frame stored nothing.
    EXPECT_EQ(radio.memory()[0x3020], sampleMemory()[0x3020]);
}

TEST(EmulatedRadio, RequestBeforeTheIdentificationIsAcknowledgedGetsA06First) {
    EmulatedRadio radio;
    // The entry code is answered 0x06 and the request is answered with the identification, both in
    // one reply.
    EXPECT_EQ(radio.receive(entry8()), cat({0x06}, Ident));
    // The host never acknowledged the identification, so the first read's reply carries a leading
    // 0x06 and the next one does not.
    EXPECT_EQ(send(radio, {0x53, 0x0B, 0x00, 0x40}), cat({0x06}, dataReply(radio, 0x0B00)));
    EXPECT_EQ(send(radio, {0x53, 0x0B, 0x40, 0x40}), dataReply(radio, 0x0B40));

    // A write frame answers for itself alone, the first one too.
    EmulatedRadio writer;
    writer.receive(entry8());
    // Writes get no leading 0x06 even while the identification is unacknowledged.
    EXPECT_EQ(writer.receive(writeFrame(0x0B00, 7)), Bytes{0x06});
    EXPECT_EQ(writer.receive(writeFrame(0x0B10, 8)), Bytes{0x06});
}

TEST(EmulatedRadio, SecondEntryCodeAnswersWithTheDigitFrame) {
    const Bytes alt(Alt_Handshake.begin(), Alt_Handshake.end());
    EmulatedRadio radio;
    // The second entry code is answered with 0x06 and a 9-byte frame, checked byte for byte.
    EXPECT_EQ(radio.receive(alt), (Bytes{0x06, 0xAA, 1, 3, 6, 1, 7, 4, 0xBB}));

    // With Ident50 the frame grows to 50 bytes, still led by 0x06 and ending in 0x55.
    radio.altIdent = AltIdent::Ident50;
    const Bytes f = radio.receive(alt);
    ASSERT_EQ(f.size(), 50u);
    EXPECT_EQ(f[0], 0x06);
    EXPECT_EQ(Bytes(f.begin() + 1, f.begin() + 13), (Bytes{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9}));
    EXPECT_EQ(f[49], 0x55);
    // The read that follows works as after any entry.
    EXPECT_EQ(send(radio, {0x06, 0x53, 0x2D, 0x00, 0x40}), cat({0x06}, dataReply(radio, 0x2D00)));
}

TEST(EmulatedRadio, WritesAreStoredAndAcknowledged) {
    EmulatedRadio radio;
    radio.receive(entry8());
    send(radio, {0x06});
    radio.quiet();
    EXPECT_EQ(radio.receive(writeFrame(0x0050, 0x42)), Bytes{0x06});
    EXPECT_EQ(radio.memory()[0x0050], 0x42);
    EXPECT_EQ(radio.memory()[0x005F], 0x42);
    // The short form writes one byte: the 0xFF that marks the row empty.
    EXPECT_EQ(send(radio, {'X', 0x00, 0x50, 0x01, 0xFF}), Bytes{0x06});
    EXPECT_EQ(radio.memory()[0x0050], 0xFF);
    EXPECT_EQ(radio.memory()[0x0051], 0x42);
    EXPECT_EQ(radio.memory()[0x005F], 0x42);
    EXPECT_EQ(radio.receive(cat({0x06}, writeFrame(0x3F80, 1))), Bytes{0x06});
    EXPECT_EQ(radio.memory()[0x3F8F], 1);
}

TEST(EmulatedRadio, EntryCodeStartsOverEvenInsideAFrame) {
    EmulatedRadio radio;
    radio.receive(entry8());
    send(radio, {'X', 0x00, 0x00, 0x10, 1, 2, 3}); // the host gave up in mid-frame
    // The three bytes of the broken frame are dropped, and the entry code is not taken as frame
    // data.
    EXPECT_EQ(radio.receive(entry8()), cat({0x06}, Ident));
    const Bytes alt(Alt_Handshake.begin(), Alt_Handshake.end());
    EXPECT_EQ(radio.receive(alt).size(), 9u); // 'S' in the second code starts no read
    EXPECT_EQ(radio.memory()[0], sampleMemory()[0]);
}

// One fault setting: `name` labels failures, `set` changes the faults before the entry code, and
// `check` talks to the radio.
struct FaultCase {
    const char* name;
    std::function<void(Faults&)> set;
    std::function<void(EmulatedRadio&)> check; // after entry8 and the host's 0x06
};

TEST(EmulatedRadio, Faults) {
    const FaultCase cases[] = {
        {"silent", [](Faults& f) { f.silent = true; },
         [](EmulatedRadio& r) {
             // A silent radio answers nothing at all, not even a read.
             EXPECT_TRUE(send(r, {0x53, 0, 0, 0x40}).empty());
         }},
        {"wrong ack on write 1",
         [](Faults& f) {
             f.wrongAck = true;
             f.at = 1;
         },
         [](EmulatedRadio& r) {
             // With at = 1, write 0 is accepted and write 1 is refused and not stored.
             EXPECT_EQ(r.receive(writeFrame(0x0000, 1)), Bytes{0x06});
             EXPECT_EQ(r.receive(writeFrame(0x0010, 1)), Bytes{0x15});
             EXPECT_EQ(r.memory()[0x0010], sampleMemory()[0x0010]);
         }},
        {"long reply", [](Faults& f) { f.replyLength = 69; },
         [](EmulatedRadio& r) {
             // replyLength 69 adds one byte past the normal 68; the first 68 bytes are still the
             // normal reply.
             const Bytes b = send(r, {0x53, 0, 0, 0x40});
             EXPECT_EQ(b.size(), 69u);
             EXPECT_EQ(Bytes(b.begin(), b.begin() + 68), dataReply(r, 0));
         }},
        {"short reply 1",
         [](Faults& f) {
             f.replyLength = 60;
             f.at = 1;
         },
         [](EmulatedRadio& r) {
             // With at = 1, only the second read is cut to 60 bytes.
             EXPECT_EQ(send(r, {0x53, 0, 0, 0x40}).size(), 68u);
             EXPECT_EQ(send(r, {0x53, 0, 0x40, 0x40}).size(), 60u);
         }},
        {"wrong address", [](Faults& f) { f.wrongAddress = true; },
         [](EmulatedRadio& r) {
             // Here 0x17C0 is answered with the header address 0x1800, which is 0x17C0 + 0x40.
             const Bytes b = send(r, {0x53, 0x17, 0xC0, 0x40});
             EXPECT_EQ(b[1], 0x18);
             EXPECT_EQ(b[2], 0x00);
         }},
        {"stop after 2", [](Faults& f) { f.stopAfter = 2; },
         [](EmulatedRadio& r) {
             // stopAfter counts reads and writes together: one read and one write are answered,
             // and then nothing is. The third frame is also not stored.
             EXPECT_EQ(send(r, {0x53, 0, 0, 0x40}).size(), 68u);
             EXPECT_EQ(r.receive(writeFrame(0x0000, 1)), Bytes{0x06});
             EXPECT_TRUE(send(r, {0x53, 0, 0x40, 0x40}).empty());
             EXPECT_TRUE(r.receive(writeFrame(0x0010, 1)).empty());
             EXPECT_EQ(r.memory()[0x0010], sampleMemory()[0x0010]);
         }},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedRadio radio;
        c.set(radio.faults);
        // The same start for every case: the entry code with the request, then the host's 0x06,
        // and then quiet() clears the owed answer so that each check sees only its own replies.
        radio.receive(entry8());
        send(radio, {0x06});
        radio.quiet();
        c.check(radio);
    }

    EmulatedRadio stray;
    stray.faults.strayByte = true;
    // strayByte puts a 0x00 between the entry acknowledgement and the identification.
    EXPECT_EQ(stray.receive(entry8()), cat({0x06, 0x00}, Ident));
}

TEST(SampleMemory, HoldsChannelsNamesAndSettings) {
    const Memory m = sampleMemory();
    // Channel 0: 145.50000 MHz both ways, tones off, VHF, wide with scan; named CALL.
    EXPECT_EQ(Bytes(m.begin(), m.begin() + 16),
              (Bytes{0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                     0x00, 0x00, 0x44}));
    // The name is padded with 0xFF after its letters.
    EXPECT_EQ(Bytes(m.begin() + 0x1000, m.begin() + 0x1006),
              (Bytes{'C', 'A', 'L', 'L', 0xFF, 0xFF}));
    EXPECT_EQ(m[0x0020 + 12], 0x10); // channel 2 on UHF
    EXPECT_EQ(m[0x0050], 0xFF);      // channel 5 empty
    EXPECT_EQ(m[0x0E20 + 46], 128);  // channel total
    EXPECT_EQ(Bytes(m.begin() + 0x0CB0, m.begin() + 0x0CB5), (Bytes{31, 3, 3, 3, 11}));
    EXPECT_EQ(Bytes(m.begin() + 0x0F08, m.begin() + 0x0F10), (Bytes{1, 4, 6, 5, 2, 0, 0, 0}));
}

} // namespace
