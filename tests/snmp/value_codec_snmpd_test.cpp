// A row of mixed syntaxes read from snmpd, written back unchanged and read again: the agent
// must hold exactly the values it had.
#include <gtest/gtest.h>

#include <filesystem>

#include "snmp/option_list.h"
#include "snmp/option_tables.h"
#include "snmp/request.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;
using qsxtest::SnmpdAgent;

namespace {

// snmpd hands the row to this script: one file per instance OID holding the type and the
// value, as snmpd passes them on a SET and expects them back on a GET.
constexpr char kPassScript[] = R"(#!/bin/sh
values="$(dirname "$0")/values"
case "$1" in
    -g) [ -f "$values/$2" ] && { echo "$2"; cat "$values/$2"; } ;;
    -s) oid=$2; type=$3; shift 3; printf '%s\n%s\n' "$type" "$*" > "$values/$oid" ;;
esac
exit 0
)";

constexpr char kRow[] = ".1.3.6.1.3.99.1";
constexpr char kInstance[] = "7";

const NxOptionDesc kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList kStatusOptions(kEnabledDisabled);

const NxSNMPVarDesc kMixedRow[] = {
    {".1.3.6.1.3.99.1.1", "Status", syn_integer, acc_readwrite, &kStatusOptions},
    {".1.3.6.1.3.99.1.2", "Rate", syn_guage, acc_readwrite},
    {".1.3.6.1.3.99.1.3", "Up Time", syn_timeticks, acc_readwrite},
    {".1.3.6.1.3.99.1.4", "Address", syn_ipaddress, acc_readwrite},
    {".1.3.6.1.3.99.1.5", "Object", syn_objectid, acc_readwrite},
    {".1.3.6.1.3.99.1.6", "Key", syn_octetstr, acc_readwrite},
    {".1.3.6.1.3.99.1.7", "MAC", syn_macaddress, acc_readwrite},
    {".1.3.6.1.3.99.1.8", "IPv6", syn_ipv6address, acc_readwrite},
    {".1.3.6.1.3.99.1.9", "Changed", syn_datetime, acc_readwrite},
    {".1.3.6.1.3.99.1.10", "Name", syn_displaystr, acc_readwrite},
    {".1.3.6.1.3.99.1.11", "Ports", syn_bitstr, acc_readwrite},
    {".1.3.6.1.3.99.1.12", "Auth", syn_objectid, acc_readwrite, &UsmAuthProtocolOptions},
    {nullptr},
};

// The agent's values: type and value as snmpd's pass protocol writes them.
const struct {
    const char* type;
    const char* value;
    const char* text;  // what the row shows
} kValues[] = {
    {"integer", "2", "disabled"},
    {"gauge", "4000000000", "4000000000"},
    {"timeticks", "8640001", "1 day 0:00:00.01"},
    {"ipaddress", "10.1.2.255", "10.1.2.255"},
    {"objectid", ".1.3.6.1.4.1.32473.1", "1.3.6.1.4.1.32473.1"},
    {"octet", "00 0d bc 12 ab 34", "000DBC12AB34"},
    {"octet", "00 1a ff 01 02 03", "001AFF010203"},
    {"octet", "fe 80 00 00 00 00 00 00 00 00 00 00 00 00 00 01",
     "FE800000000000000000000000000001"},
    {"octet", "07 d9 05 1a 0d 1e 0f 00 2d 05 1e", "2009-5-26,13:30:15.0,-5:30"},
    {"string", "Port 1 uplink", "Port 1 uplink"},
    {"octet", "80 01", "8001"},
    {"objectid", ".1.3.6.1.6.3.10.1.1.2", "MD5"},
};

// The row as net-snmp's own snmpget shows it, octet strings in hexadecimal.
std::string agentRow(const SnmpdAgent& agent) {
    std::vector<std::string> argv = {"snmpget", "-v2c", "-c",  SnmpdAgent::kReadCommunity,
                                     "-On",     "-Ox",  "-Ot", agent.peer()};
    for (size_t i = 0; i < std::size(kValues); ++i)
        argv.push_back(std::string(kRow) + "." + std::to_string(i + 1) + "." + kInstance);
    return qsxtest::runCommand(argv).out;
}

std::vector<std::string> rowTexts(NxSNMPRequest& r) {
    r.Get(true);
    std::vector<std::string> texts;
    for (int i = 0; i < r.varList.Count(); ++i)
        texts.push_back(r.varList.Item(i).value);
    return texts;
}

TEST(ValueCodecSnmpd, RowWrittenBackUnchangedKeepsTheAgentsValues) {
    qsxtest::TempDir dir;
    const std::string values = dir.file("values");
    std::filesystem::create_directory(values);
    qsxtest::writeFile(dir.file("pass.sh"), kPassScript);
    auto store = [&](size_t i, const std::string& type, const std::string& value) {
        qsxtest::writeFile(values + "/" + kRow + "." + std::to_string(i + 1) + "." + kInstance,
                           type + "\n" + value + "\n");
    };
    for (size_t i = 0; i < std::size(kValues); ++i)
        store(i, kValues[i].type, kValues[i].value);

    SnmpdAgent agent;
    ASSERT_TRUE(agent.start({std::string("pass ") + kRow + " /bin/sh " + dir.file("pass.sh")}))
        << agent.output();
    qsxtest::UseLoopbackAgent(agent.port(), SnmpdAgent::kReadCommunity,
                              SnmpdAgent::kWriteCommunity);
    // snmpd starts the script once per variable: twelve processes per request on a busy machine.
    RequestTimeout = 500;

    NxSNMPRequest r;
    r.varList = NxSNMPVarList(kMixedRow, MVT_SV, 0);
    r.varList.AppendInstance(kInstance);
    const std::string before = agentRow(agent);
    ASSERT_NE(before.find("Hex-STRING: 07 D9 05 1A"), std::string::npos) << before;

    const std::vector<std::string> texts = rowTexts(r);
    ASSERT_EQ(texts.size(), std::size(kValues));
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], kValues[i].text) << i;

    // Only the SET can give the agent its values back.
    for (size_t i = 0; i < std::size(kValues); ++i)
        store(i, "string", "overwritten");
    r.Set();
    EXPECT_EQ(agentRow(agent), before);
    EXPECT_EQ(rowTexts(r), texts);
}

}  // namespace
