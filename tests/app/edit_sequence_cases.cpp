// The editors as the property test drives them: their data's places in the radio, what a user
// types, and which bytes each control may reach, from each editor's byte layout.
#include "edit_sequences.h"

#include "editors/channels/channel_record.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/two_tone/frm_2tone.h"
#include "link/form_names.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/tab_strip.h"
#include "support/grid_clicks.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

#include <map>

#include <gtest/gtest.h>

namespace zepha::test::edits {

// ---- Helpers ----

std::pair<QString, int> member(const QString& name) {
    // Splits a name like "Text3(12)" into its base and index: the '(' is at 5, and mid(6, 9 - 5 -
    // 2) gives "12", so the result is {"Text3", 12}. A name with no '(' or no closing ')' comes
    // back whole with index -1. Text between the brackets that is not a number gives 0, through
    // toInt.
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open < 0 || !name.endsWith(QLatin1Char(')')))
        return {name, -1};
    return {name.left(open), name.mid(open + 1, name.size() - open - 2).toInt()};
}

// Makes one slot per byte for `rows` rows of 16 bytes in a row, starting at `base`, each with 0 as
// its second member. For example, rowSlots(0, 481) gives 7696 slots for addresses 0 to 0x1E0F, in
// address order.
std::vector<FileSlot> rowSlots(int base, int rows) {
    std::vector<FileSlot> s;
    for (int i = 0; i < rows * 16; ++i)
        s.push_back({base + i, 0});
    return s;
}

// Makes one expectation per address, sized to the memory, whose value is the byte as it stands.
// The other members keep their defaults, and the editors' data() overrides adjust them from there.
Expectations asRead(const Memory& m) {
    Expectations e(m.size());
    for (std::size_t a = 0; a < m.size(); ++a)
        e[a].value = m[a];
    return e;
}

// Inserts first to first + count - 1. A count of zero or less inserts nothing. Addresses already
// in the set stay once, so callers may add overlapping ranges freely.
void addRange(std::set<int>& into, int first, int count) {
    for (int i = 0; i < count; ++i)
        into.insert(first + i);
}

// `kind` is drawn once for the whole run, so the run as a whole falls into one of three groups.
// With kind 85 to 99, every byte becomes 0xFF or a value from high + 1 to 254. With kind 75 to 84,
// each byte has a 30% chance of that. Otherwise all bytes stay digits from 0 to high.
void digitBytes(Memory& m, int address, int count, Rng& rng, int high) {
    // Mostly digits; now and then an erased one, or one that is no digit.
    const int kind = rng.below(100);
    for (int i = 0; i < count; ++i) {
        // The digit is drawn even when it is then replaced, so the number of draws per byte
        // differs by group.
        int v = rng.between(0, high);
        if (kind >= 85)
            v = rng.chance(50) ? 0xFF : rng.between(high + 1, 254);
        else if (kind >= 75 && rng.chance(30))
            v = rng.chance(50) ? 0xFF : rng.between(high + 1, 254);
        m[static_cast<std::size_t>(address + i)] = static_cast<std::uint8_t>(v);
    }
}

// Makes a list index byte for a list of `items` entries. An 80% roll gives a valid index below
// items, a 10% roll gives 0xFF, and the last 10% gives items to 255, which no entry matches. For
// example, with items 10, a roll of 85 stores 0xFF and a roll of 95 stores a value from 10 to 255.
void listByte(Memory& m, int address, int items, Rng& rng) {
    const int roll = rng.below(100);
    const int v = roll < 80 ? rng.below(items) : roll < 90 ? 0xFF : rng.between(items, 255);
    // between(items, 255) cannot exceed 255, and the min keeps the cast from wrapping in any case.
    m[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(std::min(v, 255));
}

// 0xFF is the blank byte throughout these layouts, used for empty records, missing digits and
// tones that are off.
void erase(Memory& m, int address, int count) {
    for (int i = 0; i < count; ++i)
        m[static_cast<std::size_t>(address + i)] = 0xFF;
}

namespace {

// Uniform bytes from 0 to 255 for places whose meaning the editor's checks do not look at, or that
// only fill space around real fields.
void randomBytes(Memory& m, int address, int count, Rng& rng) {
    for (int i = 0; i < count; ++i)
        m[static_cast<std::size_t>(address + i)] = static_cast<std::uint8_t>(rng.below(256));
}

} // namespace

// Wraps each value in single spaces and adds CRLF after every sixteenth value. With 18 values, the
// break follows value 16 (i = 15), and the last line of two values gets no trailing CRLF.
std::string EditorCase::fileText(const std::vector<int>& values) const {
    std::string t;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Adjacent values end up separated by two spaces, because both the closing space of one
        // and the opening space of the next are kept.
        t += " " + std::to_string(values[i]) + " ";
        if (i % 16 == 15)
            t += "\r\n";
    }
    return t;
}

// The default texts typed into a box: empty, the edges of a byte (255 and 256), a long number,
// letters, a negative number and a padded digit. Both parameters are ignored. Overrides fall back
// to this list for controls they have no list for.
QStringList EditorCase::pool(const QWidget&, int) const {
    return {QString(),
            QStringLiteral("0"),
            QStringLiteral("1"),
            QStringLiteral("12"),
            QStringLiteral("123"),
            QStringLiteral("255"),
            QStringLiteral("256"),
            QStringLiteral("999"),
            QStringLiteral("1234567"),
            QStringLiteral("abc"),
            QStringLiteral("-5"),
            QStringLiteral(" 7 ")};
}

namespace {

// ---- The editors of the image: read and written with the whole radio, filed in the channel
// data file ----

constexpr int Option_Address = 0x0E20;
// Each VFO record is 32 bytes, and B follows A directly. Byte 8 onwards holds the frequency
// digits, 16 the offset digits, 22 and 24 the tones, and 26 the band, as used below.
constexpr int Vfo_A = 0x0F00;
constexpr int Vfo_B = 0x0F20;

// Rows are 16 bytes. For example, row 207 starts at 0x0CF0 and row 496 at 0x1F00.
int imageRow(int row) {
    return row * 16;
}

// The base of the editors whose data moves with the whole radio's read and write and lives in the
// channel data file. The channel, option and DTMF cases share its route, file layout, written rows
// and expected data.
class ImageEditor : public EditorCase {
public:
    Route route() const override { return Route::WholeRadio; }
    // 481 rows from address 0: the channel data file holds addresses 0 to 0x1E0F, one value per
    // byte.
    std::vector<FileSlot> fileSlots() const override { return rowSlots(0, 481); }

    // The rows are inclusive ranges. Address 0x0E20 (row 226) falls in 224 to 232 and is written,
    // while 0x0830 (row 131) falls between 128 and 160 and is not.
    bool writes(int a) const override {
        const int row = a / 16;
        for (auto [first, last] :
             {std::pair{0, 128}, {160, 206}, {224, 232}, {240, 244}, {256, 384}})
            if (row >= first && row <= last)
                return true;
        return false;
    }

    Expectations data(const Memory& m, bool fromFile) const override {
        Expectations e = asRead(m);
        if (!fromFile) {
            // The read stops at 0x17FF; the rows after it hold what start-up gave, and the
            // calibration write's target row is blank after a read.
            for (int a = 0x1800; a < imageRow(496); ++a)
                e[static_cast<std::size_t>(a)] = {0xFF};
            // Row 207 starts at 0x0CF0, the same address the calibration case calls its prelude.
            for (int c = 0; c < 16; ++c)
                e[static_cast<std::size_t>(imageRow(207) + c)] = {0xFF};
        }
        // An empty channel's record and name are blanked (after a file load, before a write).
        for (int n = 0; n < 128; ++n) {
            // A channel counts as empty when the first byte of its record is 0xFF. Its 16 record
            // bytes at 16n and its 16 name bytes at 0x1000 + 16n then get orElse 0xFF.
            if (m[static_cast<std::size_t>(16 * n)] != 0xFF)
                continue;
            for (int base : {16 * n, 0x1000 + 16 * n})
                for (int c = 0; c < 16; ++c)
                    e[static_cast<std::size_t>(base + c)].orElse = 0xFF;
        }
        // The current channels are put right before a write, and with no channel the work
        // mode becomes the frequency mode.
        for (int c : {1, 6, 7})
            e[static_cast<std::size_t>(imageRow(231) + c)].any = true;
        // Byte 44 of the options holds the work mode, which the comment above says becomes the
        // frequency mode when there is no channel.
        e[static_cast<std::size_t>(Option_Address + 44)].orElse = 0;
        // A VFO frequency outside its band (130-180, 400-520 MHz), or not in digits, is put
        // right.
        for (int vfo : {Vfo_A, Vfo_B}) {
            // Any nonzero band byte counts as UHF here, including out-of-range values from 2 to
            // 255.
            const bool uhf = m[static_cast<std::size_t>(vfo + 26)] >= 1;
            long long units = 0; // 10 Hz
            bool digits = true;
            // The eight bytes hold one decimal digit each, most significant first, in 10 Hz units.
            // For example, 1 4 5 5 0 0 0 0 gives 14550000, which is 145.5 MHz. A byte above 9
            // still goes into the sum but clears `digits`.
            for (int i = 0; i < 8; ++i) {
                const int d = m[static_cast<std::size_t>(vfo + 8 + i)];
                digits = digits && d <= 9;
                units = units * 10 + d;
            }
            // 130 MHz is 13000000 units. The upper edge is exclusive, so 180.00000 MHz, or
            // 520.00000 MHz on UHF, is expected to be put right.
            const long long low = (uhf ? 400 : 130) * 100000LL;
            const long long high = (uhf ? 520 : 180) * 100000LL;
            if (!digits || units < low || units >= high)
                for (int i = 0; i < 8; ++i)
                    e[static_cast<std::size_t>(vfo + 8 + i)].any = true;
        }
        return e;
    }
};

// Tone texts a user types into a tone list: CTCSS tones, DCS codes, wrong ones.
QStringList tonePool() {
    return {QStringLiteral("67.0"),
            QStringLiteral("88.5"),
            QStringLiteral("254.1"),
            QStringLiteral("100"),
            QStringLiteral("D023N"),
            QStringLiteral("D754I"),
            QStringLiteral("d023n"),
            QStringLiteral("OFF"),
            QStringLiteral("123"),
            QStringLiteral("abc"),
            QString(),
            QStringLiteral("60.0")};
}

// ---- Channels ----

class ChannelsCase : public ImageEditor {
public:
    const char* name() const override { return "channels"; }
    // Two shows count as alike when they are equal. They also count as alike when the fresh show
    // of the band column is empty while the edited one said VHF or UHF. The key must end in
    // ",<band column>)" for that second case.
    bool showsAlike(const QString& key, const QString& edited, const QString& fresh,
                    bool afterRead) const override {
        (void)afterRead;
        // A band chosen in a row without channel stays in its cell for the channel the user is
        // making there, which takes it; an empty record shows no band.
        return edited == fresh ||
               (fresh.isEmpty() && key.endsWith(QStringLiteral(",%1)").arg(chann::Col_Band)) &&
                (edited == QLatin1String("VHF") || edited == QLatin1String("UHF")));
    }
    QString form() const override { return forms::frm_chann; }
    const char* opener() const override { return "channels"; }
    // The grid has no title column: its first column, the channel number, opens no editor.
    CellLeave cellLeave() const override { return CellLeave::FirstCell; }
    // Controls the window has but the test is told to expect no field for, each with the reason
    // given in its text.
    std::vector<NoField> showsNoField() const override {
        return {{QStringLiteral("Text_Edit"), "the in-cell editor of the text columns"},
                {QStringLiteral("Combo_edit"), "the in-cell editor of the list columns"}};
    }

    // A frequency in 10 Hz units as the record holds it: BCD, least significant byte first.
    static void putFreq(Memory& m, int at, long long units) {
        for (int i = 0; i < 4; ++i) {
            const int two = static_cast<int>(units % 100);
            m[static_cast<std::size_t>(at + i)] =
                static_cast<std::uint8_t>((two / 10) * 16 + two % 10);
            units /= 100;
        }
    }

    // Fills the 128 channel records at 16n and their 128 name rows at 0x1000 + 16n. An optional
    // channel count is set at the end.
    void randomize(Memory& m, Rng& rng) const override {
        for (int n = 0; n < 128; ++n) {
            const int rec = 16 * n;
            const int nameRow = 0x1000 + 16 * n;
            const int kind = rng.below(100);
            // 30% of channels come out empty. In 40% of those, record bytes 1 to 15 and the first
            // six name bytes are random. Byte 0 stays 0xFF, so the channel still counts as empty.
            if (kind < 30) { // empty, now and then with the leftovers of a deleted channel
                erase(m, rec, 16);
                erase(m, nameRow, 16);
                if (rng.chance(40)) {
                    randomBytes(m, rec + 1, 15, rng);
                    randomBytes(m, nameRow, 6, rng);
                }
                continue;
            }
            const bool uhf = rng.chance(50);
            // The receive frequency steps in 25 units (250 Hz), with below(4000) * 25 adding up to
            // 99975 units, just under 1 MHz. So UHF spans 400 to about 480 MHz and VHF 136 to
            // about 174 MHz.
            const long long rx = uhf ? rng.between(400, 479) * 100000LL + rng.below(4000) * 25
                                     : rng.between(136, 173) * 100000LL + rng.below(4000) * 25;
            putFreq(m, rec, rx);
            // In 20% of channels the transmit frequency is blank. Otherwise it is either the
            // receive frequency or the receive frequency moved by up to ±50000 units (±500 kHz),
            // in 1 kHz steps.
            if (rng.chance(20))
                erase(m, rec + 4, 4);
            else
                putFreq(m, rec + 4, rx + (rng.chance(50) ? 0 : rng.between(-500, 500) * 100));
            // Tones: off, CTCSS in tenths, DCS; now and then one no list has.
            for (int t : {rec + 8, rec + 10}) {
                // Each tone is two bytes, low byte first. 40% are CTCSS tenths from 670 to 2539:
                // 885 gives lo 0x75 and hi 3. 20% are DCS with lo 1 to 210 and hi 0, 10% are two
                // random bytes, and the remaining 30% stay 0xFF 0xFF (off).
                const int tone = rng.below(100);
                int lo = 0xFF, hi = 0xFF;
                if (tone < 40) {
                    const int tenths = 670 + rng.below(1870);
                    lo = tenths & 0xFF;
                    hi = tenths >> 8;
                } else if (tone < 60) {
                    lo = rng.between(1, 210);
                    hi = 0;
                } else if (tone < 70) {
                    lo = rng.below(256);
                    hi = rng.below(256);
                }
                m[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(lo);
                m[static_cast<std::size_t>(t + 1)] = static_cast<std::uint8_t>(hi);
            }
            // The high nibble of byte 12 is the band, 0 for a VHF and 1 for a UHF receive
            // frequency, with 10% getting 2 to 15. The low nibble is 0 to 14 in 90% of channels
            // and 15 otherwise.
            const int band = rng.chance(90) ? (uhf ? 1 : 0) : rng.between(2, 15);
            m[static_cast<std::size_t>(rec + 12)] =
                static_cast<std::uint8_t>(band * 16 + (rng.chance(90) ? rng.below(15) : 15));
            randomBytes(m, rec + 13, 3, rng);
            // A few digits that are none.
            if (rng.chance(8))
                m[static_cast<std::size_t>(rec + rng.below(8))] =
                    static_cast<std::uint8_t>(rng.between(0xA0, 0xFE));
            // Names: digits and capitals, 0xFF where there is none, now and then others.
            erase(m, nameRow, 16);
            if (rng.chance(70)) {
                const int len = rng.between(1, 6);
                for (int i = 0; i < len; ++i) {
                    const char* chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
                    m[static_cast<std::size_t>(nameRow + i)] = static_cast<std::uint8_t>(
                        rng.chance(95) ? chars[rng.below(36)] : rng.below(256));
                }
            }
        }
        // The channel count the options hold: the rows of the grid.
        if (rng.chance(30))
            m[static_cast<std::size_t>(Option_Address + 46)] = static_cast<std::uint8_t>(
                rng.chance(80) ? rng.between(1, 128) : rng.between(129, 255));
    }

    // Texts chosen by grid column: frequency texts for columns 2 and 3, names for 12 and tones for
    // 4 and 5. Any other column gets the default list.
    QStringList pool(const QWidget& control, int col) const override {
        if (col == 2 || col == 3)
            return {QString(),
                    QStringLiteral("145.5"),
                    QStringLiteral("136.025"),
                    QStringLiteral("174"),
                    QStringLiteral("400.0125"),
                    QStringLiteral("479.99"),
                    QStringLiteral("470"),
                    QStringLiteral("520"),
                    QStringLiteral("129.9"),
                    QStringLiteral("600"),
                    QStringLiteral("abc"),
                    QStringLiteral("145.52500"),
                    QStringLiteral("430.00625"),
                    QStringLiteral("0"),
                    QStringLiteral(" 146.52 ")};
        if (col == 12)
            return {QString(),
                    QStringLiteral("ABC"),
                    QStringLiteral("abcdef"),
                    QStringLiteral("HELLO"),
                    QStringLiteral("TOOLONGNAME"),
                    QStringLiteral("A B"),
                    QStringLiteral("123456"),
                    QStringLiteral("!@#"),
                    QStringLiteral(" X ")};
        if (col == 4 || col == 5)
            return tonePool();
        return EditorCase::pool(control, col);
    }

    // Grid rows count from 1 for the channels, so row r reaches channel r - 1. For example, row 3
    // reaches 32 to 47 and 0x1020 to 0x102F. A row below 1, or any other control, fails the test.
    void footprint(const QString& control, int row, int, std::set<int>& into) const override {
        // A cell may reach its channel's record and name: a new channel takes the defaults, and
        // a band change or a deleted receive frequency empties the channel.
        if (control == QLatin1String("MSF_Chann") && row >= 1) {
            addRange(into, 16 * (row - 1), 16);
            addRange(into, 0x1000 + 16 * (row - 1), 16);
        } else if (control == QLatin1String("Command_Clear")) {
            // Clear reaches all 128 records and all 128 names, 2048 bytes each.
            addRange(into, 0, 128 * 16);
            addRange(into, 0x1000, 128 * 16);
        } else {
            ADD_FAILURE() << "no footprint for " << control.toStdString();
        }
    }
};

// ---- Options ----

class OptionsCase : public ImageEditor {
public:
    const char* name() const override { return "options"; }
    QString form() const override { return forms::frm_option; }
    const char* opener() const override { return "options"; }
    // The only control listed, which footprint maps to byte 42 along with the other bit boxes.
    std::vector<NoField> showsNoField() const override {
        return {{QStringLiteral("Check_chann_syn"),
                 "hidden: the window carries its bit of byte 42 as it came"}};
    }

    // Fills the 64 option bytes at 0x0E20 and then both VFO records, each byte class by its own
    // rule. A 10% chance blanks the whole option block after it is filled.
    void randomize(Memory& m, Rng& rng) const override {
        const int o = Option_Address;
        auto put = [&m](int a, int v) {
            m[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(v);
        };
        // A check byte is 0 or 1 in 85% of draws; otherwise it is a value from 2 to 255 that no
        // box state matches.
        auto check = [&](int a) { put(a, rng.chance(85) ? rng.below(2) : rng.between(2, 255)); };
        for (int b : {0, 15, 25, 26, 45})
            check(o + b);
        // Each pair is an option byte and the number of entries its list has, passed to listByte.
        const std::pair<int, int> lists[] = {{2, 2},   {4, 10}, {6, 41}, {7, 5},  {8, 11},
                                             {14, 6},  {16, 3}, {18, 4}, {20, 3}, {21, 4},
                                             {22, 30}, {23, 3}, {24, 3}, {31, 3}};
        for (auto [b, items] : lists)
            listByte(m, o + b, items, rng);
        // Byte 42 is fully random, because several check and option boxes share bits of it
        // according to footprint.
        put(o + 42, rng.below(256));
        put(o + 44, rng.chance(85) ? rng.below(2) : rng.between(2, 255));
        // The channel count: 1 to 128 in 80% of draws, otherwise 0 or 129 to 255 with equal
        // chance.
        put(o + 46, rng.chance(80)   ? rng.between(1, 128)
                    : rng.chance(50) ? 0
                                     : rng.between(129, 255));
        // The menu password: six digit bytes at 47 to 52, which Text_menu_pwd reaches in
        // footprint.
        digitBytes(m, o + 47, 6, rng);
        // The remaining option bytes get any value.
        for (int b : {1,  3,  5,  9,  10, 11, 12, 13, 17, 19, 27, 28, 29, 30, 32, 33, 34, 35,
                      36, 37, 38, 39, 40, 41, 43, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63})
            put(o + b, rng.below(256));
        // The blank comes after every byte is set, so it overrides all of them.
        if (rng.chance(10))
            erase(m, o, 64);
        // Bytes 0 to 7 of each record are random. Bytes 8 to 15 hold the frequency as eight
        // digits: three of MHz, then five decimals. For example, mhz 145 with rest 52500 gives 1 4
        // 5 5 2 5 0 0, which is 145.52500. In 15% of draws the MHz part is 0 to 999 rather than in
        // a band.
        for (int vfo : {Vfo_A, Vfo_B}) {
            randomBytes(m, vfo, 8, rng);
            const bool uhf = rng.chance(50);
            const int mhz = rng.chance(85) ? (uhf ? rng.between(400, 519) : rng.between(130, 179))
                                           : rng.between(0, 999);
            const int rest = rng.below(100000);
            const int digits[] = {mhz / 100,        mhz / 10 % 10,   mhz % 10,       rest / 10000,
                                  rest / 1000 % 10, rest / 100 % 10, rest / 10 % 10, rest % 10};
            for (int i = 0; i < 8; ++i)
                put(vfo + 8 + i, digits[i]);
            // Puts a non-digit from 10 to 255 into one of the eight frequency digits.
            if (rng.chance(10))
                put(vfo + 8 + rng.below(8), rng.between(10, 255));
            digitBytes(m, vfo + 16, 6, rng);
            // Same split as the channel tones: 40% CTCSS tenths, 20% DCS from 1 to 104 with hi 0,
            // 20% off as 0xFF 0xFF, and 20% random. Both bytes follow the same `kind`.
            for (int t : {vfo + 22, vfo + 24}) {
                const int kind = rng.below(100);
                const int tenths = 670 + rng.below(1870);
                put(t, kind < 40   ? tenths & 0xFF
                       : kind < 60 ? rng.between(1, 104)
                       : kind < 80 ? 0xFF
                                   : rng.below(256));
                put(t + 1, kind < 40   ? tenths >> 8
                           : kind < 60 ? 0
                           : kind < 80 ? 0xFF
                                       : rng.below(256));
            }
            // The band byte: 0 or 1 to match the drawn band in 90% of draws, otherwise 2 to 255.
            put(vfo + 26, rng.chance(90) ? (uhf ? 1 : 0) : rng.between(2, 255));
            for (int b = 27; b < 32; ++b)
                put(vfo + b, rng.below(256));
            // An 8% chance blanks the whole 32-byte record after it is filled.
            if (rng.chance(8))
                erase(m, vfo, 32);
        }
    }

    // Texts chosen by the control's object name: the channel count, the password, the frequency
    // boxes and the tone lists. Anything else gets the default list.
    QStringList pool(const QWidget& control, int col) const override {
        const QString n = control.objectName();
        if (n == QLatin1String("Text_chann_total"))
            return {QString(),
                    QStringLiteral("0"),
                    QStringLiteral("1"),
                    QStringLiteral("64"),
                    QStringLiteral("128"),
                    QStringLiteral("129"),
                    QStringLiteral("200"),
                    QStringLiteral("12a"),
                    QStringLiteral(" 5"),
                    QStringLiteral("007"),
                    QStringLiteral("1e2"),
                    QStringLiteral("12.6"),
                    QStringLiteral("-1")};
        if (n == QLatin1String("Text_menu_pwd"))
            return {QString(),
                    QStringLiteral("123456"),
                    QStringLiteral("12345"),
                    QStringLiteral("1234567"),
                    QStringLiteral("000000"),
                    QStringLiteral("abcdef"),
                    QStringLiteral("12 456"),
                    QStringLiteral("999999")};
        if (n.startsWith(QLatin1String("Text_Freq")))
            return {QString(),
                    QStringLiteral("145.5"),
                    QStringLiteral("136.025"),
                    QStringLiteral("174"),
                    QStringLiteral("173.99999"),
                    QStringLiteral("180"),
                    QStringLiteral("129.99"),
                    QStringLiteral("400"),
                    QStringLiteral("439.99999"),
                    QStringLiteral("479.975"),
                    QStringLiteral("520"),
                    QStringLiteral("99"),
                    QStringLiteral("145.52500"),
                    QStringLiteral("1455"),
                    QStringLiteral("abc"),
                    QStringLiteral("145.5.5"),
                    QStringLiteral("0"),
                    QStringLiteral("136.0125")};
        if (n.contains(QLatin1String("ctdcs")))
            return tonePool();
        return EditorCase::pool(control, col);
    }

    // Maps a control to the bytes its change may reach: a single option byte, the password, the
    // defaults button, or bytes of the VFO record on the control's side.
    void footprint(const QString& control, int, int, std::set<int>& into) const override {
        static const std::map<QString, int> Option_Bytes = {
            {QStringLiteral("Check_tdr"), 0},         {QStringLiteral("Combo_Tdr_ab"), 2},
            {QStringLiteral("Combo_sql"), 4},         {QStringLiteral("Combo_tot"), 6},
            {QStringLiteral("Combo_save"), 7},        {QStringLiteral("Combo_vox"), 8},
            {QStringLiteral("Combo_abr"), 14},        {QStringLiteral("Check_Beep"), 15},
            {QStringLiteral("Combo_voice"), 16},      {QStringLiteral("Combo_dtmfst"), 18},
            {QStringLiteral("Combo_sc_rev"), 20},     {QStringLiteral("Combo_ptt_id"), 21},
            {QStringLiteral("Combo_ptt_lt"), 22},     {QStringLiteral("Combo_MDF_A"), 23},
            {QStringLiteral("Combo_MDF_B"), 24},      {QStringLiteral("Check_bcl"), 25},
            {QStringLiteral("Check_Autolk"), 26},     {QStringLiteral("Combo_AL_Mode"), 31},
            {QStringLiteral("Check_chann_menu"), 42}, {QStringLiteral("Check_chann_init"), 42},
            {QStringLiteral("Check_chann_syn"), 42},  {QStringLiteral("Check_Alarm_Sound"), 42},
            {QStringLiteral("Check_radio"), 42},      {QStringLiteral("Option_band_a"), 42},
            {QStringLiteral("Option_band_b"), 42},    {QStringLiteral("Option_freq"), 44},
            {QStringLiteral("Option_chann"), 44},     {QStringLiteral("Check_Lock"), 45},
            {QStringLiteral("Text_chann_total"), 46},
        };
        // VFO record bytes by the list's name without its side.
        static const std::map<QString, std::pair<int, int>> Vfo_Bytes = {
            {QStringLiteral("Text_Freq"), {8, 8}},      {QStringLiteral("Combo_Offset"), {16, 6}},
            {QStringLiteral("Combo_r_ctdcs"), {22, 2}}, {QStringLiteral("Combo_t_ctdcs"), {24, 2}},
            {QStringLiteral("Combo_sft_d"), {28, 1}},   {QStringLiteral("Combo_S_info"), {28, 1}},
            {QStringLiteral("Combo_Spmute"), {29, 1}},  {QStringLiteral("Combo_Optsig"), {29, 1}},
            {QStringLiteral("Combo_step"), {30, 1}},    {QStringLiteral("Combo_txp"), {31, 1}},
            {QStringLiteral("Combo_wn"), {31, 1}},      {QStringLiteral("Text_Range"), {0, 0}},
        };
        // Names must match exactly here. Several boxes share byte 42, and both mode options share
        // byte 44.
        if (const auto o = Option_Bytes.find(control); o != Option_Bytes.end()) {
            into.insert(Option_Address + o->second);
            return;
        }
        if (control == QLatin1String("Text_menu_pwd")) {
            addRange(into, Option_Address + 47, 6);
            return;
        }
        if (control == QLatin1String("Command_def")) {
            // Defaults reach option bytes 0 to 32 and 42 to 56, and VFO bytes 8 to 26 and 28 to 31
            // of each record. Bytes 33 to 41 of the options and byte 27 of the records are outside
            // the reach.
            addRange(into, Option_Address, 33);
            addRange(into, Option_Address + 42, 15);
            for (int vfo : {Vfo_A, Vfo_B}) {
                addRange(into, vfo + 8, 19);
                addRange(into, vfo + 28, 4);
            }
            return;
        }
        // The side is the last character of the name, and the field is the name without its last
        // two characters. For example, "Text_Freq_a" gives "Text_Freq" on VFO A. Any last
        // character other than a or A means VFO B.
        const QString side = control.right(1).toLower();
        const int vfo = side == QLatin1String("a") ? Vfo_A : Vfo_B;
        const QString field = control.left(control.size() - 2);
        // A band list reaches byte 26 and the eight frequency digits at 8 to 15.
        if (field == QLatin1String("Combo_Band") || field == QLatin1String("Combo_band")) {
            // Another band takes its frequency along.
            into.insert(vfo + 26);
            addRange(into, vfo + 8, 8);
            return;
        }
        // The comparison ignores case, so "Combo_offset_b" matches "Combo_Offset". Text_Range has
        // a count of 0 and so reaches nothing, which still passes without a failure.
        for (const auto& [name, bytes] : Vfo_Bytes)
            if (field.compare(name, Qt::CaseInsensitive) == 0) {
                addRange(into, vfo + bytes.first, bytes.second);
                return;
            }
        // A control none of the tables names fails the test, so each new control needs a footprint
        // entry.
        ADD_FAILURE() << "no footprint for " << control.toStdString();
    }
};

// ---- FM ----

class FmCase : public EditorCase {
public:
    const char* name() const override { return "fm"; }
    QString form() const override { return forms::frm_FM; }
    const char* opener() const override { return "fm"; }
    // Read, written and filed by the window itself, with its own dialogs and ".adj" files.
    Route route() const override { return Route::Own; }
    // Every cell opens its editor, and a click on a title leaves the editor open; leaving the
    // window commits it.
    CellLeave cellLeave() const override { return CellLeave::AnotherWindow; }
    QString openDialog() const override { return forms::Form_open_adj; }
    QString saveDialog() const override { return forms::Form_save_adj; }
    const char* fileSuffix() const override { return ".adj"; }

    // 16 channel records of 16 bytes from 0x3000: eight frequency digit bytes, then eight name
    // bytes.
    static constexpr int Channels = 0x3000;
    std::vector<NoField> showsNoField() const override {
        return {{QStringLiteral("Text_Edit"), "the in-cell editor"},
                {QStringLiteral("Combo_edit"), "an in-cell list no column uses"},
                {QStringLiteral("Text_pvfo1_FM"), "the broadcast band's fixed lower edge"},
                {QStringLiteral("Text_pvfo2_FM"), "the broadcast band's fixed upper edge"}};
    }
    // Four 3-byte limits at 0x3F80, 0x3F83, 0x3F86 and 0x3F89, followed by four more bytes in the
    // row.
    static constexpr int Limits = 0x3F80;

    // Fills the 16 channels and the 16-byte limits row. Every byte of each record is set on each
    // path.
    void randomize(Memory& m, Rng& rng) const override {
        auto put = [&m](int a, int v) {
            m[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(v);
        };
        for (int ch = 0; ch < 16; ++ch) {
            const int rec = Channels + 16 * ch;
            const int kind = rng.below(100);
            // One empty form: eight zero digit bytes and a blank name. 25% of records take it; 7%
            // more are blanked whole with 0xFF.
            if (kind < 25) { // empty
                for (int i = 0; i < 8; ++i)
                    put(rec + i, 0);
                erase(m, rec + 8, 8);
                continue;
            }
            if (kind < 32) {
                erase(m, rec, 16);
                continue;
            }
            // The variable steps in 10s from 87500 to 108000, and in 20% of draws a last digit 0
            // to 9 is added. Six digits are stored most significant first, then two zeros. For
            // example, 88900 gives 0 8 8 9 0 0 0 0.
            const int khz = rng.between(8750, 10800) * 10 + (rng.chance(80) ? 0 : rng.below(10));
            const int digits[] = {khz / 100000 % 10,
                                  khz / 10000 % 10,
                                  khz / 1000 % 10,
                                  khz / 100 % 10,
                                  khz / 10 % 10,
                                  khz % 10,
                                  0,
                                  0};
            for (int i = 0; i < 8; ++i)
                put(rec + i, digits[i]);
            // Puts a value from 10 to 255, no digit, into one of the eight digit bytes.
            if (rng.chance(8))
                put(rec + rng.below(8), rng.between(10, 255));
            erase(m, rec + 8, 8);
            const int len = rng.chance(70) ? rng.between(1, 6) : 0;
            // The name starts at a random place, chosen so that it ends by byte 6 of the name. A
            // six-character name can only start at 0, while one character may start anywhere from
            // 0 to 5.
            const int first = rng.below(7 - std::max(len, 1));
            for (int i = 0; i < len; ++i)
                put(rec + 8 + first + i, rng.chance(95) ? rng.between(33, 127) : rng.below(256));
        }
        // Limits 0 to 3 are drawn near 136, 174, 400 and 480, within ±10 in 80% of draws, as
        // hundreds, tens and units digits. For example, 174 gives 1, 7, 4. An 8% chance blanks a
        // limit.
        for (int k = 0; k < 4; ++k) {
            const int mhz = k < 2 ? (k == 0 ? 136 : 174) : (k == 2 ? 400 : 480);
            const int v = rng.chance(80) ? mhz + rng.between(-10, 10) : rng.below(1000);
            put(Limits + 3 * k, v / 100);
            put(Limits + 3 * k + 1, v / 10 % 10);
            put(Limits + 3 * k + 2, v % 10);
            if (rng.chance(8))
                erase(m, Limits + 3 * k, 3);
        }
        randomBytes(m, Limits + 12, 4, rng);
    }

    std::vector<FileSlot> fileSlots() const override {
        // A count, then a line of 22 values for each of the 17 rows: the row, then zeros.
        std::vector<FileSlot> s{{-1, 16}};
        for (int r = 0; r < 17; ++r)
            for (int c = 0; c < 22; ++c)
                s.push_back(c < 16 ? FileSlot{(r < 16 ? Channels + 16 * r : Limits) + c, 0}
                                   : FileSlot{-1, 0});
        return s;
    }
    std::string fileText(const std::vector<int>& values) const override {
        // The count sits alone on the first line.
        std::string t = " " + std::to_string(values.front()) + " \r\n";
        for (std::size_t i = 1; i < values.size(); ++i) {
            t += " " + std::to_string(values[i]) + " ";
            // i counts from 1 after the count, so CRLF follows values 22, 44 and so on, one line
            // per row of 22.
            if ((i - 1) % 22 == 21)
                t += "\r\n";
        }
        return t;
    }

    // Both a read and a file load are expected to bring the memory back byte for byte.
    Expectations data(const Memory& m, bool) const override { return asRead(m); }
    bool writes(int a) const override {
        // All 256 channel bytes and all 16 bytes of the limits row, including the four past the
        // limits.
        return (a >= Channels && a < Channels + 256) || (a >= Limits && a < Limits + 16);
    }

    // Column 1 takes frequency texts and column 2 names. A negative column, used for controls
    // outside the grid, takes the limit texts.
    QStringList pool(const QWidget& control, int col) const override {
        if (col == 1)
            return {QString(),
                    QStringLiteral("88.9"),
                    QStringLiteral("87.5"),
                    QStringLiteral("108"),
                    QStringLiteral("108.1"),
                    QStringLiteral("76"),
                    QStringLiteral("65"),
                    QStringLiteral("100.05"),
                    QStringLiteral("abc"),
                    QStringLiteral("9999"),
                    QStringLiteral("88.90000"),
                    QStringLiteral(" 95.5 ")};
        if (col == 2)
            return {QString(),
                    QStringLiteral("ABC"),
                    QStringLiteral("NEWS"),
                    QStringLiteral("TOOLONG"),
                    QStringLiteral("a b"),
                    QStringLiteral("123456"),
                    QStringLiteral("x")};
        if (col < 0)
            return {QString(),
                    QStringLiteral("136"),
                    QStringLiteral("174"),
                    QStringLiteral("400"),
                    QStringLiteral("480"),
                    QStringLiteral("100"),
                    QStringLiteral("999"),
                    QStringLiteral("abc"),
                    QStringLiteral("135"),
                    QStringLiteral("520"),
                    QStringLiteral("136.5")};
        return EditorCase::pool(control, col);
    }

    void footprint(const QString& control, int row, int, std::set<int>& into) const override {
        // Each limit box reaches its three digits: A's lower and upper limits at 0 and 3, B's at 6
        // and 9 from Limits.
        static const std::map<QString, int> Limit_Boxes = {{QStringLiteral("Text_pvfo1_A"), 0},
                                                           {QStringLiteral("Text_pvfo2_A"), 3},
                                                           {QStringLiteral("Text_pvfo1_B"), 6},
                                                           {QStringLiteral("Text_pvfo2_B"), 9}};
        // Grid rows count from 1, so row r reaches record r - 1. For example, row 2 reaches 0x3010
        // to 0x301F.
        if (control == QLatin1String("MSF_Chann") && row >= 1) {
            addRange(into, Channels + 16 * (row - 1), 16);
        } else if (const auto l = Limit_Boxes.find(control); l != Limit_Boxes.end()) {
            addRange(into, Limits + l->second, 3);
        } else if (control == QLatin1String("Command_Clear")) {
            addRange(into, Channels, 256);
            // Clear reaches the 12 limit bytes, but not the four after them.
            addRange(into, Limits, 12);
        } else {
            ADD_FAILURE() << "no footprint for " << control.toStdString();
        }
    }
};

// ---- DTMF ----

class DtmfCase : public ImageEditor {
public:
    const char* name() const override { return "dtmf"; }
    QString form() const override { return forms::frm_dtmf; }
    const char* opener() const override { return "dtmf"; }

    // 0x0B00 is row 176. at() here takes absolute rows with no base, so at(176, 0) equals Block.
    static constexpr int Block = 0x0B00;
    static int at(int row, int col) { return 16 * row + col; }

    // Fills the encode groups in rows 176 to 190, random rows 191 to 199, the code rows 200 to 202
    // and the settings row 203. A 10% chance blanks all 28 rows from 176.
    void randomize(Memory& m, Rng& rng) const override {
        // Encode groups: digits 0..16 with gaps (0xFF), now and then one that is no digit.
        for (int g = 0; g < 15; ++g) {
            // 20% of groups are blank. The rest get five digits from 0 to 16 through digitBytes,
            // and in 30% of them a 0xFF gap at byte 2, 3 or 4. The eleven bytes after the digits
            // are random.
            if (rng.chance(20)) {
                erase(m, at(176 + g, 0), 16);
                continue;
            }
            digitBytes(m, at(176 + g, 0), 5, rng, 16);
            if (rng.chance(30))
                erase(m, at(176 + g, rng.between(2, 4)), 1);
            randomBytes(m, at(176 + g, 5), 11, rng);
        }
        for (int row = 191; row < 200; ++row)
            randomBytes(m, at(row, 0), 16, rng);
        // Each of these rows holds three 5-byte codes at 0, 5 and 10, and one byte at 15 that
        // footprint gives to check boxes.
        for (int row = 200; row <= 202; ++row) {
            for (int code = 0; code < 3; ++code)
                digitBytes(m, at(row, 5 * code), 5, rng, 16);
            m[static_cast<std::size_t>(at(row, 15))] = static_cast<std::uint8_t>(rng.below(256));
        }
        // Row 203: two random check bytes, two list bytes of ten entries, one digit byte at 4, and
        // eleven random bytes.
        m[static_cast<std::size_t>(at(203, 0))] = static_cast<std::uint8_t>(rng.below(256));
        m[static_cast<std::size_t>(at(203, 1))] = static_cast<std::uint8_t>(rng.below(256));
        listByte(m, at(203, 2), 10, rng);
        listByte(m, at(203, 3), 10, rng);
        digitBytes(m, at(203, 4), 1, rng, 16);
        randomBytes(m, at(203, 5), 11, rng);
        if (rng.chance(10))
            erase(m, Block, 28 * 16);
    }

    // One set of texts for every box: code lengths from one to six, the symbols *, #, A to D,
    // lower case, a blank inside, and E, which is not among them.
    QStringList pool(const QWidget&, int) const override {
        return {QString(),
                QStringLiteral("123"),
                QStringLiteral("12345"),
                QStringLiteral("1"),
                QStringLiteral("12"),
                QStringLiteral("123456"),
                QStringLiteral("*#ABC"),
                QStringLiteral("D0D"),
                QStringLiteral("9*9#"),
                QStringLiteral("abc"),
                QStringLiteral("12 34"),
                QStringLiteral("0000"),
                QStringLiteral("E12")};
    }

    void footprint(const QString& control, int, int, std::set<int>& into) const override {
        // Names carry their index in brackets. For example, "Text_tx_Encode(3)" gives row 179.
        const auto [base, index] = member(control);
        auto code = [&into](int row, int col) { addRange(into, at(row, col), 5); };
        // The encode box reaches its whole row, because storing it blanks the bytes after the
        // digits.
        if (base == QLatin1String("Text_tx_Encode"))
            addRange(into, at(176 + index, 0), 16); // its store blanks the rest of its row
        else if (base == QLatin1String("Text_XC"))
            code(200, 0);
        else if (base == QLatin1String("Text_JT"))
            code(200, 5);
        else if (base == QLatin1String("Text_BJ"))
            code(200, 10);
        else if (base == QLatin1String("Text_YY"))
            code(201, 0);
        else if (base == QLatin1String("Text_YB"))
            code(201, 5);
        else if (base == QLatin1String("Text_KJ"))
            code(201, 10);
        else if (base == QLatin1String("Text_MID"))
            code(202, 0);
        else if (base == QLatin1String("Text_SID"))
            code(202, 5);
        else if (base == QLatin1String("Text_Ani"))
            code(202, 10);
        else if (base == QLatin1String("Check_RX") || base == QLatin1String("Check_Tx"))
            into.insert(at(200, 15));
        else if (base == QLatin1String("Check_Ctrl_En"))
            into.insert(at(201, 15));
        else if (base == QLatin1String("Check_Ptt_P") || base == QLatin1String("Check_Ptt_S"))
            into.insert(at(202, 15));
        else if (base == QLatin1String("Check_M"))
            into.insert(at(203, 0));
        else if (base == QLatin1String("Check_S"))
            into.insert(at(203, 1));
        else if (base == QLatin1String("Combo_Enc_ys1"))
            into.insert(at(203, 2));
        else if (base == QLatin1String("Combo_Enc_ys2"))
            into.insert(at(203, 3));
        else if (base == QLatin1String("Combo_Enc_qh"))
            into.insert(at(203, 4));
        else if (base == QLatin1String("Command_def"))
            addRange(into, at(176, 0), (207 - 176 + 1) * 16);
        else
            ADD_FAILURE() << "no footprint for " << control.toStdString();
    }
};

// ---- Calibration ----

class CalibrationCase : public EditorCase {
public:
    const char* name() const override { return "calibration"; }
    QString form() const override { return forms::frm_Adj_Txp; }
    const char* opener() const override { return "calibration"; }
    Route route() const override { return Route::Own; }
    QString openDialog() const override { return forms::Form_open_adj; }
    QString saveDialog() const override { return forms::Form_save_adj; }
    const char* fileSuffix() const override { return ".adj"; }
    // The window's data outlives its closing, unlike that of the cases that keep the default.
    bool keepsDataWhenClosed() const override { return true; }
    // Builds the names "Text3(10)" to "Text3(14)" and "Text4(10)" to "Text4(14)", ten entries in
    // all.
    std::vector<NoField> showsNoField() const override {
        // The squelch pages have ten levels; their rows of boxes have fifteen.
        std::vector<NoField> none;
        for (int k = 10; k < 15; ++k)
            for (const char* row : {"Text3", "Text4"})
                none.push_back({QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(k),
                                "a squelch level the radio does not have"});
        return none;
    }

    // Block is row 496 (0x1F00), the first row after those the image cases expect blank after a
    // read. The prelude is row 207, the row the image cases blank after a read.
    static constexpr int Block = 0x1F00;
    static constexpr int Prelude = 0x0CF0;
    static int at(int row, int col) { return Block + 16 * row + col; }

    // Fills the 16 rows from Block with power levels, squelch levels, deviation lists, band limits
    // and the power-on message. A 10% chance blanks the whole 256 bytes after they are filled.
    void randomize(Memory& m, Rng& rng) const override {
        // Rows 0 to 3 are power levels, mostly 20 to 200 and in 15% of draws any byte. Rows 4 to 9
        // (96 bytes) are random.
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 16; ++c)
                m[static_cast<std::size_t>(at(row, c))] = static_cast<std::uint8_t>(
                    rng.chance(85) ? rng.between(20, 200) : rng.below(256));
        randomBytes(m, at(4, 0), 96, rng);
        // In rows 10 and 11, bytes 0 to 9 are random squelch levels and bytes 10 to 12 are lists
        // of 16 entries. The rest is random.
        for (int row : {10, 11}) {
            for (int c = 0; c < 10; ++c)
                m[static_cast<std::size_t>(at(row, c))] = static_cast<std::uint8_t>(rng.below(256));
            for (int c = 10; c < 13; ++c)
                listByte(m, at(row, c), 16, rng);
            randomBytes(m, at(row, 13), 3, rng);
        }
        // In rows 12 and 13, bytes 0 to 9 are lists of 8 entries and byte 10 is a list of 2. Row
        // 12 takes VHF limits and row 13 UHF limits.
        for (int row : {12, 13}) {
            for (int c = 0; c < 10; ++c)
                listByte(m, at(row, c), 8, rng);
            listByte(m, at(row, 10), 2, rng);
            // Band limits: hundreds digit, then tens and units packed; now and then no limit.
            const bool vhf = row == 12;
            for (int c : {11, 13}) {
                const int mhz = rng.chance(80)
                                    ? (vhf ? rng.between(130, 180) : rng.between(400, 520))
                                    : rng.below(1000);
                // A limit is the hundreds digit, then tens and units packed into one byte. For
                // example, 174 gives 0x01 and 0x74. An 8% chance blanks both bytes.
                m[static_cast<std::size_t>(at(row, c))] = static_cast<std::uint8_t>(mhz / 100);
                m[static_cast<std::size_t>(at(row, c + 1))] =
                    static_cast<std::uint8_t>((mhz / 10 % 10) * 16 + mhz % 10);
                if (rng.chance(8))
                    erase(m, at(row, c), 2);
            }
            randomBytes(m, at(row, 15), 1, rng);
        }
        // The power-on message: capitals, digits and blanks; now and then codes of nothing.
        for (int c = 0; c < 16; ++c) {
            const char* chars = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
            m[static_cast<std::size_t>(at(14, c))] =
                static_cast<std::uint8_t>(rng.chance(90) ? chars[rng.below(37)] : rng.below(256));
        }
        // The last row, which writes leaves as the radio's.
        randomBytes(m, at(15, 0), 16, rng);
        if (rng.chance(10))
            erase(m, Block, 256);
    }

    // The file holds the 16 rows from Block, the version row included, one value per byte.
    std::vector<FileSlot> fileSlots() const override { return rowSlots(Block, 16); }

    Expectations data(const Memory& m, bool) const override {
        // The write's first frame, the prelude, is the program's own.
        Expectations e = asRead(m);
        // The prelude row is marked any, since the write puts the program's own bytes there.
        for (int i = 0; i < 16; ++i)
            e[static_cast<std::size_t>(Prelude + i)].any = true;
        return e;
    }
    bool writes(int a) const override {
        // The prelude row, then rows 0..14; the version row stays the radio's.
        return (a >= Prelude && a < Prelude + 16) || (a >= Block && a < at(15, 0));
    }

    int views() const override { return 4; }
    void showView(Form& w, int view) const override {
        // Views 0 to 3 show tabs 1 to 4 of TabStrip1.
        clickTab(w.findChild<TabStrip*>(QStringLiteral("TabStrip1")), view + 1);
    }

    QStringList pool(const QWidget& control, int) const override {
        // Matches on the base name without its bracketed index.
        const QString name = member(control.objectName()).first;
        if (name == QLatin1String("Text_Freq_L") || name == QLatin1String("Text_Freq_H"))
            return {QString(),
                    QStringLiteral("130"),
                    QStringLiteral("136"),
                    QStringLiteral("174"),
                    QStringLiteral("180"),
                    QStringLiteral("400"),
                    QStringLiteral("470"),
                    QStringLiteral("520"),
                    QStringLiteral("129"),
                    QStringLiteral("521"),
                    QStringLiteral("99"),
                    QStringLiteral("0150"),
                    QStringLiteral("999")};
        if (name.startsWith(QLatin1String("Text_PON")))
            return {QString(),
                    QStringLiteral("HELLO"),
                    QStringLiteral("A"),
                    QStringLiteral("ABCDEFG"),
                    QStringLiteral(" AB "),
                    QStringLiteral("12 34"),
                    QStringLiteral("abc"),
                    QStringLiteral("WELCOME!")};
        // The column passed on is always -1, whatever column came in.
        return EditorCase::pool(control, -1);
    }

    void footprint(const QString& control, int, int, std::set<int>& into) const override {
        const auto [base, k] = member(control);
        // Text1(k) reaches byte k of rows 0 and 2, and Text2(k) byte k of rows 1 and 3. For
        // example, Text2(5) reaches 0x1F15 and 0x1F35.
        if (base == QLatin1String("Text1") || base == QLatin1String("Text2")) {
            // The row of the power page on show: high or low power.
            const int band = base == QLatin1String("Text1") ? 0 : 1;
            into.insert(at(band, k));
            into.insert(at(2 + band, k));
        } else if (base == QLatin1String("Text3") || base == QLatin1String("Text4")) {
            // The squelch boxes reach byte k of row 10 for Text3 and row 11 for Text4.
            into.insert(at(base == QLatin1String("Text3") ? 10 : 11, k));
        } else if (base == QLatin1String("Combo_SQL_VX") || base == QLatin1String("Combo_SQL_UX")) {
            into.insert(at(base == QLatin1String("Combo_SQL_VX") ? 12 : 13, k));
        } else if (base == QLatin1String("Combo_dev_voice")) {
            // For the list rows, k picks the row, 10 or 11, and the name picks the byte. For
            // example, Combo_dev_ctcss(1) reaches at(11, 11), which is 0x1FBB.
            into.insert(at(10 + k, 10));
        } else if (base == QLatin1String("Combo_dev_ctcss")) {
            into.insert(at(10 + k, 11));
        } else if (base == QLatin1String("Combo_dev_dcs")) {
            into.insert(at(10 + k, 12));
        } else if (base == QLatin1String("Combo_RX_VH") || base == QLatin1String("Combo_RX_VL")) {
            into.insert(at(10 + k, 13));
        } else if (base == QLatin1String("Combo_CTDCS_CKBW")) {
            // This list reaches both bytes 14 and 15, and byte 15 is shared with the three lists
            // below.
            into.insert(at(10 + k, 14));
            into.insert(at(10 + k, 15));
        } else if (base == QLatin1String("Combo_Pre") || base == QLatin1String("Combo_V_hpf") ||
                   base == QLatin1String("Combo_V_lpf")) {
            into.insert(at(10 + k, 15));
        } else if (base == QLatin1String("Text_Freq_L")) {
            // Text_Freq_L(k) reaches the two limit bytes at 11 and 12 of row 12 + k, and
            // Text_Freq_H(k) those at 13 and 14.
            addRange(into, at(12 + k, 11), 2);
        } else if (base == QLatin1String("Text_Freq_H")) {
            addRange(into, at(12 + k, 13), 2);
        } else if (base == QLatin1String("Check_Tx")) {
            // Shown only: clicking it may change nothing.
        } else if (base == QLatin1String("Text_PON_MSG_U")) {
            // The upper message box reaches bytes 0 to 5 of row 14, and the lower one bytes 6 to
            // 11. Bytes 12 to 15 are reached by neither.
            addRange(into, at(14, 0), 6);
        } else if (base == QLatin1String("Text_PON_MSG_D")) {
            addRange(into, at(14, 6), 6);
        } else if (base == QLatin1String("Command_def")) {
            // Defaults reach all 256 bytes, the version row too.
            addRange(into, Block, 256);
        } else {
            ADD_FAILURE() << "no footprint for " << control.toStdString();
        }
    }
};

// ---- The alternative option editors ----

class AltCase : public EditorCase {
public:
    // One class for two windows that differ only in their name, form and opener. The two char
    // pointers are stored as given.
    AltCase(const char* name, QString form, const char* opener)
        : name_(name), form_(std::move(form)), opener_(opener) {}

    const char* name() const override { return name_; }
    QString form() const override { return form_; }
    const char* opener() const override { return opener_; }
    Route route() const override { return Route::Own; }
    QString openDialog() const override { return forms::Form_open_menu; }
    QString saveDialog() const override { return forms::Form_save_menu; }

    // Runs the options case's randomize on the same memory and generator, then overwrites its own
    // bytes. A full blank from the options fill is therefore undone for bytes 33 to 40 and the
    // limits.
    void randomize(Memory& m, Rng& rng) const override {
        // The options editor's bytes, and this window's own at 33..40 and the limits.
        OptionsCase{}.randomize(m, rng);
        // Pairs of option byte and entry count: 33 is a list of 10, and 36 to 40 are lists of 8.
        const std::pair<int, int> own[] = {{33, 10}, {36, 8}, {37, 8}, {38, 8}, {39, 8}, {40, 8}};
        for (auto [b, items] : own)
            listByte(m, Option_Address + b, items, rng);
        for (int b : {34, 35})
            m[static_cast<std::size_t>(Option_Address + b)] =
                static_cast<std::uint8_t>(rng.chance(85) ? rng.below(2) : rng.below(256));
        // Four 2-byte limits from byte 53: the hundreds digit, then packed tens and units. Even
        // limits are drawn near 136 and odd ones near 174, within ±5 in 80% of draws. For example,
        // 136 gives 0x01 and 0x36.
        for (int limit = 0; limit < 4; ++limit) {
            const int at = Option_Address + 53 + 2 * limit;
            const int mhz = rng.chance(80) ? (limit % 2 == 0 ? 136 : 174) + rng.between(-5, 5)
                                           : rng.below(1000);
            m[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(mhz / 100);
            m[static_cast<std::size_t>(at + 1)] =
                static_cast<std::uint8_t>((mhz / 10 % 10) * 16 + mhz % 10);
            if (rng.chance(8))
                erase(m, at, 2);
        }
        // What the read brings besides and the window never keeps.
        randomBytes(m, 0x0E60, 0xA0, rng);
    }

    // Twelve rows of 16 values make 192. A row marked -1 holds sixteen slots with address -1 and
    // value 0.
    std::vector<FileSlot> fileSlots() const override {
        // Stored layout: option rows 0-3, two rows of nothing, side A, side B, two of nothing.
        std::vector<FileSlot> s;
        const int rows[] = {0x0E20, 0x0E30, 0x0E40, 0x0E50, -1, -1,
                            0x0F00, 0x0F10, 0x0F20, 0x0F30, -1, -1};
        for (int r : rows)
            for (int c = 0; c < 16; ++c)
                s.push_back(r >= 0 ? FileSlot{r + c, 0} : FileSlot{-1, 0});
        return s;
    }

    // A file load brings everything back as it stands. After a read, the frequency digits of a
    // record are marked any when a digit exceeds 9 or the value is outside 136 to 175 MHz.
    Expectations data(const Memory& m, bool fromFile) const override {
        Expectations e = asRead(m);
        if (fromFile)
            return e;
        // A record frequency the window cannot show goes back as the default it shows: one
        // that is no digits, or outside the range the radio reported (136 to 175 MHz).
        for (int vfo : {Vfo_A, Vfo_B}) {
            long long units = 0;
            bool digits = true;
            for (int i = 0; i < 8; ++i) {
                const int d = m[static_cast<std::size_t>(vfo + 8 + i)];
                digits = digits && d <= 9;
                units = units * 10 + d;
            }
            // Both edges are inclusive here: 175.00000 MHz is kept, while the image editors
            // already put right 180.00000 MHz.
            if (!digits || units < 136 * 100000LL || units > 175 * 100000LL)
                for (int i = 0; i < 8; ++i)
                    e[static_cast<std::size_t>(vfo + 8 + i)].any = true;
        }
        return e;
    }
    bool writes(int a) const override {
        // The 64 option bytes and the 64 bytes from VFO A, which hold both records.
        return (a >= Option_Address && a < Option_Address + 64) || (a >= Vfo_A && a < Vfo_A + 64);
    }

    bool showsAlike(const QString& key, const QString& edited, const QString& fresh,
                    bool afterRead) const override {
        // Only the two frequency boxes may differ. For any other key, unequal shows differ.
        if (edited == fresh)
            return true;
        const bool a = key.endsWith(QLatin1String("/Text_Freq_a"));
        if (!(a || key.endsWith(QLatin1String("/Text_Freq_b"))))
            return false;
        // Digits the window cannot show show as the side's default, which follows the range of
        // a typed frequency: the model's after a load, the radio's once a transfer identified it.
        // The bytes stay as they came, so a show before and one after may differ.
        const QRegularExpression defaultFreq(a ? QStringLiteral("^\\d{3}\\.02500$")
                                               : QStringLiteral("^\\d{3}\\.62500$"));
        if (defaultFreq.match(edited).hasMatch() && defaultFreq.match(fresh).hasMatch())
            return true;
        // A frequency outside the range the radio reported (136 to 175 MHz) comes back from it
        // as the side's default.
        if (!afterRead)
            return false;
        // A text that is no number, the empty one included, counts as out of range. For example,
        // after a read, an edited "400" on side A with a fresh "136.02500" is alike.
        bool number = false;
        const double mhz = edited.toDouble(&number);
        const bool inRange = number && mhz >= 136 && mhz <= 175;
        return !inRange && fresh == QLatin1String(a ? "136.02500" : "174.62500");
    }

    // The limit boxes take their own texts. Every other control takes the options case's lists.
    QStringList pool(const QWidget& control, int col) const override {
        const QString n = control.objectName();
        if (n.startsWith(QLatin1String("Text_pvfo")))
            return {QString(),
                    QStringLiteral("136"),
                    QStringLiteral("174"),
                    QStringLiteral("400"),
                    QStringLiteral("480"),
                    QStringLiteral("99"),
                    QStringLiteral("1000"),
                    QStringLiteral("abc"),
                    QStringLiteral("12x")};
        return OptionsCase{}.pool(control, col);
    }

    // Each entry is a start offset from Option_Address and a byte count. A matched option control
    // returns here after any extra bytes it reaches.
    void footprint(const QString& control, int, int, std::set<int>& into) const override {
        static const std::map<QString, std::pair<int, int>> Option_Bytes = {
            {QStringLiteral("Combo_tot"), {6, 1}},
            {QStringLiteral("Combo_sql_le"), {4, 1}},
            {QStringLiteral("Combo_voice"), {16, 1}},
            {QStringLiteral("Combo_MDF_A"), {23, 1}},
            {QStringLiteral("Combo_MDF_B"), {24, 1}},
            {QStringLiteral("Combo_dtmfst"), {18, 1}},
            {QStringLiteral("Combo_vox"), {8, 1}},
            {QStringLiteral("Combo_abr"), {14, 1}},
            {QStringLiteral("Combo_ring"), {33, 1}},
            {QStringLiteral("Combo_sc_rev"), {20, 1}},
            {QStringLiteral("Combo_ptt_id"), {21, 1}},
            {QStringLiteral("Combo_ptt_lt"), {22, 1}},
            {QStringLiteral("Combo_save"), {7, 1}},
            {QStringLiteral("Combo_Tdr_ab"), {2, 1}},
            {QStringLiteral("Combo_pf1"), {36, 1}},
            {QStringLiteral("Combo_pf2"), {37, 1}},
            {QStringLiteral("Combo_wt_led"), {38, 1}},
            {QStringLiteral("Combo_rx_led"), {39, 1}},
            {QStringLiteral("Combo_tx_led"), {40, 1}},
            {QStringLiteral("Check_tdr"), {0, 1}},
            {QStringLiteral("Check_Lock"), {45, 1}},
            {QStringLiteral("Check_Autolk"), {26, 1}},
            {QStringLiteral("Check_bcl"), {25, 1}},
            {QStringLiteral("Check_Beep"), {15, 1}},
            {QStringLiteral("Check_comp"), {34, 1}},
            {QStringLiteral("Check_ANI"), {35, 1}},
            {QStringLiteral("Check_chann_menu"), {42, 1}},
            {QStringLiteral("Check_chann_init"), {42, 1}},
            {QStringLiteral("Check_Alarm_Sound"), {42, 1}},
            {QStringLiteral("Check_radio"), {42, 1}},
            {QStringLiteral("Check_chann_syn"), {42, 1}},
            {QStringLiteral("Check_alarm_TQ7old"), {42, 1}},
            {QStringLiteral("Option_band_a"), {42, 1}},
            {QStringLiteral("Option_band_b"), {42, 1}},
            {QStringLiteral("Option_freq"), {44, 1}},
            {QStringLiteral("Option_chann"), {44, 1}},
            {QStringLiteral("Text_chann_total"), {46, 1}},
            {QStringLiteral("Text_menu_pwd"), {47, 6}},
            // Leaving a limit box keeps the four in order: it may change any of them.
            {QStringLiteral("Text_pvfo_d0"), {53, 8}},
            {QStringLiteral("Text_pvfo_d1"), {53, 8}},
            {QStringLiteral("Text_pvfo_t0"), {53, 8}},
            {QStringLiteral("Text_pvfo_t1"), {53, 8}},
        };
        static const std::map<QString, std::pair<int, int>> Vfo_Bytes = {
            {QStringLiteral("Text_Freq"), {8, 8}},      {QStringLiteral("Combo_Offset"), {16, 6}},
            {QStringLiteral("Combo_r_ctdcs"), {22, 2}}, {QStringLiteral("Combo_t_ctdcs"), {24, 2}},
            {QStringLiteral("Combo_sft_d"), {28, 1}},   {QStringLiteral("Combo_S_info"), {28, 1}},
            {QStringLiteral("Combo_Spmute"), {29, 1}},  {QStringLiteral("Combo_Optsig"), {29, 1}},
            {QStringLiteral("Combo_step"), {30, 1}},    {QStringLiteral("Combo_scr"), {30, 1}},
            {QStringLiteral("Combo_txp"), {31, 1}},     {QStringLiteral("Combo_wn"), {31, 1}},
        };
        if (const auto o = Option_Bytes.find(control); o != Option_Bytes.end()) {
            addRange(into, Option_Address + o->second.first, o->second.second);
            // The compander and the scramblers exclude each other; the synchronous display
            // clears dual watch.
            if (control == QLatin1String("Check_comp"))
                for (int vfo : {Vfo_A, Vfo_B})
                    into.insert(vfo + 30);
            // The synchronous display box also reaches byte 0, which Check_tdr holds.
            if (control == QLatin1String("Check_chann_syn"))
                into.insert(Option_Address + 0);
            return;
        }
        // A scrambler list adds byte 34 of the compander and then goes on to its VFO byte below.
        // For example, "Combo_scr_a" reaches 0x0E42 and 0x0F1E.
        if (control.startsWith(QLatin1String("Combo_scr_")))
            into.insert(Option_Address + 34);
        // Defaults reach the union of every entry of both tables, on both records.
        if (control == QLatin1String("Command_def")) {
            // Every control takes its default: every field of the block and the records.
            for (const auto& [name, bytes] : Option_Bytes)
                addRange(into, Option_Address + bytes.first, bytes.second);
            for (int vfo : {Vfo_A, Vfo_B})
                for (const auto& [name, bytes] : Vfo_Bytes)
                    addRange(into, vfo + bytes.first, bytes.second);
            return;
        }
        // As in the options case, the last character picks the side, anything but a or A meaning
        // B, and the field drops the last two characters.
        const int vfo = control.right(1).toLower() == QLatin1String("a") ? Vfo_A : Vfo_B;
        const QString field = control.left(control.size() - 2);
        for (const auto& [name, bytes] : Vfo_Bytes)
            if (field.compare(name, Qt::CaseInsensitive) == 0) {
                addRange(into, vfo + bytes.first, bytes.second);
                return;
            }
        ADD_FAILURE() << "no footprint for " << control.toStdString();
    }

private:
    const char* name_;
    QString form_;
    const char* opener_;
};

// ---- The signalling editors ----

Grid* gridOf(Form& w, const char* name) {
    // Finds a grid by object name. Qt's findChild gives nullptr when none has that name.
    return w.findChild<Grid*>(QLatin1String(name));
}

// Turns to the tab, then makes code `code` (1..15) of the decode grid the current one.
void showCode(Form& w, int tab, int code) {
    // Code 0 or below turns the tab only and leaves the decode grid as it is.
    clickTab(w.findChild<TabStrip*>(QStringLiteral("TabStrip1")), tab);
    if (code < 1)
        return;
    Grid* g = gridOf(w, "MSF_Decode");
    // Scrolls the code's row into view before clicking it, with code 1 at model row 0.
    g->scrollTo(g->model()->index(code - 1, 0));
    clickCode(g, code);
}

// A tone in Hz as two bytes, low first: 75% from 300 to 3000, 10% zero, 7% 0xFFFF, and 8% any
// value. For example, 1500 is 0x05DC, stored as 0xDC then 0x05.
void putTone(Memory& m, int at, Rng& rng) {
    const int roll = rng.below(100);
    const int hz = roll < 75   ? rng.between(300, 3000)
                   : roll < 85 ? 0
                   : roll < 92 ? 0xFFFF
                               : rng.below(65536);
    m[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(hz & 0xFF);
    m[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(hz >> 8);
}

class TwoToneCase : public EditorCase {
public:
    const char* name() const override { return "two_tone"; }
    QString form() const override { return forms::frm_2tone; }
    const char* opener() const override { return "two-tone"; }
    std::vector<NoField> showsNoField() const override {
        return {{QStringLiteral("Text_Encode"), "the in-cell editor of the encode grid"},
                {QStringLiteral("Combo_Decode"), "the in-cell list of the decode grid"}};
    }
    Route route() const override { return Route::Own; }
    emulator::AltIdent ident() const override { return emulator::AltIdent::Ident50; }
    QString openDialog() const override { return forms::Form_open_sig; }
    QString saveDialog() const override { return forms::Form_save_sig; }

    // 48 rows from 0x2D00: encode rows 0 to 14, list row 15, decode rows 16 to 30, tone rows 32 to
    // 46 and settings row 47.
    static constexpr int Area = 0x2D00;
    static int at(int row, int col) { return Area + 16 * row + col; }

    void randomize(Memory& m, Rng& rng) const override {
        // Every byte starts random, and the fields below overwrite their own, so gaps such as row
        // 31 stay random.
        randomBytes(m, Area, 48 * 16, rng);
        for (int n = 0; n < 15; ++n) {
            putTone(m, at(n, 0), rng);
            putTone(m, at(n, 8), rng);
        }
        // Three list bytes of 101 entries each.
        for (int i = 0; i < 3; ++i)
            listByte(m, at(15, i), 101, rng);
        for (int n = 0; n < 15; ++n) {
            // 25% of decode codes have their first 12 bytes blanked. The rest get four triples of
            // lists with 12, 4 and 17 entries.
            if (rng.chance(25)) {
                erase(m, at(16 + n, 0), 12);
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                listByte(m, at(16 + n, 3 * k), 12, rng);
                listByte(m, at(16 + n, 3 * k + 1), 4, rng);
                listByte(m, at(16 + n, 3 * k + 2), 17, rng);
            }
        }
        // Four tones at bytes 0, 2, 4 and 6 of each of the rows 32 to 46.
        for (int n = 0; n < 15; ++n)
            for (int k = 0; k < 4; ++k)
                putTone(m, at(32 + n, 2 * k), rng);
        listByte(m, at(47, 0), 80, rng);
        // A 10% chance blanks all 48 rows after they are filled.
        if (rng.chance(10))
            erase(m, Area, 48 * 16);
    }

    std::vector<FileSlot> fileSlots() const override { return rowSlots(Area, 48); }
    Expectations data(const Memory& m, bool) const override { return asRead(m); }
    // at(48, 0) is 0x3000, the first byte past the area.
    bool writes(int a) const override { return a >= Area && a < at(48, 0); }

    int views() const override { return 16; }
    // View 0 turns to tab 1 with no code chosen. Views 1 to 15 turn to tab 2 and make code 1 to 15
    // current.
    void showView(Form& w, int view) const override { showCode(w, view == 0 ? 1 : 2, view); }
    int currentRecord(const Form& w) const override {
        // Only valid for a window of the two-tone form, which the cast takes for granted.
        return static_cast<const frm_2tone&>(w).Cur_Dec_Code();
    }

    // Texts for the tone boxes: the edges 300 and 3000, one unit past each, a fraction, letters,
    // padding and zero.
    QStringList pool(const QWidget&, int) const override {
        return {QString(),
                QStringLiteral("300"),
                QStringLiteral("3000"),
                QStringLiteral("1500.5"),
                QStringLiteral("299"),
                QStringLiteral("3001"),
                QStringLiteral("abc"),
                QStringLiteral("1000"),
                QStringLiteral(" 750 "),
                QStringLiteral("0"),
                QStringLiteral("2999.9")};
    }

    void footprint(const QString& control, int row, int col, std::set<int>& into) const override {
        // Grid rows count from 1, so encode row r reaches area row r - 1, and decode row r reaches
        // area row 16 + r - 1.
        if (control == QLatin1String("MSF_Encode") && row >= 1) {
            addRange(into, at(row - 1, 0), 16);
        } else if (control == QLatin1String("MSF_Decode") && row >= 1) {
            addRange(into, at(16 + row - 1, 0), 16);
            // A negative column stands for the whole code emptied, which also reaches its tone row
            // 32 + r - 1.
            if (col < 0) // the code emptied: its tones with it
                addRange(into, at(32 + row - 1, 0), 16);
        } else if (control == QLatin1String("Combo_Enc_ys1")) {
            into.insert(at(15, 0));
        } else if (control == QLatin1String("Combo_Enc_ys2")) {
            into.insert(at(15, 1));
        } else if (control == QLatin1String("Combo_enc_ys3")) {
            into.insert(at(15, 2));
        } else if (control.startsWith(QLatin1String("Text_")) && control.size() == 6 && row >= 0) {
            // A tone box of the current code: its tone and its period.
            addRange(into, at(32 + row, 0), 16);
        } else if (control == QLatin1String("Combo_Dec_Res_Time")) {
            into.insert(at(47, 0));
        } else if (control == QLatin1String("Command_def")) {
            addRange(into, Area, 48 * 16);
        } else {
            ADD_FAILURE() << "no footprint for " << control.toStdString();
        }
    }
};

class FiveToneCase : public EditorCase {
public:
    const char* name() const override { return "five_tone"; }
    QString form() const override { return forms::frm_5tone; }
    const char* opener() const override { return "five-tone"; }
    std::vector<NoField> showsNoField() const override {
        return {{QStringLiteral("Combo_edit"), "the in-cell list of the standards grid"},
                {QStringLiteral("Combo_stxh"), "picks the standard whose tones the grid shows"},
                {QStringLiteral("Text_Encode"), "the in-cell editor of the encode grid"},
                {QStringLiteral("Combo_Encode"), "the in-cell list of the encode grid"},
                {QStringLiteral("Text_Decode"), "the in-cell editor of the decode grid"},
                {QStringLiteral("Combo_Decode"), "the in-cell list of the decode grid"}};
    }
    Route route() const override { return Route::Own; }
    emulator::AltIdent ident() const override { return emulator::AltIdent::Ident50; }
    QString openDialog() const override { return forms::Form_open_sig; }
    QString saveDialog() const override { return forms::Form_save_sig; }

    // 144 rows from 0x2000: tone tables in rows 0 to 63, standards in 64 to 78, encode in 80 to 94
    // and 96 to 110, decode in 112 to 126 and 128 to 142, and settings in rows 111, 127 and 143.
    static constexpr int Area = 0x2000;
    static int at(int row, int col) { return Area + 16 * row + col; }

    // Five bytes: the first len are digits from 0 to 15, and 5% of those are 16 to 254. The rest
    // are 0xFF. 20% of codes have len 0 and so are blank.
    static void code(Memory& m, int address, Rng& rng) {
        const int len = rng.chance(20) ? 0 : rng.between(1, 5);
        for (int i = 0; i < 5; ++i)
            m[static_cast<std::size_t>(address + i)] =
                static_cast<std::uint8_t>(i >= len         ? 0xFF
                                          : rng.chance(95) ? rng.below(16)
                                                           : rng.between(16, 254));
    }

    void randomize(Memory& m, Rng& rng) const override {
        // Every byte starts random. The tone tables in rows 0 to 63 are never set otherwise, which
        // data() allows for.
        randomBytes(m, Area, 144 * 16, rng);
        // Each of the 15 standards rows gets three list bytes, of 30, 16 and 16 entries.
        for (int s = 0; s < 15; ++s) {
            listByte(m, at(64 + s, 0), 30, rng);
            listByte(m, at(64 + s, 1), 16, rng);
            listByte(m, at(64 + s, 2), 16, rng);
        }
        for (int first : {80, 112}) {
            for (int n = 0; n < 15; ++n) {
                // A quarter of these rows are blank. The rest hold three codes at 0, 5 and 10 and
                // a list of 15 entries at byte 15.
                if (rng.chance(25)) {
                    erase(m, at(first + n, 0), 16);
                    continue;
                }
                for (int f = 0; f < 3; ++f)
                    code(m, at(first + n, 5 * f), rng);
                listByte(m, at(first + n, 15), 15, rng);
            }
        }
        for (int n = 0; n < 15; ++n) {
            code(m, at(96 + n, 0), rng);
            // Bytes 5-15 copy the encode row's, but for now and then.
            for (int c = 5; c < 16; ++c)
                if (rng.chance(90))
                    m[static_cast<std::size_t>(at(96 + n, c))] =
                        m[static_cast<std::size_t>(at(80 + n, c))];
            code(m, at(128 + n, 0), rng);
            // In the second decode row, bytes 5 to 7 are lists of 4, and bytes 8 to 13 stay
            // random; those are the masks the action boxes reach. Bytes 14 and 15 follow the first
            // decode row's, each 90% of the time.
            for (int c = 5; c < 8; ++c)
                listByte(m, at(128 + n, c), 4, rng);
            for (int c = 14; c < 16; ++c)
                if (rng.chance(90))
                    m[static_cast<std::size_t>(at(128 + n, c))] =
                        m[static_cast<std::size_t>(at(112 + n, c))];
        }
        // Bytes 0 to 3 of row 111 are lists of 100, and row 127 repeats each in 90% of draws.
        for (int i = 0; i < 4; ++i) {
            listByte(m, at(111, i), 100, rng);
            if (rng.chance(90))
                m[static_cast<std::size_t>(at(127, i))] = m[static_cast<std::size_t>(at(111, i))];
        }
        // The decode settings: a list of 80 entries, two of 2 and one of 100.
        listByte(m, at(143, 0), 80, rng);
        listByte(m, at(143, 1), 2, rng);
        listByte(m, at(143, 2), 2, rng);
        listByte(m, at(143, 3), 100, rng);
        // Blanks rows 64 to 143 but leaves the tone tables random.
        if (rng.chance(10))
            erase(m, at(64, 0), 80 * 16);
    }

    std::vector<FileSlot> fileSlots() const override { return rowSlots(Area, 144); }
    Expectations data(const Memory& m, bool) const override {
        // The tone tables are the program's own, whatever the radio or the file held.
        Expectations e = asRead(m);
        // at(64, 0) is 0x2400, so all 1024 bytes of the tone tables are marked any.
        for (int a = Area; a < at(64, 0); ++a)
            e[static_cast<std::size_t>(a)].any = true;
        return e;
    }
    bool writes(int a) const override { return a >= Area && a < at(144, 0); }

    int views() const override { return 17; }
    void showView(Form& w, int view) const override {
        // Views 0 and 1 show tabs 1 and 2 with no code chosen. Views 2 to 16 show tab 3 with codes
        // 1 to 15.
        showCode(w, view < 2 ? view + 1 : 3, view < 2 ? 0 : view - 1);
    }
    int currentRecord(const Form& w) const override {
        // Only valid for a window of the five-tone form, which the cast takes for granted.
        return static_cast<const frm_5tone&>(w).Cur_Dec_Code();
    }

    QStringList pool(const QWidget&, int) const override {
        return {QString(),
                QStringLiteral("12345"),
                QStringLiteral("123"),
                QStringLiteral("1"),
                QStringLiteral("ABCDE"),
                QStringLiteral("abcde"),
                QStringLiteral("123456"),
                QStringLiteral("12G"),
                QStringLiteral("F0F0F"),
                QStringLiteral(" 12 "),
                QStringLiteral("0")};
    }

    void footprint(const QString& control, int row, int, std::set<int>& into) const override {
        // The bracketed index, if any, is dropped before the base is compared.
        const QString base = member(control).first;
        // Grid rows count from 1. An encode or decode row reaches both of its rows, 16 rows apart.
        if (control == QLatin1String("MSF_Chann") && row >= 1) {
            addRange(into, at(64 + row - 1, 0), 16);
        } else if (control == QLatin1String("MSF_Encode") && row >= 1) {
            addRange(into, at(80 + row - 1, 0), 16);
            addRange(into, at(96 + row - 1, 0), 16);
        } else if (control == QLatin1String("MSF_Decode") && row >= 1) {
            addRange(into, at(112 + row - 1, 0), 16);
            addRange(into, at(128 + row - 1, 0), 16);
        } else if (base.startsWith(QLatin1String("Combo_Enc_ys")) ||
                   base.startsWith(QLatin1String("Combo_enc_ys"))) {
            // The digit at the end of the base picks the byte. For example, "Combo_Enc_ys2"
            // reaches at(111, 1) and at(127, 1), which are 0x26F1 and 0x27F1.
            const int i = base.right(1).toInt() - 1;
            into.insert(at(111, i));
            into.insert(at(127, i));
        } else if (base.startsWith(QLatin1String("Check_")) && row >= 0 &&
                   !base.startsWith(QLatin1String("Check_Dec"))) {
            // An action box of the current code: its masks.
            addRange(into, at(128 + row, 8), 6);
        } else if (control == QLatin1String("Combo_Dec_Res_Time")) {
            into.insert(at(143, 0));
        } else if (control == QLatin1String("Check_Dec_back")) {
            into.insert(at(143, 1));
        } else if (control == QLatin1String("Check_Dec_Bcl")) {
            into.insert(at(143, 2));
        } else if (control == QLatin1String("Combo_Dec_Back_Time")) {
            into.insert(at(143, 3));
        } else if (control == QLatin1String("Command_def")) {
            // Defaults reach rows 64 to 143, 1280 bytes, and leave the tone tables alone.
            addRange(into, at(64, 0), 80 * 16);
        } else {
            ADD_FAILURE() << "no footprint for " << control.toStdString();
        }
    }
};

} // namespace

// Built once, on the first call, and the same vector is returned from then on: nine cases in this
// order, two of them AltCase for the two alternative option forms.
const std::vector<std::shared_ptr<const EditorCase>>& editorCases() {
    static const std::vector<std::shared_ptr<const EditorCase>> all = {
        std::make_shared<ChannelsCase>(),
        std::make_shared<OptionsCase>(),
        std::make_shared<DtmfCase>(),
        std::make_shared<CalibrationCase>(),
        std::make_shared<FmCase>(),
        std::make_shared<AltCase>("alt_mod", forms::frm_Adj_Mod, "alt-mod"),
        std::make_shared<AltCase>("alt_tune", forms::frm_Adj_Tune, "alt-tune"),
        std::make_shared<TwoToneCase>(),
        std::make_shared<FiveToneCase>(),
    };
    return all;
}

} // namespace zepha::test::edits
