// The first read of a dialog page's variable list against an agent, judged as a user would see
// it: every readable item gets a value, a table has a first row whose keys decode from its
// instance, and enumerated values are among their option texts. Used by the checks of the
// generic definitions and of the viewer's views.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generic/definition.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/request.h"
#include "snmp/syntax.h"

namespace qsxtest {

// Notes the items whose varbind came back without a value (noSuchObject, noSuchInstance).
class CheckedRequest : public NxSNMPRequest {
public:
    std::vector<int> withoutValue;

protected:
    void DecodeValue(int i, const NxSNMPVarBind& varbind) override {
        if (varbind.HasNoValue())
            withoutValue.push_back(i);
        NxSNMPRequest::DecodeValue(i, varbind);
    }
};

// What a number may read as: only a key must never be empty, or every number (a view whose
// agent answers every object it shows).
enum class NumbersRead { KeysNotEmpty, AllNotEmpty };

inline void ExpectFirstReadAnswersEveryItem(const qsx::generic::GenericPage& p,
                                            NumbersRead numbers) {
    CheckedRequest r;
    r.varList = NxSNMPVarList(p.variables, p.itemType, p.keyCount);
    const bool table = r.varList.IsTable();
    bool row = false;
    try {
        row = r.Get(true);
    } catch (const NxSNMPException& e) {
        ADD_FAILURE() << e.what();
        return;
    }
    EXPECT_EQ(row, table) << "a table without rows";
    EXPECT_TRUE(r.withoutValue.empty())
        << "first item without a value: " << r.varList.Item(r.withoutValue.front()).label;
    for (int i = 0; i < r.varList.Count(); ++i) {
        const NxSNMPVariable& item = r.varList.Item(i);
        SCOPED_TRACE(item.label);
        const bool key = table && i < p.keyCount;
        if (!r.varList.IsReadable(i) && !key)
            continue;
        EXPECT_NE(item.value, "(NOTDONE)");
        // A string may be empty (a key: the default context prefix); a number may not.
        const bool number = item.syntax != syn_displaystr && item.syntax != syn_octetstr;
        if (number && (key || numbers == NumbersRead::AllNotEmpty))
            EXPECT_FALSE(item.value.empty()) << (key ? "key not decoded" : "no value");
        if (item.options && !item.value.empty()) {
            EXPECT_GE(item.options->IndexOfText(item.value), 0)
                << "value outside the option list: " << item.value;
        }
    }
}

}  // namespace qsxtest
