// SET planning against a small store: the error and failing index of a refused SET, and the
// row life cycles of row status and state columns.
#include <gtest/gtest.h>

#include "sim/set_request.h"

namespace qsxsim {
namespace {

// A writable scalar, a read-only one, a row status table (its index readable, name required,
// level defaulted), a state table (valid 3, invalid 2) and a row status table whose rows hang
// under those of the first.
const char* const kImage = R"(
1.3.6.1.2.1.1.1.0 STRING "read only"
1.3.6.1.2.1.1.5.0 STRING "name"
writable 1.3.6.1.2.1.1.5 size 1..8
vendorMib.1.2.0 INTEGER 1
writable vendorMib.1.2 values 1,2
table vendorMib.5.1 rowstatus 9
column vendorMib.5.1 1 INTEGER index read-only
column vendorMib.5.1 2 STRING required size 1..8
column vendorMib.5.1 3 INTEGER 7 range 0..100
vendorMib.5.1.1.1 INTEGER 1
vendorMib.5.1.2.1 STRING "one"
vendorMib.5.1.3.1 INTEGER 5
vendorMib.5.1.9.1 INTEGER 1
table vendorMib.6.1 state 4 3 2
column vendorMib.6.1 2 IpAddress required
vendorMib.6.1.2.1 IpAddress 10.0.0.1
vendorMib.6.1.4.1 INTEGER 3
parent vendorMib.7.1 vendorMib.5.1
table vendorMib.7.1 rowstatus 3
column vendorMib.7.1 2 INTEGER 0
)";

// Stores n in number cast to unsigned long long, so a negative n keeps its two's-complement bits;
// type is not set here and keeps its default.
Value integer(long n) {
    Value v;
    v.number = static_cast<unsigned long long>(n);
    return v;
}

// Builds an octet-string Value with s as its octets.
Value text(const std::string& s) {
    Value v;
    v.type = ASN_OCTET_STR;
    v.octets = s;
    return v;
}

// Pairs the parsed OID with the value; tests pass these in varbind order, which is the order
// failedIndex counts in.
Write w(const std::string& oidText, Value value) {
    return {parseOid(oidText), std::move(value)};
}

class SetRequest : public ::testing::Test {
protected:
    // Each test gets its own fixture and so a fresh store parsed from kImage; changes applied in
    // one test never reach another.
    MibStore store{parseImage(kImage, "t.img")};

    // Plans and applies; returns the refusal, or noError.
    SetPlan set(const std::vector<Write>& writes) {
        // Changes are applied only when the plan is accepted, so a refused case leaves the store
        // as it was and the next case in a loop starts from the same state.
        SetPlan plan = planSet(store, writes);
        if (plan.status == SNMP_ERR_NOERROR)
            store.apply(plan.changes);
        return plan;
    }
    // Yields null for an instance the store does not hold; the row tests compare against nullptr
    // to see that a whole row is gone.
    const Value* at(const std::string& oidText) { return store.find(parseOid(oidText)); }
};

TEST_F(SetRequest, RefusedVarbindNamesErrorAndIndexAndChangesNothing) {
    struct Case {
        std::vector<Write> writes;
        int status;
        size_t index;
    };
    // Each case gives the varbinds, the expected error and the zero-based position of the refused
    // varbind. Case 0 shows the position: the writable name passes and the read-only 1.1.0 at
    // position 1 is refused. Column 3 allows 0..100, so 101 is wrongValue. A column of row 4
    // written without a status write is inconsistentName. createAndGo (4) on row 2 without its
    // required name, createAndGo on existing row 1 and active (1) on missing row 2 are
    // inconsistentValue. notReady (3) is never accepted as a written value, and two status writes
    // to one row conflict at the second.
    const Case cases[] = {
        {{w("1.3.6.1.2.1.1.5.0", text("ok")), w("1.3.6.1.2.1.1.1.0", text("x"))},
         SNMP_ERR_NOTWRITABLE,
         1},
        {{w("1.3.6.1.2.1.1.5.0", integer(3))}, SNMP_ERR_WRONGTYPE, 0},
        {{w("1.3.6.1.2.1.1.5.0", text("far too long"))}, SNMP_ERR_WRONGLENGTH, 0},
        {{w("1.3.6.1.2.1.1.5.0", text("ok")), w("vendorMib.1.2.0", integer(9))},
         SNMP_ERR_WRONGVALUE,
         1},
        {{w("1.3.6.1.2.1.1.9.0", integer(1))}, SNMP_ERR_NOCREATION, 0},
        {{w("vendorMib.5.1.3.1", integer(101))}, SNMP_ERR_WRONGVALUE, 0},
        {{w("vendorMib.5.1.2.4", text("new"))}, SNMP_ERR_INCONSISTENTNAME, 0},
        {{w("vendorMib.5.1.3.2", integer(1)), w("vendorMib.5.1.9.2", integer(4))},
         SNMP_ERR_INCONSISTENTVALUE,
         1},
        {{w("vendorMib.5.1.9.1", integer(4))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        {{w("vendorMib.5.1.9.2", integer(1))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        {{w("vendorMib.5.1.9.1", integer(3))}, SNMP_ERR_WRONGVALUE, 0},
        {{w("vendorMib.5.1.9.1", integer(2)), w("vendorMib.5.1.9.1", integer(1))},
         SNMP_ERR_INCONSISTENTVALUE,
         1},
        {{w("vendorMib.6.1.4.2", integer(3))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        {{w("vendorMib.6.1.4.1", integer(1))}, SNMP_ERR_WRONGVALUE, 0},
    };
    // For the state table, valid (3) on missing row 2 lacks the required IpAddress column, so
    // inconsistentValue; 1 is neither valid nor invalid, so wrongValue.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        SetPlan plan = set(cases[i].writes);
        EXPECT_EQ(plan.status, cases[i].status);
        EXPECT_EQ(plan.failedIndex, cases[i].index);
        // A refused plan carries no changes at all, even for varbinds before the failing one.
        EXPECT_TRUE(plan.changes.empty());
    }
    // The "ok" name accepted in cases 0 and 3 was never written: both scalars still hold their
    // image values.
    EXPECT_EQ(at("1.3.6.1.2.1.1.5.0")->octets, "name");
    EXPECT_EQ(at("vendorMib.1.2.0")->integer(), 1);
}

TEST_F(SetRequest, CreateAndGoInAnyVarbindOrderFillsDefaults) {
    // Runs once with the status varbind first and once with it last; the resulting row must be the
    // same either way.
    for (bool statusFirst : {true, false}) {
        SCOPED_TRACE(statusFirst);
        std::vector<Write> writes = {w("vendorMib.5.1.2.7", text("seven")),
                                     w("vendorMib.5.1.9.7", integer(4))};
        if (statusFirst)
            std::swap(writes[0], writes[1]);
        ASSERT_EQ(set(writes).status, SNMP_ERR_NOERROR);
        // Column 1 is the index column, so it holds the row index 7; column 3 was not written and
        // holds its declared default, which is also 7.
        EXPECT_EQ(at("vendorMib.5.1.1.7")->integer(), 7);
        EXPECT_EQ(at("vendorMib.5.1.2.7")->octets, "seven");
        EXPECT_EQ(at("vendorMib.5.1.3.7")->integer(), 7);
        // createAndGo leaves the row active (1) because its required name was supplied.
        EXPECT_EQ(at("vendorMib.5.1.9.7")->integer(), 1);
        // destroy (6) removes every column of row 7, which also lets the second loop pass create
        // the same row again.
        ASSERT_EQ(set({w("vendorMib.5.1.9.7", integer(6))}).status, SNMP_ERR_NOERROR);
        EXPECT_EQ(at("vendorMib.5.1.1.7"), nullptr);
        EXPECT_EQ(at("vendorMib.5.1.2.7"), nullptr);
        EXPECT_EQ(at("vendorMib.5.1.3.7"), nullptr);
        EXPECT_EQ(at("vendorMib.5.1.9.7"), nullptr);
    }
}

TEST_F(SetRequest, CreateAndWaitStaysNotReadyUntilComplete) {
    // createAndWait (5) without the required name leaves the row notReady (3), and activating it
    // is refused until the name is written.
    ASSERT_EQ(set({w("vendorMib.5.1.9.3", integer(5))}).status, SNMP_ERR_NOERROR);
    EXPECT_EQ(at("vendorMib.5.1.9.3")->integer(), 3);  // notReady: no name yet
    EXPECT_EQ(set({w("vendorMib.5.1.9.3", integer(1))}).status, SNMP_ERR_INCONSISTENTVALUE);
    ASSERT_EQ(set({w("vendorMib.5.1.2.3", text("three"))}).status, SNMP_ERR_NOERROR);
    // Once complete, the row can be set to notInService (2) and then active.
    ASSERT_EQ(set({w("vendorMib.5.1.9.3", integer(2))}).status, SNMP_ERR_NOERROR);
    EXPECT_EQ(at("vendorMib.5.1.9.3")->integer(), 2);
    ASSERT_EQ(set({w("vendorMib.5.1.9.3", integer(1))}).status, SNMP_ERR_NOERROR);
    EXPECT_EQ(at("vendorMib.5.1.9.3")->integer(), 1);
}

TEST_F(SetRequest, StateColumnCreatesWithValidAndRemovesWithInvalid) {
    Value address;
    address.type = ASN_IPADDRESS;
    // The address holds zero octets, so its length is given explicitly; built from the literal
    // alone the string would stop at the first NUL.
    address.octets = std::string("\x0a\x00\x00\x02", 4);
    // Writing valid (3) creates row 2 of the state table because the required address comes in the
    // same request.
    ASSERT_EQ(set({w("vendorMib.6.1.4.2", integer(3)), w("vendorMib.6.1.2.2", address)}).status,
              SNMP_ERR_NOERROR);
    EXPECT_EQ(at("vendorMib.6.1.2.2")->octets, address.octets);
    // Writing invalid (2) to row 1 removes the row with every column.
    ASSERT_EQ(set({w("vendorMib.6.1.4.1", integer(2))}).status, SNMP_ERR_NOERROR);
    EXPECT_EQ(at("vendorMib.6.1.2.1"), nullptr);
    EXPECT_EQ(at("vendorMib.6.1.4.1"), nullptr);
}

// A row under a row of another table: refused (inconsistentValue) while that row is missing.
TEST_F(SetRequest, RowUnderAMissingParentRowIsRefused) {
    // Table 7.1's instances carry the parent row's index first: vendorMib.7.1.2.2.1 is row 1 under
    // parent row 2, which table 5.1 lacks. Both createAndGo and createAndWait are therefore
    // refused at the status varbind, position 1.
    for (long status : {4, 5}) {
        SCOPED_TRACE(status);
        SetPlan plan =
            set({w("vendorMib.7.1.2.2.1", integer(9)), w("vendorMib.7.1.3.2.1", integer(status))});
        EXPECT_EQ(plan.status, SNMP_ERR_INCONSISTENTVALUE);
        EXPECT_EQ(plan.failedIndex, 1u);
        EXPECT_EQ(at("vendorMib.7.1.3.2.1"), nullptr);
    }
    // Parent row 1 exists, so row 1.1 is created and its column 2 takes the default 0.
    ASSERT_EQ(set({w("vendorMib.7.1.3.1.1", integer(4))}).status, SNMP_ERR_NOERROR);
    EXPECT_EQ(at("vendorMib.7.1.2.1.1")->integer(), 0);
    // Given alone, without table vendorMib.5.1 declared, the parent line makes parseImage throw
    // ImageError.
    EXPECT_THROW(parseImage("parent vendorMib.7.1 vendorMib.5.1\ntable vendorMib.7.1 rowstatus 3\n",
                            "t.img"),
                 ImageError);
}

TEST_F(SetRequest, UndoRestoresADestroyedRow) {
    // Plans the destroy of row 1 and applies it directly; apply returns the changes that undo it.
    SetPlan plan = planSet(store, {w("vendorMib.5.1.9.1", integer(6))});
    auto undo = store.apply(plan.changes);
    EXPECT_EQ(at("vendorMib.5.1.2.1"), nullptr);
    // Applying those returned changes puts back every column of row 1, leaving the store no
    // different from the image.
    store.apply(undo);
    EXPECT_EQ(at("vendorMib.5.1.2.1")->octets, "one");
    EXPECT_EQ(at("vendorMib.5.1.9.1")->integer(), 1);
    EXPECT_TRUE(store.changesSinceImage().empty());
}

// Interfaces with one primary (secondary 2) per VLAN name, and routes added once.
TEST(SetRequestRules, UniqueColumnsAndNoOverwriteRefuseDuplicates) {
    // Column 7 defaults to 2, so a new row that leaves it out is a primary. unique allows one row
    // per column-5 value among rows with 7=2. Route table 8.1 keeps its state in column 6, with
    // valid 3 and invalid 2.
    MibStore store{parseImage(R"(
table vendorMib.7.1 rowstatus 8
column vendorMib.7.1 5 STRING required
column vendorMib.7.1 7 INTEGER 2
unique vendorMib.7.1 5 where 7=2
vendorMib.7.1.5.1 STRING "lab"
vendorMib.7.1.7.1 INTEGER 2
vendorMib.7.1.8.1 INTEGER 1
table vendorMib.8.1 state 6 3 2 no-overwrite
column vendorMib.8.1 4 IpAddress required
vendorMib.8.1.4.1 IpAddress 10.0.0.1
vendorMib.8.1.6.1 INTEGER 3
)",
                              "t.img")};
    // Cases run in order against one store, and accepted ones are applied, so each case sees what
    // earlier ones left. Row 3, created as secondary in case 1, is what cases 2 and 5 try to make
    // primary. In the two-voice case, position 1 is row 4's status varbind.
    const struct {
        std::vector<Write> writes;
        int status;
        size_t index;
    } cases[] = {
        // A second primary on "lab", by creating it or by making a secondary primary.
        {{w("vendorMib.7.1.8.2", integer(4)), w("vendorMib.7.1.5.2", text("lab"))},
         SNMP_ERR_INCONSISTENTVALUE,
         0},
        {{w("vendorMib.7.1.5.3", text("lab")), w("vendorMib.7.1.7.3", integer(1)),
          w("vendorMib.7.1.8.3", integer(4))},
         SNMP_ERR_NOERROR,
         0},
        {{w("vendorMib.7.1.7.3", integer(2))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        // Two new primaries on one VLAN in one request.
        {{w("vendorMib.7.1.5.4", text("voice")), w("vendorMib.7.1.8.4", integer(4)),
          w("vendorMib.7.1.5.5", text("voice")), w("vendorMib.7.1.8.5", integer(4))},
         SNMP_ERR_INCONSISTENTVALUE,
         1},
        // The primary itself may be written; once it is gone, another may take its place.
        {{w("vendorMib.7.1.5.1", text("lab")), w("vendorMib.7.1.8.1", integer(1))},
         SNMP_ERR_NOERROR,
         0},
        {{w("vendorMib.7.1.8.1", integer(6)), w("vendorMib.7.1.7.3", integer(2))},
         SNMP_ERR_NOERROR,
         0},
        // A route that exists is not added again; its columns are written without the state.
        {{w("vendorMib.8.1.6.1", integer(3))}, SNMP_ERR_INCONSISTENTVALUE, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        SetPlan plan = planSet(store, cases[i].writes);
        EXPECT_EQ(plan.status, cases[i].status);
        // Only refused plans have their failedIndex compared.
        if (plan.status == SNMP_ERR_NOERROR)
            store.apply(plan.changes);
        else
            EXPECT_EQ(plan.failedIndex, cases[i].index);
    }
    // Case 5 destroyed the old primary row 1 and promoted row 3 in one request, so row 3 ended
    // primary.
    EXPECT_EQ(store.find(parseOid("vendorMib.7.1.7.3"))->integer(), 2);
    Value next;
    next.type = ASN_IPADDRESS;
    next.octets = std::string("\x0a\x00\x00\x09", 4);
    // Writing the address column of existing route row 1 without its state column is accepted.
    EXPECT_EQ(planSet(store, {w("vendorMib.8.1.4.1", next)}).status, SNMP_ERR_NOERROR);
}

// Two timers the switch keeps apart (max <= 2 * delay - 200, max >= 2 * hello + 200) and a row
// it never lets go.
TEST(SetRequestRules, RequirementsAndKeptRowsRefuseWhatTheSwitchWouldNot) {
    // The starting values meet both rules: 2000 <= 2 * 1500 - 200 = 2800 and 2000 >= 2 * 200 + 200
    // = 600. keep-row protects row 1 of table 7.1.
    MibStore store{parseImage(R"(
vendorMib.9.3.0 INTEGER 2000
vendorMib.9.4.0 INTEGER 200
vendorMib.9.5.0 INTEGER 1500
writable vendorMib.9.3
writable vendorMib.9.4
writable vendorMib.9.5
require vendorMib.9.3.0 <= 2 * vendorMib.9.5.0 - 200
require vendorMib.9.3.0 >= 2 * vendorMib.9.4.0 + 200
table vendorMib.7.1 rowstatus 3
column vendorMib.7.1 2 INTEGER 0
vendorMib.7.1.3.1 INTEGER 1
vendorMib.7.1.3.2 INTEGER 1
keep-row vendorMib.7.1 1
)",
                              "t.img")};
    // 2800 equals 2 * 1500 - 200 and passes; 2801 does not. With delay 2000, max 3000 is within
    // 3800. Delay 1000 would cap max at 1800. Delay 1600 gives exactly 3000, but hello 1500 needs
    // max >= 3200, so the hello write at position 1 is refused.
    const struct {
        std::vector<Write> writes;
        int status;
        size_t index;
    } cases[] = {
        {{w("vendorMib.9.3.0", integer(2800))}, SNMP_ERR_NOERROR, 0},
        {{w("vendorMib.9.3.0", integer(2801))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        // Both moved in one request: judged on the values they will hold.
        {{w("vendorMib.9.5.0", integer(2000)), w("vendorMib.9.3.0", integer(3000))},
         SNMP_ERR_NOERROR,
         0},
        {{w("vendorMib.9.5.0", integer(1000))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        {{w("vendorMib.9.5.0", integer(1600)), w("vendorMib.9.4.0", integer(1500))},
         SNMP_ERR_INCONSISTENTVALUE,
         1},
        {{w("vendorMib.7.1.3.1", integer(6))}, SNMP_ERR_INCONSISTENTVALUE, 0},
        {{w("vendorMib.7.1.3.2", integer(6))}, SNMP_ERR_NOERROR, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        SetPlan plan = planSet(store, cases[i].writes);
        EXPECT_EQ(plan.status, cases[i].status);
        // Accepted plans report failedIndex 0, so the index is checked for every case.
        EXPECT_EQ(plan.failedIndex, cases[i].index);
        if (plan.status == SNMP_ERR_NOERROR)
            store.apply(plan.changes);
    }
    // Only accepted requests moved max, leaving 3000; kept row 1 survived its destroy and row 2 is
    // gone.
    EXPECT_EQ(store.find(parseOid("vendorMib.9.3.0"))->integer(), 3000);
    EXPECT_NE(store.find(parseOid("vendorMib.7.1.3.1")), nullptr);
    EXPECT_EQ(store.find(parseOid("vendorMib.7.1.3.2")), nullptr);
    // A require line with an unknown operator does not parse.
    EXPECT_THROW(parseImage("require vendorMib.1.0 ~ vendorMib.2.0\n", "t.img"), ImageError);
}

}  // namespace
}  // namespace qsxsim
