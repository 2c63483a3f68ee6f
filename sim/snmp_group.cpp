/*
 * Registers the snmp group's counter instances in an image, each tied to a statistics slot, and
 * snmpEnableAuthenTraps with a constraint allowing 1 or 2. An instance the image already holds
 * keeps its value and gets no statistic or constraint.
 */
#include "sim/snmp_group.h"

namespace qsxsim {

void addSnmpGroup(Image& image) {
    const Oid group = {1, 3, 6, 1, 2, 1, 11};
    // net-snmp numbers its statistics in the group's order from snmpInPkts (.1) on; .7 and
    // .23 were retired from the MIB.
    for (oid arc = 1; arc <= 29; ++arc) {
        if (arc == 7 || arc == 23)
            continue;
        Oid name = group;
        name.insert(name.end(), {arc, 0});
        Value counter;
        counter.type = ASN_COUNTER;
        // The statistic follows the arc, so arc 4 maps to STAT_SNMPINPKTS + 3.
        if (image.objects.emplace(name, counter).second)
            image.statistics[name] = STAT_SNMPINPKTS + static_cast<int>(arc) - 1;
    }
    Oid authenTraps = group;
    authenTraps.insert(authenTraps.end(), {30, 0});
    Value disabled;
    disabled.number = 2;
    if (image.objects.emplace(authenTraps, disabled).second) {
        Constraint enabledOrDisabled;
        enabledOrDisabled.kind = Constraint::Values;
        enabledOrDisabled.values = {1, 2};
        // The writable entry is keyed by the object without its trailing .0 instance arc.
        image.writable.emplace_back(Oid(authenTraps.begin(), authenTraps.end() - 1),
                                    enabledOrDisabled);
    }
}

}  // namespace qsxsim
