/*
 * Moves an SNMP value between its text form and a group of line edits, one field per edit, with
 * the syntax choosing the fields. ShowInEdits splits a value into the edits from its text or its
 * raw octets. TextFromEdits builds the value text back from what the edits hold. The helpers in
 * the anonymous namespace format and parse single fields. Most syntaxes check the count of edits
 * first and raise the library's not-enough-controls error when too few are given.
 */
#include "binding/edit_group.h"

#include <QLineEdit>
#include <cstdio>

#include "binding/qt_text.h"
#include "snmp/day_count.h"
#include "snmp/errors.h"
#include "snmp/nx_date_time.h"
#include "snmp/oid_text.h"
#include "snmp/syntax.h"
#include "snmp/value_text.h"

namespace qsx::binding {

namespace {

// The text of a value that has none; the address, time and date syntaxes then leave their edits
// untouched.
constexpr char kNull[] = "(NULL)";

// Raises only when there are fewer edits than count; surplus edits are allowed and left alone.
void need(const std::vector<QLineEdit*>& edits, size_t count) {
    if (edits.size() < count)
        snmp::RaiseLibraryError(snmp::errNotEnoughControls);
}

void set(QLineEdit* edit, const std::string& text) {
    edit->setText(QStringOf(text));
}
// Sub-identifiers, address octets and date fields are shown in plain decimal, without padding.
void set(QLineEdit* edit, unsigned long long number) {
    edit->setText(QString::number(number));
}

// Two upper-case hexadecimal digits with a leading zero, e.g. 10 gives "0A"; buf holds the two
// digits and the terminating null.
std::string hexOctet(unsigned char octet) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", octet);
    return buf;
}

// Octet i of the raw form into edit i, for every edit that has an octet.
void showOctets(const std::vector<QLineEdit*>& edits, const std::string& raw) {
    // Extra edits keep their text and extra octets are dropped; for octet strings ShowInEdits has
    // already checked that every octet has an edit.
    for (size_t i = 0; i < edits.size() && i < raw.size(); ++i)
        set(edits[i], hexOctet(static_cast<unsigned char>(raw[i])));
}

std::string textOf(const QLineEdit* edit) {
    return BytesOf(edit->text());
}
uint32_t numberOf(const QLineEdit* edit) {
    return snmp::LeadingUnsigned32(textOf(edit));
}

// The hexadecimal digits of the first count edits: an empty edit is 00, one digit gets a
// leading 0, longer texts are taken as they are.
std::string joinedOctets(const std::vector<QLineEdit*>& edits, size_t count) {
    std::string t;
    for (size_t i = 0; i < count; ++i) {
        std::string e = textOf(edits[i]);
        // Example: edits "A", "" and "1F" give "0A001F"; a text of three or more characters is not
        // cut, so an edit can add more than one octet.
        t += e.empty() ? "00" : e.size() == 1 ? "0" + e : e;
    }
    return t;
}

std::string dotted(const std::vector<QLineEdit*>& edits, size_t count) {
    std::string t;
    for (size_t i = 0; i < count; ++i)
        t += (i ? "." : "") + std::to_string(numberOf(edits[i]));
    return t;
}

}  // namespace

void ShowInEdits(const std::vector<QLineEdit*>& edits, uint32_t syntax, const std::string& text,
                 const std::string& raw) {
    switch (syntax) {
        case syn_bitstr:
        case syn_octetstr:
        case syn_opaque:
            // Octet strings have no fixed size, so the check is against the raw length: five
            // octets need at least five edits.
            if (raw.size() > edits.size())
                snmp::RaiseLibraryError(snmp::errNotEnoughControls);
            showOctets(edits, raw);
            return;
        case syn_objectid: {
            std::vector<uint32_t> arcs;
            // An object identifier that does not parse shows as nothing: arcs is cleared, so no
            // edit is set and each keeps its text.
            if (!snmp::ParseOid(text, arcs))
                arcs.clear();
            if (arcs.size() > edits.size())
                snmp::RaiseLibraryError(snmp::errNotEnoughControls);
            for (size_t i = 0; i < arcs.size(); ++i)
                set(edits[i], arcs[i]);
            return;
        }
        case syn_ipaddress:
        case syn_nsapaddr:
            need(edits, 4);
            // The count of edits is checked before the null test, so a null value still needs four
            // edits.
            if (text == kNull)
                return;
            // Only the first four raw octets are shown, each in decimal.
            for (size_t i = 0; i < 4 && i < raw.size(); ++i)
                set(edits[i], static_cast<unsigned char>(raw[i]));
            return;
        case syn_timeticks: {
            need(edits, 5);
            if (text == kNull)
                return;
            // Ticks are hundredths of a second: 360000 to the hour, 6000 to the minute, 100 to the
            // second. Edit 0 takes whole days, and a remainder of 366100 after them gives 1, 1, 1
            // and 0 in edits 1 to 4.
            const uint32_t t = snmp::ParseTimeTicks(text);
            set(edits[0], t / snmp::kTicksPerDay);
            set(edits[1], t % snmp::kTicksPerDay / 360000);
            set(edits[2], t % 360000 / 6000);
            set(edits[3], t % 6000 / 100);
            set(edits[4], t % 100);
            return;
        }
        case syn_macaddress:
        case syn_ipv6address:
            // A MAC address takes six edits and an IPv6 address sixteen, one hexadecimal octet
            // each.
            need(edits, syntax == syn_macaddress ? 6 : 16);
            if (text != kNull)
                showOctets(edits, raw);
            return;
        case syn_datetime: {
            need(edits, 10);
            if (text == kNull)
                return;
            const NxDateTime d = NxDateTime::FromText(text);
            // Edits 0 to 6 take year through deciseconds, edit 7 the direction character of the
            // UTC offset, and edits 8 and 9 its hours and minutes.
            const unsigned long long fields[] = {d.year,    d.month,   d.day,        d.hour,
                                                 d.minutes, d.seconds, d.deciSeconds};
            for (size_t i = 0; i < 7; ++i)
                set(edits[i], fields[i]);
            set(edits[7], std::string(1, d.direction));
            set(edits[8], d.utcHours);
            set(edits[9], d.utcMinutes);
            return;
        }
        case syn_bcdatetime: {
            need(edits, 7);
            if (text == kNull)
                return;
            // The day-count text is split into calendar fields, which go into edits 0 to 6, year
            // through millisecond.
            const snmp::DayTime d = snmp::DayTimeOf(snmp::ParseDayCountText(text));
            const int fields[] = {d.year,   d.month,  d.day,        d.hour,
                                  d.minute, d.second, d.millisecond};
            for (size_t i = 0; i < 7; ++i)
                set(edits[i], static_cast<unsigned long long>(fields[i]));
            return;
        }
        // Any other syntax shows its whole text in the first edit, with no count check.
        default:
            set(edits[0], text);
    }
}

std::string TextFromEdits(const std::vector<QLineEdit*>& edits, uint32_t syntax) {
    switch (syntax) {
        case syn_bitstr:
        case syn_octetstr:
        case syn_opaque:
            // Every edit given takes part, so each empty trailing edit adds "00" to the octet
            // string.
            return joinedOctets(edits, edits.size());
        case syn_objectid:
            // Every edit given adds one arc, including empty ones.
            return dotted(edits, edits.size());
        case syn_ipaddress:
        case syn_nsapaddr:
            need(edits, 4);
            return dotted(edits, 4);
        case syn_timeticks: {
            need(edits, 5);
            // Each part is widened to 64 bits before it is multiplied, so the sum cannot wrap and
            // the range check below sees the true total.
            const uint64_t t = uint64_t{numberOf(edits[0])} * snmp::kTicksPerDay +
                               uint64_t{numberOf(edits[1])} * 360000 +
                               uint64_t{numberOf(edits[2])} * 6000 +
                               uint64_t{numberOf(edits[3])} * 100 + numberOf(edits[4]);
            // A total beyond the 32 bits of TimeTicks is refused rather than wrapped.
            if (t > 0xFFFFFFFFull)
                throw snmp::RangeException("0", "4294967295");
            return snmp::TimeTicksText(static_cast<uint32_t>(t));
        }
        case syn_macaddress:
            need(edits, 6);
            return joinedOctets(edits, 6);
        case syn_ipv6address:
            need(edits, 16);
            return joinedOctets(edits, 16);
        case syn_datetime: {
            need(edits, 10);
            // An empty direction edit counts as '+'; only its first character is used.
            const std::string direction = textOf(edits[7]);
            char buf[96];
            // The fields are laid out as date text and passed through NxDateTime, which returns
            // its own text form of that date.
            std::snprintf(buf, sizeof buf, "%u-%u-%u,%u:%u:%u.%u,%c%u:%u", numberOf(edits[0]),
                          numberOf(edits[1]), numberOf(edits[2]), numberOf(edits[3]),
                          numberOf(edits[4]), numberOf(edits[5]), numberOf(edits[6]),
                          direction.empty() ? '+' : direction[0], numberOf(edits[8]),
                          numberOf(edits[9]));
            return NxDateTime::FromText(buf).Text();
        }
        case syn_bcdatetime: {
            need(edits, 7);
            snmp::DayTime d;
            int* fields[] = {&d.year,   &d.month,  &d.day,        &d.hour,
                             &d.minute, &d.second, &d.millisecond};
            for (size_t i = 0; i < 7; ++i)
                *fields[i] = static_cast<int>(snmp::LeadingSigned32(textOf(edits[i])));
            return snmp::DayCountText(snmp::DayCount(d));
        }
        default:
            // Any other syntax reads the whole text of the first edit.
            return textOf(edits[0]);
    }
}

}  // namespace qsx::binding
