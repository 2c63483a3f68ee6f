/*
 * Derives everything a simulated stack serves from its list of slot models. parseSlots and
 * parseModelList build that list, and portsOf expands it into per-port facts with a fixed link and
 * speed pattern. addStackObjects writes the unit table, the master's device information and the
 * live LED ports into an Image. placeholderRows turns the same facts into placeholder maps for
 * repeated image lines. The master is the first occupied slot, and each unit owns a block of 64
 * port indices, so a port's index does not depend on what other slots hold.
 */
#include "sim/stack.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace qsxsim {

namespace {

constexpr int kMaxUnits = 12;
constexpr int kPortsPerUnit = 64;  // each unit owns a block of port indices
// 96 octets: one bit for every possible port index across 12 units of 64.
constexpr size_t kPortListOctets = kMaxUnits * kPortsPerUnit / 8;

// LED octets: a present port's status octet, and its colour octet by link.
constexpr unsigned char kPortPresent = 0x02;
constexpr unsigned char kGreen = 0x03, kOrange = 0x01, kDark = 0x04;

// Port information: types, link status and nway status.
constexpr int kTypeCopper = 4, kTypeFibre = 5;
constexpr int kLinkPass = 2, kLinkFail = 3;

// Built once on first use; unitColumn appends a column and an instance to copies of it.
const Oid& unitEntry() {
    static const Oid entry = [] {
        Oid o = vendorMib();
        o.insert(o.end(), {12, 11, 1, 9, 4, 1});
        return o;
    }();
    return entry;
}

// A scalar instance: the object arc followed by instance 0.
Oid deviceInformation(oid object) {
    Oid o = vendorMib();
    o.insert(o.end(), {11, 70, 6, 2, 1, 1, object, 0});
    return o;
}

// Negative values are kept as their two's-complement bit pattern in the unsigned field, so -1
// becomes the largest unsigned long long.
Value integer(long n) {
    Value v;
    v.number = static_cast<unsigned long long>(static_cast<long long>(n));
    return v;
}

Value octets(const std::string& s) {
    Value v;
    v.type = ASN_OCTET_STR;
    v.octets = s;
    return v;
}

// Writes two upper-case hex digits per octet with no separators, so octets 0x00 0xAB give "00AB".
std::string hex(const std::string& octets) {
    std::string text;
    char two[3];
    for (unsigned char c : octets) {
        std::snprintf(two, sizeof two, "%02X", c);
        text += two;
    }
    return text;
}

// Six octets: a fixed four-octet prefix, then 0x50 plus the unit, then last, which is 0 for the
// unit itself or the port number for a port. Unit 3, port 7 ends in 0x53 0x07.
std::string unitMac(int unit, int last) {
    return std::string("\x00\x1a\x2b\x3c", 4) + static_cast<char>(0x50 + unit) +
           static_cast<char>(last);
}

// One-based number of the first occupied slot, or 0 when no slot is occupied.
int firstPresent(const StackLayout& layout) {
    for (size_t u = 0; u < layout.slots.size(); ++u)
        if (layout.slots[u])
            return static_cast<int>(u) + 1;
    return 0;
}

// The model's systemLeds text is read as pairs of hex digits, so "0A1F" gives octets 0x0A 0x1F. A
// trailing odd digit is dropped, and a non-hex pair makes std::stoi throw.
std::string systemLeds(const Model& model) {
    std::string text = model.systemLeds, octets;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        octets += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return octets;
}

// A port without link is dark, and a linked port is orange at 100 Mbit/s and green at any other
// speed.
unsigned char colourOf(const PortFacts& p) {
    if (!p.linkedMedium)
        return kDark;
    return p.speed == 100000000ULL ? kOrange : kGreen;
}

// System octets come first, then two octets per port in the given order. With s system octets,
// port k's status octet is at s + 2k and its colour octet at s + 2k + 1.
std::string ledString(const Model& model, const std::vector<PortFacts>& ports) {
    std::string leds = systemLeds(model);
    for (const auto& p : ports) {
        leds += static_cast<char>(kPortPresent);
        leds += static_cast<char>(colourOf(p));
    }
    return leds;
}

// Each name may be added only once. A second add throws instead of overwriting, so these objects
// must not collide with ones the image already has.
void add(Image& image, Oid name, Value value) {
    if (!image.objects.emplace(std::move(name), std::move(value)).second)
        throw std::invalid_argument("the stack's objects are given twice");
}

Oid unitColumn(oid column, long instance) {
    Oid o = unitEntry();
    o.push_back(column);
    o.push_back(static_cast<oid>(instance));
    return o;
}

}  // namespace

// Accepts 1 to 12 names. "-" makes an empty slot, and any other name must be a known model. At
// least one slot must hold a unit, so {"-", "-"} throws.
std::vector<const Model*> parseSlots(const std::vector<std::string>& names) {
    if (names.empty() || names.size() > kMaxUnits)
        throw std::invalid_argument("a stack has 1 to 12 unit slots, not " +
                                    std::to_string(names.size()));
    std::vector<const Model*> slots;
    bool present = false;
    for (const auto& name : names) {
        if (name == "-") {
            slots.push_back(nullptr);
            continue;
        }
        const Model* model = findModel(name);
        if (!model)
            throw std::invalid_argument("unknown model '" + name + "' (" + modelNames() +
                                        ", or - for an empty slot)");
        slots.push_back(model);
        present = true;
    }
    if (!present)
        throw std::invalid_argument("a stack needs at least one unit");
    return slots;
}

// std::getline drops a final empty field, so a trailing comma is added back as an empty name,
// which then fails as an unknown model. Consecutive commas likewise yield an empty name.
std::vector<const Model*> parseModelList(const std::string& list) {
    std::vector<std::string> names;
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');)
        names.push_back(name);
    if (!list.empty() && list.back() == ',')
        names.push_back("");
    return parseSlots(names);
}

// Only occupied slots contribute ports, numbered from 1 to the model's port count.
std::vector<PortFacts> portsOf(const StackLayout& layout) {
    std::vector<PortFacts> ports;
    for (size_t u = 0; u < layout.slots.size(); ++u) {
        const Model* model = layout.slots[u];
        if (!model)
            continue;
        for (int port = 1; port <= model->ports; ++port) {
            PortFacts p;
            p.unit = static_cast<int>(u) + 1;
            p.port = port;
            p.index = (p.unit - 1) * kPortsPerUnit + port;
            p.model = model;
            // Combo ports are the four starting at firstCombo. A nonzero firstUplink makes every
            // port from it on an uplink. The first fibrePorts ports are fibre-only.
            p.combo = port >= model->firstCombo && port < model->firstCombo + 4;
            p.uplink = model->firstUplink && port >= model->firstUplink;
            p.fibreOnly = port <= model->fibrePorts;
            // A fixed pattern, so tests know which ports have a link: three in five do, the
            // uplinks never; the second combo port of a unit has its link on the fibre side.
            const int rest = p.index % 5;
            // Index 65 (unit 2, port 1) leaves rest 0 and gets a link, while index 66 leaves 1 and
            // gets none.
            if (!p.uplink && (rest == 0 || rest == 2 || rest == 4))
                p.linkedMedium = p.combo && port == model->firstCombo + 1 ? 2 : 1;
            // Uplinks run at 10 Gbit/s, and copper-linked ports whose number is a multiple of 4
            // run at 100 Mbit/s. Every other port, linked or not, runs at 1 Gbit/s.
            if (p.uplink)
                p.speed = 10000000000ULL;
            else if (p.linkedMedium == 1 && !p.fibreOnly && port % 4 == 0)
                p.speed = 100000000ULL;
            else
                p.speed = 1000000000ULL;
            ports.push_back(p);
        }
    }
    return ports;
}

void addStackObjects(Image& image, const StackLayout& layout) {
    // Ports are computed once and filtered per unit, so own keeps a unit's ports in port order,
    // matching their positions in its LED string.
    const std::vector<PortFacts> ports = portsOf(layout);
    const int master = firstPresent(layout);
    TableDecl units;
    units.entry = unitEntry();
    // Every slot, empty or not, gets a row in this table.
    image.tables.push_back(units);
    for (size_t u = 0; u < layout.slots.size(); ++u) {
        const int unit = static_cast<int>(u) + 1;
        const Model* model = layout.slots[u];
        std::vector<PortFacts> own;
        for (const auto& p : ports)
            if (p.unit == unit)
                own.push_back(p);
        const std::string leds = model ? ledString(*model, own) : "";
        // An empty slot reports 1. With standalone set, every occupied unit reports 3; otherwise
        // the first occupied slot reports 4 and the rest report 5.
        const long mode = !model              ? 1  // other
                          : layout.standalone ? 3  // stand-alone
                          : unit == master    ? 4  // master
                                              : 5;    // slave
        add(image, unitColumn(2, unit), octets(model ? unitMac(unit, 0) : std::string(6, '\0')));
        // The first index of the unit's port block, so unit 3 starts at 129.
        add(image, unitColumn(3, unit), integer((unit - 1) * kPortsPerUnit + 1));
        add(image, unitColumn(4, unit), integer(model ? model->ports : 0));
        // The module reads unit u's LED string at instance u - 1 of this column.
        add(image, unitColumn(5, unit - 1), octets(leds));
        // stackLeds records each LED string together with how many system octets precede its port
        // octets.
        if (model)
            image.stackLeds.push_back(
                {unitColumn(5, unit - 1), std::string(model->systemLeds).size() / 2});
        add(image, unitColumn(7, unit), integer(mode));
        add(image, unitColumn(8, unit), octets(model ? "2" : ""));
        add(image, unitColumn(9, unit), octets(model ? model->name : "NOT_EXIST"));
        add(image, unitColumn(10, unit), octets(model ? "1.00.B005" : ""));
        add(image, unitColumn(11, unit), octets(model ? model->firmware : ""));
        add(image, unitColumn(12, unit), octets(model ? model->hardware : ""));
        // Occupied units count down from 16 for unit 1, and empty slots give 0.
        add(image, unitColumn(13, unit), integer(model ? 17 - unit : 0));
        if (!model)
            continue;
        const size_t first = std::string(model->systemLeds).size() / 2;
        for (size_t k = 0; k < own.size(); ++k) {
            // Only ports with link become live. Each points at its status octet in the unit's LED
            // string and, on the master, also in the device-information copy.
            if (!own[k].linkedMedium)
                continue;
            LivePort live;
            live.leds.emplace_back(unitColumn(5, unit - 1), first + 2 * k);
            if (unit == master)
                live.leds.emplace_back(deviceInformation(6), first + 2 * k);
            // Keyed by the port's stack-wide index, so unit 2, port 5 is 69.
            live.index = {static_cast<oid>(own[k].index)};
            image.livePorts.push_back(live);
        }
        // Only the master unit writes the device-information scalars, so each is added once.
        if (unit != master)
            continue;
        long inUse = 0;
        for (const auto& p : own)
            inUse += p.linkedMedium ? 1 : 0;
        add(image, deviceInformation(1), integer(model->ports));
        add(image, deviceInformation(2), integer(inUse));
        add(image, deviceInformation(4), octets("1.00.B005"));
        add(image, deviceInformation(5), octets(model->firmware));
        add(image, deviceInformation(6), octets(leds));
        image.stackLeds.push_back(
            {deviceInformation(6), std::string(model->systemLeds).size() / 2});
    }
}

// Builds the stack-wide placeholders first. Every unit, port and port-side row starts as a copy of
// them and adds its own keys.
std::vector<Placeholders> placeholderRows(const StackLayout& layout, Each each) {
    const std::vector<PortFacts> ports = portsOf(layout);
    Placeholders stack;
    int units = 0;
    for (const Model* model : layout.slots)
        units += model ? 1 : 0;
    // Sets one bit for each existing port, most significant bit first. Index 1 is 0x80 of octet 0,
    // and index 66 (unit 2, port 2) is 0x40 of octet 8.
    std::string portList(kPortListOctets, '\0');
    for (const auto& p : ports)
        portList[static_cast<size_t>(p.index - 1) / 8] |=
            static_cast<char>(0x80 >> ((p.index - 1) % 8));
    stack["units"] = std::to_string(units);
    stack["ports"] = std::to_string(ports.size());
    stack["portlist"] = hex(portList);
    stack["master-mac"] = hex(unitMac(firstPresent(layout), 0));
    if (each == Each::Stack)
        return {stack};

    std::vector<Placeholders> rows;
    if (each == Each::Unit) {
        for (size_t u = 0; u < layout.slots.size(); ++u) {
            if (!layout.slots[u])
                continue;
            Placeholders row = stack;
            const int unit = static_cast<int>(u) + 1;
            row["unit"] = std::to_string(unit);
            row["model"] = layout.slots[u]->name;
            row["unit-ports"] = std::to_string(layout.slots[u]->ports);
            row["unit-mac"] = hex(unitMac(unit, 0));
            rows.push_back(row);
        }
        return rows;
    }
    // Port, LinkedPort and PortSide rows all come from the port list; LinkedPort skips ports
    // without link.
    for (const auto& p : ports) {
        if (each == Each::LinkedPort && !p.linkedMedium)
            continue;
        Placeholders row = stack;
        row["unit"] = std::to_string(p.unit);
        row["port"] = std::to_string(p.port);
        row["index"] = std::to_string(p.index);
        row["model"] = p.model->name;
        row["mac"] = hex(unitMac(p.unit, p.port));
        // ifSpeed stops at its largest value above 4.29 Gbit/s.
        row["speed"] = std::to_string(std::min(p.speed, 4294967295ULL));
        // A 10 Gbit/s uplink gives speed 4294967295 and high-speed 10000, while 1 Gbit/s gives
        // 1000000000 and 1000.
        row["high-speed"] = std::to_string(p.speed / 1000000);  // ifHighSpeed, Mbit/s
        row["oper"] = p.linkedMedium ? "1" : "2";               // ifOperStatus up, down
        if (each != Each::PortSide) {
            rows.push_back(row);
            continue;
        }
        // A combo port yields two side rows, for medium 1 and medium 2, and any other port yields
        // one. Only the side equal to linkedMedium reports link pass.
        for (int medium = 1; medium <= (p.combo ? 2 : 1); ++medium) {
            Placeholders side = row;
            const bool linked = p.linkedMedium == medium;
            side["medium"] = std::to_string(medium);
            // Uplinks take the model's uplink type on every side. Otherwise medium 2 or a
            // fibre-only port is fibre, and the rest are copper.
            side["type"] = std::to_string(p.uplink                     ? p.model->uplinkType
                                          : medium == 2 || p.fibreOnly ? kTypeFibre
                                                                       : kTypeCopper);
            side["link"] = std::to_string(linked ? kLinkPass : kLinkFail);
            // nway status: full duplex at the link's speed, or link-down.
            side["nway"] = !linked                     ? "0"
                           : p.speed == 100000000ULL   ? "6"
                           : p.speed == 10000000000ULL ? "14"
                                                       : "10";
            rows.push_back(side);
        }
    }
    return rows;
}

}  // namespace qsxsim
